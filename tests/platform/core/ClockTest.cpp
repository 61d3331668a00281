/*
 * Holds the clock at set readings and checks that one advance moves UTC, monotonic and local time
 * together, and that the real time returns when the override's scope ends.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

using engine::Clock;
using engine::LocalTime;

TEST(ClockTest, FixedClocksAdvanceTogetherAndResetToReal) {
    const auto utc = Clock::UtcTimePoint(std::chrono::seconds(1'700'000'000));
    LocalTime local;
    local.year = 2024;
    local.month = 12;
    local.day = 31;
    local.hour = 23;
    local.minute = 59;
    local.second = 59;
    local.fraction = 0.5;
    local.tenThousandths = 5000;
    {
        engine::ScopedClockOverride fixed(utc, local, 10.0);
        EXPECT_EQ(Clock::UtcUnixSeconds(), 1'700'000'000);
        EXPECT_EQ(Clock::MonotonicSeconds(), 10.0);
        // Local time goes from 23:59:59.5 to 00:00:00.25, which carries through every field into
        // the next year and leaves 2500 ten-thousandths.
        Clock::AdvanceForTest(0.75);
        EXPECT_EQ(Clock::MonotonicSeconds(), 10.75);
        EXPECT_EQ(Clock::UtcUnixSeconds(), 1'700'000'000);  // 0.75 s later: same whole second
        const LocalTime now = Clock::LocalNow();
        EXPECT_EQ(now.year, 2025);
        EXPECT_EQ(now.month, 1);
        EXPECT_EQ(now.day, 1);
        EXPECT_EQ(now.hour, 0);
        EXPECT_EQ(now.second, 0);
        EXPECT_EQ(now.tenThousandths, 2500);
    }
    EXPECT_GT(Clock::UtcUnixSeconds(), 1'700'000'000);
}
