// ConcurrentRandom: ranges of the draws and reproducibility from a seed.

#include "foundation/ConcurrentRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <stdexcept>

#include "foundation/ThreadSafeRandom.h"

namespace {

TEST(ConcurrentRandomTest, WholeNumbersStayInTheirRange) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t min, max;
    };
    const Case cases[] = {{0, 1}, {1, 256}, {-3, 3}, {kMin, kMax}, {1, kMax}, {kMax - 1, kMax}, {kMin, kMin + 2}};
    ConcurrentRandom rand(7);
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < 6000; ++i) {  // enough to see all of 255 values
            const int32_t v = rand.Next(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        const int64_t width = static_cast<int64_t>(c.max) - c.min;
        if (width <= 256) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), width) << c.min << ".." << c.max;
        }
    }
    EXPECT_EQ(rand.Next(5, 5), 5);
    EXPECT_THROW(rand.Next(6, 5), std::invalid_argument);
}

TEST(ConcurrentRandomTest, FractionsAndClassDrawsStayInTheirRange) {
    ConcurrentRandom rand(11);
    for (int i = 0; i < 10000; ++i) {
        const double a = rand.NextDouble();
        ASSERT_GE(a, 0.0);
        ASSERT_LT(a, 1.0);
        const int32_t drawn = ThreadSafeRandom::Next();
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, std::numeric_limits<int32_t>::max());
    }
}

TEST(ConcurrentRandomTest, SameSeedSameSequenceAndBytesFillEveryLength) {
    ConcurrentRandom a(42), b(42);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
    // Bytes come from the same sequence, 8 to a draw.
    std::array<uint8_t, 11> bytes{};
    a.NextBytes(bytes);
    const uint64_t w0 = b.NextUInt64();
    const uint64_t w1 = b.NextUInt64();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], static_cast<uint8_t>(w0 >> (8 * i)));
    for (int i = 8; i < 11; ++i) EXPECT_EQ(bytes[i], static_cast<uint8_t>(w1 >> (8 * (i - 8))));
    EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
    a.NextBytes({});
    EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
    EXPECT_EQ(a.NextInt32(), static_cast<int32_t>(b.NextUInt64() >> 32));  // the high half of one draw
    EXPECT_NE(ConcurrentRandom().NextUInt64(), ConcurrentRandom().NextUInt64());
}

}  // namespace
