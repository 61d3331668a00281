// EDint and EDlong: in-place steps and Op_*, plain arithmetic results.

#include "foundation/EDint.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/EDlong.h"

namespace {

TEST(EDintTest, StepsWriteIntoTheSameObject) {
    EDint value = 5;
    EDint& returned = ++value;
    EXPECT_EQ(&returned, &value);
    EXPECT_EQ(static_cast<int32_t>(value), 6);
    EXPECT_EQ(value++, 6);  // the postfix step gives the old plain value
    EXPECT_EQ(static_cast<int32_t>(value), 7);
    EXPECT_EQ(value--, 7);
    EXPECT_EQ(static_cast<int32_t>(--value), 5);

    EDint largest = std::numeric_limits<int32_t>::max();
    ++largest;
    EXPECT_EQ(static_cast<int32_t>(largest), std::numeric_limits<int32_t>::min());
}

template <class T>
class SplitIntegerTest : public testing::Test {};
using SplitIntegers = testing::Types<EDint, EDlong>;
TYPED_TEST_SUITE(SplitIntegerTest, SplitIntegers);

TYPED_TEST(SplitIntegerTest, OperatorsLeaveTheObjectAndOpFormsStoreTheResult) {
    using Plain = typename TypeParam::Plain;
    constexpr Plain kMin = std::numeric_limits<Plain>::min();
    constexpr Plain kMax = std::numeric_limits<Plain>::max();
    struct Case {
        Plain a, b;
        Plain sum, difference, product, quotient;
    };
    const Case cases[] = {
        {kMax, 1, kMin, kMax - 1, kMax, kMax},
        {kMin, -1, kMax, kMin + 1, kMin, kMin},
        {7, 0, 7, 7, 0, 0},
        {-7, 2, -5, -9, -14, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " op " << c.b);
        const TypeParam a(c.a);
        EXPECT_EQ(a + c.b, c.sum);
        EXPECT_EQ(a - c.b, c.difference);
        EXPECT_EQ(a * c.b, c.product);
        EXPECT_EQ(a / c.b, c.quotient);
        EXPECT_EQ(a / TypeParam(c.b), c.quotient);
        EXPECT_EQ(static_cast<Plain>(a), c.a);

        TypeParam target(c.a);
        EXPECT_EQ(target.Op_Add(c.b), c.sum);
        EXPECT_EQ(static_cast<Plain>(target), c.sum);
        target = c.a;
        EXPECT_EQ(target.Op_Reduce(c.b), c.difference);
        EXPECT_EQ(static_cast<Plain>(target), c.difference);
        target = c.a;
        EXPECT_EQ(target.Op_Multi(c.b), c.product);
        EXPECT_EQ(static_cast<Plain>(target), c.product);
        target = c.a;
        EXPECT_EQ(target.Op_Div(c.b), c.quotient);
        EXPECT_EQ(static_cast<Plain>(target), c.quotient);
    }
    TypeParam compound(10);
    compound += 5;
    compound *= TypeParam(3);
    compound -= 1;
    compound /= 2;
    EXPECT_EQ(static_cast<Plain>(compound), 22);
}

}  // namespace
