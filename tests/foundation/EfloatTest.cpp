// Efloat: a masked float that reads back bit for bit.

#include "foundation/Efloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

using Limits = std::numeric_limits<float>;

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
    EXPECT_EQ(static_cast<float>(Efloat(7)), 7.0f);  // an integer converts as it does to float
    Efloat big(16777216.0f);
    ++big;  // in single precision: 2^24 + 1 rounds back to 2^24
    EXPECT_EQ(static_cast<float>(big), 16777216.0f);
    Efloat small(0.5f);
    const Efloat old = small--;
    EXPECT_EQ(static_cast<float>(small), -0.5f);
    EXPECT_EQ(static_cast<float>(old), 0.5f);
}

}  // namespace
