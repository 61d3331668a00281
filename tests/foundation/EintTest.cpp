// Eint and ESint: masked 32-bit integers.

#include "foundation/Eint.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/ESint.h"
#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

template <class T>
class MaskedInt32Test : public testing::Test {};
using MaskedInt32Types = testing::Types<Eint, ESint>;
TYPED_TEST_SUITE(MaskedInt32Test, MaskedInt32Types);

TYPED_TEST(MaskedInt32Test, WordsHideTheValue) {
    const TypeParam v(123456);
    const auto words = ProtectedWordsPeer::Words(v);
    const int32_t mask0 = ProtectedWordsPeer::ClassMask(v, 0);
    const int32_t mask1 = ProtectedWordsPeer::ClassMask(v, 1);
    EXPECT_GT(mask0, 0);
    EXPECT_NE(words.m_meditor, 123456);
    EXPECT_EQ(words.m_meditor, 123456 ^ mask0);
    EXPECT_EQ(words.m_int, 123456 ^ mask0 ^ words.m_mask ^ mask1);
}

// Objects of one value share the masked word; their own words are drawn independently.
TYPED_TEST(MaskedInt32Test, EqualValuesAreEqualInEveryWay) {
    const TypeParam a(5), b(5), c(6);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a == 5);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    EXPECT_FALSE(a.Equals(5));  // a plain integer is another kind of object
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_LT(a.CompareTo(c), 0);
    EXPECT_GT(c.CompareTo(5), 0);
    EXPECT_GT(a.CompareTo(nullptr), 0);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), 5);
    EXPECT_EQ(ProtectedWordsPeer::Words(a).m_meditor, ProtectedWordsPeer::Words(b).m_meditor);
    int sameOwnWord = 0;
    for (int i = 0; i < 20; ++i)
        sameOwnWord += ProtectedWordsPeer::Words(TypeParam(5)).m_mask == ProtectedWordsPeer::Words(a).m_mask;
    EXPECT_LT(sameOwnWord, 2);
    EXPECT_EQ(TypeParam(-42).ToString(), "-42");
}

TYPED_TEST(MaskedInt32Test, StepsMakeNewValuesAndWrap) {
    TypeParam v(kMax);
    const TypeParam operand = v;
    const TypeParam old = v++;
    EXPECT_EQ(static_cast<int32_t>(v), kMin);
    EXPECT_EQ(static_cast<int32_t>(old), kMax);
    EXPECT_EQ(static_cast<int32_t>(operand), kMax);
    EXPECT_EQ(static_cast<int32_t>(--v), kMax);
    EXPECT_EQ(static_cast<int32_t>(++v), kMin);
}

// A plain operand the type does not take falls back to the plain operator.
TEST(EintTest, OtherOperandsUseThePlainOperators) {
    EXPECT_DOUBLE_EQ(Eint(5) + 2.5, 7.5);
    EXPECT_EQ(Eint(5) + (int64_t{1} << 40), (int64_t{1} << 40) + 5);
    EXPECT_EQ(1 - Eint(5), -4);
}

}  // namespace
