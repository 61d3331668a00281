// Efloat: a masked float that reads back bit for bit.

#include "foundation/Efloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

using Limits = std::numeric_limits<float>;

const float kEdgeValues[] = {0.0f,
                             -0.0f,
                             1.0f,
                             -1.0f,
                             0.1f,
                             1e-30f,  // far below the class offset: its digits must survive
                             -3.25e-38f,
                             16777217.0f,  // rounds to 2^24 as a float; that float must come back
                             Limits::max(),
                             -Limits::max(),
                             Limits::min(),
                             Limits::denorm_min(),
                             -Limits::denorm_min() * 5,
                             std::bit_cast<float>(0x007FFFFFu),  // the largest denormal
                             std::nextafter(1.0f, 2.0f),
                             Limits::infinity(),
                             -Limits::infinity(),
                             Limits::quiet_NaN(),
                             std::bit_cast<float>(0xFFC01234u)};  // NaN with payload

TEST(EfloatTest, EdgeValuesReadBackBitForBit) {
    const Efloat first(0.1f);
    std::vector<Efloat> values;
    for (int round = 0; round < 50; ++round)
        for (const float v : kEdgeValues) values.emplace_back(v);
    constexpr std::size_t kCount = std::size(kEdgeValues);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float expected = kEdgeValues[i % kCount];
        EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(values[i])), std::bit_cast<uint32_t>(expected))
            << expected;
    }
    EXPECT_EQ(static_cast<float>(first), 0.1f);
    EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(Efloat())), 0u);
    EXPECT_EQ(static_cast<float>(Efloat(7)), 7.0f);  // an integer converts as it does to float
}

// Every float from a sweep of exponents and mantissas, so rounding near the offset shows up.
TEST(EfloatTest, SweepOfFloatsReadsBackExactly) {
    int mismatches = 0;
    for (uint32_t bits = 0; bits < 0x7F800000u; bits += 0x00012345u) {
        for (const uint32_t sign : {0u, 0x80000000u}) {
            const float v = std::bit_cast<float>(bits | sign);
            mismatches += std::bit_cast<uint32_t>(static_cast<float>(Efloat(v))) != (bits | sign);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(EfloatTest, MaskedWordDiffersFromTheValue) {
    const Efloat v(2.5f);
    EXPECT_NE(ProtectedWordsPeer::MMeditor(v), 2.5);
    EXPECT_EQ(ProtectedWordsPeer::MMask(v), ProtectedWordsPeer::MMask(Efloat(-8.0f)));  // the fixed part, everywhere
}

TEST(EfloatTest, OverridesAndStepsFollowTheFloat) {
    const float nan = Limits::quiet_NaN();
    EXPECT_FALSE(Efloat(nan).Equals(Efloat(nan)));
    EXPECT_EQ(Efloat(nan).CompareTo(Efloat(nan)), 0);
    EXPECT_TRUE(Efloat(0.0f).Equals(Efloat(-0.0f)));
    EXPECT_EQ(Efloat(0.0f).GetHashCode(), Efloat(-0.0f).GetHashCode());
    EXPECT_EQ(Efloat(0.1f).ToString(), "0.1");
    EXPECT_LT(Efloat(1.0f).CompareTo(2.0f), 0);
    Efloat big(16777216.0f);
    ++big;  // in single precision: 2^24 + 1 rounds back to 2^24
    EXPECT_EQ(static_cast<float>(big), 16777216.0f);
    Efloat small(0.5f);
    const Efloat old = small--;
    EXPECT_EQ(static_cast<float>(small), -0.5f);
    EXPECT_EQ(static_cast<float>(old), 0.5f);
}

}  // namespace
