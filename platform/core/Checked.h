#pragma once
// The one checked float-to-integer conversion: converting NaN, an infinity or an
// out-of-range value with a plain cast is undefined behaviour, so every such conversion
// goes through here and gets a defined result.

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// Truncates toward zero like a plain cast; NaN gives 0, values beyond the range of Int
// (infinities included) give the nearest bound.
template <std::integral Int>
constexpr Int SaturatingCast(double value) noexcept {
    if (value != value) return 0;  // NaN
    // The bounds as doubles: the largest may round up to the next power of two (for 64-bit
    // types), which is then the first value that does not fit, so compare with >=.
    constexpr double kMax = static_cast<double>(std::numeric_limits<Int>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= kMax) return std::numeric_limits<Int>::max();
    if (value <= kMin) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

}  // namespace engine
