// Elong and Enlong: masked 64-bit integers.

#include <gtest/gtest.h>

#include <limits>

#include "foundation/Elong.h"
#include "foundation/Enlong.h"
#include "tests/fixtures/ProtectedEdgeValues.h"
#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

template <class T>
class Masked64Test : public testing::Test {};
using Masked64Types = testing::Types<Elong, Enlong>;
TYPED_TEST_SUITE(Masked64Test, Masked64Types);

TYPED_TEST(Masked64Test, OverridesAndSteps) {
    const TypeParam a(int64_t{1} << 40), b(int64_t{1} << 40), c(-3);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(int64_t{1} << 40));
    EXPECT_GT(a.CompareTo(c), 0);
    EXPECT_EQ(a.CompareTo(int64_t{1} << 40), 0);
    EXPECT_GT(c.CompareTo(nullptr), 0);
    EXPECT_EQ(a.GetHashCode(), 256);  // the low and high halves folded: 0 ^ 2^8
    EXPECT_EQ(TypeParam(kMin).ToString(), "-9223372036854775808");

    TypeParam v(kMax);
    const TypeParam old = v++;
    EXPECT_EQ(static_cast<int64_t>(v), kMin);
    EXPECT_EQ(static_cast<int64_t>(old), kMax);
    EXPECT_EQ(static_cast<int64_t>(--v), kMax);
}

// Values above the 32-bit range get a full 64-bit random word; the others (negative ones
// included) a 32-bit word widened with its sign.
TEST(ElongTest, OwnWordWidthFollowsTheValue) {
    int fullWords = 0;
    for (int i = 0; i < 32; ++i) {
        const Elong big(int64_t{1} << 31);
        const Elong small(-5);
        const int64_t bigMask = ProtectedWordsPeer::MMask(big);
        const int64_t smallMask = ProtectedWordsPeer::MMask(small);
        EXPECT_EQ(smallMask, static_cast<int64_t>(static_cast<int32_t>(smallMask)));
        fullWords += bigMask != static_cast<int64_t>(static_cast<int32_t>(bigMask));
        EXPECT_EQ(ProtectedWordsPeer::MMeditor(big) ^ ProtectedWordsPeer::ClassMask(big, 0),
                  ProtectedWordsPeer::MLong(big));
    }
    EXPECT_GT(fullWords, 28);
    EXPECT_GT(ProtectedWordsPeer::ClassMask(Elong(1), 0), 0);
}

TEST(EnlongTest, WordsStayBelowTheBoundAndReadBackByWrappingAddition) {
    EXPECT_EQ(Enlong::LongMinNum, -Enlong::LongMaxNum);
    for (const int64_t v : EdgeValues<int64_t>()) {
        const Enlong e(v);
        EXPECT_GE(ProtectedWordsPeer::MMask(e), 0);
        EXPECT_LT(ProtectedWordsPeer::MMask(e), Enlong::LongMaxNum);
        EXPECT_GE(ProtectedWordsPeer::MMaskLayer(e), 0);
        EXPECT_LT(ProtectedWordsPeer::MMaskLayer(e), Enlong::LongMaxNum);
        EXPECT_EQ(protect::Add(ProtectedWordsPeer::MMeditor(e), ProtectedWordsPeer::MMask(e)), v);
    }
}

// The words of wide values must not carry the value's low bits in clear: masks scaled from a
// fraction in double have their low 10 bits zero, which would show them in every object.
TEST(Masked64Words, WideWordsHideTheValuesLowBits) {
    constexpr int64_t v = 0x123456789ABCDEF;
    constexpr int64_t kLow = 0x3FF;
    int shown[4] = {};
    for (int i = 0; i < 1000; ++i) {
        const Elong e(v);
        const Enlong n(v);
        const int64_t words[] = {ProtectedWordsPeer::MMeditor(e), ProtectedWordsPeer::MLong(e),
                                 ProtectedWordsPeer::MMeditor(n), ProtectedWordsPeer::MLong(n)};
        for (int w = 0; w < 4; ++w) shown[w] += (words[w] & kLow) == (v & kLow);
        ASSERT_EQ(static_cast<int64_t>(e), v);
        ASSERT_EQ(static_cast<int64_t>(n), v);
    }
    for (int w = 0; w < 4; ++w) EXPECT_LT(shown[w], 20) << "word " << w;  // about 1 by chance
}

}  // namespace
