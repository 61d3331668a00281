// EDdouble and EDHdouble: doubles split as their bits; EDHdouble's three dictionaries.

#include "foundation/EDdouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/EDHdouble.h"
#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

template <class T>
class SplitDoubleTest : public testing::Test {};
using SplitDoubles = testing::Types<EDdouble, EDHdouble>;
TYPED_TEST_SUITE(SplitDoubleTest, SplitDoubles);

TYPED_TEST(SplitDoubleTest, SpecialValuesKeepTheirBits) {
    const double values[] = {-0.0,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::bit_cast<double>(uint64_t{0x7FF0000000000001}),  // signalling NaN
                             std::bit_cast<double>(uint64_t{0xFFF8DEADBEEF0000}),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::max()};
    for (const double v : values) {
        TypeParam split(v);
        EXPECT_EQ(std::bit_cast<uint64_t>(static_cast<double>(split)), std::bit_cast<uint64_t>(v));
        split = 1.0;
        split = v;
        EXPECT_EQ(std::bit_cast<uint64_t>(split.GetDValue()), std::bit_cast<uint64_t>(v));
    }
}

TYPED_TEST(SplitDoubleTest, ArithmeticFollowsIeee) {
    TypeParam value(1.5);
    EXPECT_EQ(value + 1, 2.5);
    EXPECT_TRUE(std::isinf(value / 0));
    EXPECT_EQ(++value, 2.5);
    EXPECT_EQ(value--, 2.5);
    EXPECT_EQ(static_cast<double>(value), 1.5);
    EXPECT_TRUE(std::isinf(value.Op_Div(0.0)));
    EXPECT_TRUE(std::isinf(static_cast<double>(value)));
    value = 0.5;
    EXPECT_EQ(value.Op_Multi(4), 2.0);
    EXPECT_TRUE(TypeParam(std::nan("")).CompareTo(TypeParam(std::nan(""))) == 0);
    EXPECT_FALSE(TypeParam(std::nan("")).Equals(TypeParam(std::nan(""))));
}

// The remainder of the key by 3 picks the dictionary: 1 the first, 2 the second, 0 the third.
TEST(EDHdoubleTest, KeysSpreadOverTheThreeDictionaries) {
    MemeoyEnUtils::Group64* const dicts[3] = {&MemeoyEnUtils::EDHdoubleGroupDict3(),
                                              &MemeoyEnUtils::EDHdoubleGroupDict(),
                                              &MemeoyEnUtils::EDHdoubleGroupDict2()};
    std::vector<EDHdouble> values;
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i) values.emplace_back(i + 0.25);
    for (int i = 0; i < 300; ++i) {
        const int64_t key = ProtectedWordsPeer::Words(values[i]).uKey;
        ASSERT_GE(key, 0);
        const auto remainder = static_cast<int>(key % 3);
        seen[remainder] = true;
        EXPECT_EQ(&values[i].GetGroupDictByKey(), dicts[remainder]);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(dicts[d]->count(key), d == remainder ? 1u : 0u);
        EXPECT_EQ(static_cast<double>(values[i]), i + 0.25);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
