#pragma once
// Injectable clocks: UTC wall time (time queries), local broken-down time (log stamps) and a
// monotonic clock (gestures, timeouts). Tests fix them with ScopedClockOverride.

#include <chrono>
#include <optional>

namespace engine {

// Local time broken down, with the fraction of the second.
struct LocalTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
    int tenThousandths = 0;  // 0..9999: the first four digits of the fraction
    double fraction = 0;     // 0 <= fraction < 1
};

class Clock {
public:
    using UtcTimePoint = std::chrono::system_clock::time_point;

    static UtcTimePoint UtcNow();
    // Whole seconds since 1970-01-01 UTC.
    static long long UtcUnixSeconds();
    // When only UTC is fixed, the local time is derived from it with the system time zone.
    static LocalTime LocalNow();
    static double MonotonicSeconds();

    // ---- Test overrides; each stays until reset.
    static void SetUtcForTest(UtcTimePoint utc);
    static void SetLocalForTest(const LocalTime& local);
    static void SetMonotonicForTest(double seconds);
    // Moves every fixed clock forward (the local one through its fraction and fields).
    static void AdvanceForTest(double seconds);
    static void ResetForTest();
};

// Fixes the clocks for a test scope and puts the real ones back at its end.
class ScopedClockOverride {
public:
    ScopedClockOverride(Clock::UtcTimePoint utc, std::optional<LocalTime> local = std::nullopt,
                        double monotonic = 1000.0);
    ~ScopedClockOverride() { Clock::ResetForTest(); }
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;
};

}  // namespace engine
