/*
 * Answers time queries from the system clocks unless a value has been fixed for a test. The fixed
 * values sit in one process-wide struct with an independent slot for UTC, local and monotonic
 * time, and each query looks at its slot before reading a real clock. UtcUnixSeconds and LocalNow
 * build on UtcNow, so a fixed UTC time reaches them as well.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/core/Checked.h"

namespace engine {

namespace {

struct Overrides {
    std::optional<Clock::UtcTimePoint> utc;
    std::optional<LocalTime> local;
    std::optional<double> monotonic;
};

// A function-local static is built on first use, so the clock can be read even while other globals
// are still being initialised.
Overrides& TheOverrides() {
    static Overrides o;
    return o;
}

LocalTime FromTm(const std::tm& tm, double fraction) {
    LocalTime lt;
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    lt.year = tm.tm_year + 1900;
    lt.month = tm.tm_mon + 1;
    lt.day = tm.tm_mday;
    lt.hour = tm.tm_hour;
    lt.minute = tm.tm_min;
    lt.second = tm.tm_sec;
    lt.fraction = fraction;
    // A fraction of 0.98765 gives 9876; the cap keeps the field to four digits should the product
    // reach 10000.
    lt.tenThousandths = std::min(SaturatingCast<int>(fraction * 10000.0), 9999);
    return lt;
}

LocalTime BreakDown(Clock::UtcTimePoint tp) {
    using namespace std::chrono;
    const auto sinceEpoch = tp.time_since_epoch();
    auto whole = duration_cast<seconds>(sinceEpoch);
    // duration_cast truncates toward zero: -0.25 s gives 0, which is corrected to -1 and leaves a
    // fraction of 0.75.
    if (whole > sinceEpoch) whole -= seconds(1);  // floor for times before 1970
    const std::time_t t = static_cast<std::time_t>(whole.count());
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromTm(tm, duration<double>(sinceEpoch - whole).count());
}

// Moves a fixed local time forward through the calendar, keeping it in local terms.
LocalTime AddSeconds(const LocalTime& in, double seconds) {
    std::tm tm{};
    tm.tm_year = in.year - 1900;
    tm.tm_mon = in.month - 1;
    tm.tm_mday = in.day;
    tm.tm_hour = in.hour;
    tm.tm_min = in.minute;
    tm.tm_sec = in.second;
    // A negative value lets mktime work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    const double total = in.fraction + seconds;
    // Rounding down also handles steps backwards: fraction 0.25 moved by -0.5 gives -1 whole
    // second and a fraction of 0.75.
    const double wholeSeconds = std::floor(total);
    tm.tm_sec += SaturatingCast<int>(wholeSeconds);
    // Called for its side effect of normalising the fields: 23:59:59 plus 2 seconds becomes
    // 00:00:01 on the next day.
    std::mktime(&tm);
    return FromTm(tm, total - wholeSeconds);
}

}  // namespace

Clock::UtcTimePoint Clock::UtcNow() {
    if (TheOverrides().utc) return *TheOverrides().utc;
    return std::chrono::system_clock::now();
}

long long Clock::UtcUnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

LocalTime Clock::LocalNow() {
    if (TheOverrides().local) return *TheOverrides().local;
    return BreakDown(UtcNow());
}

double Clock::MonotonicSeconds() {
    if (TheOverrides().monotonic) return *TheOverrides().monotonic;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::SetUtcForTest(UtcTimePoint utc) { TheOverrides().utc = utc; }
void Clock::SetLocalForTest(const LocalTime& local) { TheOverrides().local = local; }
void Clock::SetMonotonicForTest(double seconds) { TheOverrides().monotonic = seconds; }

void Clock::AdvanceForTest(double seconds) {
    Overrides& o = TheOverrides();
    // A clock that is not fixed keeps running on real time and is left alone.
    if (o.utc)
        *o.utc += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    if (o.local) *o.local = AddSeconds(*o.local, seconds);
    if (o.monotonic) *o.monotonic += seconds;
}

// Clears all three slots together, so overrides do not nest: when an inner ScopedClockOverride
// ends, the outer one's values go too.
void Clock::ResetForTest() { TheOverrides() = Overrides{}; }

ScopedClockOverride::ScopedClockOverride(Clock::UtcTimePoint utc, std::optional<LocalTime> local, double monotonic) {
    Clock::SetUtcForTest(utc);
    if (local) Clock::SetLocalForTest(*local);
    Clock::SetMonotonicForTest(monotonic);
}

}  // namespace engine
