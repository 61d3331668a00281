// Edouble: a masked double that reads back bit for bit.

#include "foundation/Edouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

using Limits = std::numeric_limits<double>;

TEST(EdoubleTest, ScaleFactorIsAPowerOfTwoOrOneWhereScalingWouldOverflow) {
    for (int i = 0; i < 64; ++i) {
        const double factor = ProtectedWordsPeer::MMask(Edouble(1.5));
        int exponent = 0;
        EXPECT_EQ(std::frexp(factor, &exponent), 0.5);
        EXPECT_GE(factor, 2.0);
        EXPECT_LE(factor, 256.0);
        EXPECT_EQ(ProtectedWordsPeer::MMask(Edouble(Limits::max())), 1.0);
    }
    EXPECT_NE(ProtectedWordsPeer::MMeditor(Edouble(1.5)), 1.5);
}

TEST(EdoubleTest, OverridesFollowTheDouble) {
    const double nan = Limits::quiet_NaN();
    const Edouble a(nan), b(nan);
    EXPECT_FALSE(a.Equals(b));  // NaN never equals NaN
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_LT(a.CompareTo(-Limits::infinity()), 0);
    EXPECT_GT(Edouble(1.0).CompareTo(nullptr), 0);
    EXPECT_TRUE(Edouble(2.5).Equals(Edouble(2.5)));
    EXPECT_FALSE(Edouble(2.5).Equals(2.5));
    EXPECT_EQ(Edouble(0.0).GetHashCode(), Edouble(-0.0).GetHashCode());
    EXPECT_EQ(Edouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Edouble(1e20).ToString(), "1E+20");
    EXPECT_EQ(Edouble(-Limits::infinity()).ToString(), "-Infinity");
}

TEST(EdoubleTest, ArithmeticFollowsIeee) {
    const Edouble a(7.0);
    EXPECT_EQ(static_cast<double>(a + 0.5), 7.5);
    EXPECT_EQ(static_cast<double>(a - Edouble(8.0)), -1.0);
    EXPECT_EQ(static_cast<double>(a * 2), 14.0);
    EXPECT_TRUE(std::isinf(static_cast<double>(a / 0)));
    EXPECT_TRUE(std::isnan(static_cast<double>(Edouble(0.0) / 0.0)));
    EXPECT_EQ(static_cast<double>(a), 7.0);
    Edouble step(0.5);
    const Edouble old = step++;
    EXPECT_EQ(static_cast<double>(step), 1.5);
    EXPECT_EQ(static_cast<double>(old), 0.5);
}

}  // namespace
