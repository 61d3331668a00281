// MemeoyEnUtils: draws on a given generator and the double bit conversions.

#include "foundation/MemeoyEnUtils.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace {

TEST(MemeoyEnUtilsTest, LongDrawsStayBelowTheirBound) {
    ConcurrentRandom rand(3);
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const int64_t bounds[] = {1, 3, (int64_t{1} << 53) + 1, kMax - 1, kMax};
    for (const int64_t bound : bounds) {
        for (int i = 0; i < 5000; ++i) {
            const int64_t v = MemeoyEnUtils::NextLong(rand, bound);
            ASSERT_GE(v, 0) << bound;
            ASSERT_LT(v, bound) << bound;
        }
    }
    EXPECT_EQ(MemeoyEnUtils::NextLong(rand, 0), 0);
}

TEST(MemeoyEnUtilsTest, DoubleBitsRoundTrip) {
    const double values[] = {0.0, -0.0, 1.5, std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::infinity()};
    for (const double v : values) {
        const int64_t bits = MemeoyEnUtils::ParseDoubleToLong(v);
        EXPECT_EQ(std::bit_cast<uint64_t>(MemeoyEnUtils::ParseLongToDouble(bits)), std::bit_cast<uint64_t>(v));
    }
    EXPECT_EQ(MemeoyEnUtils::ParseDoubleToLong(-0.0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(MemeoyEnUtils::ParseDoubleToLong(1.0), 0x3FF0000000000000);
}

}  // namespace
