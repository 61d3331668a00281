#pragma once
// Markers for a value not yet set (NaN for floats, vectors and colours, the smallest 32-bit
// integer for integers) and the tests for them. The tween controller's save record starts
// with these; the gameplay module uses them too.

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Math.h"

class ClassBaseUtils {
  public:
    // Declared with three components, used for 2-component slots (x and y).
    static constexpr engine::Vector3 NullVector2{std::numeric_limits<float>::quiet_NaN(), 0, 0};
    static constexpr engine::Vector3 NullVector3{std::numeric_limits<float>::quiet_NaN(), 0, 0};
    static constexpr float NullFloat = std::numeric_limits<float>::quiet_NaN();
    static constexpr std::int32_t NullInt = std::numeric_limits<std::int32_t>::min();
    static constexpr engine::Color NullColor{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1};

    static bool HasValue(std::int32_t value) { return value != NullInt; }
    // Any NaN is unset; infinities are values.
    static bool HasValue(float value) { return !std::isnan(value); }
    // Vectors and colours: only the first component is tested, whatever the others hold.
    static bool HasValue(engine::Vector2 value) { return !std::isnan(value.x); }
    static bool HasValue(engine::Vector3 value) { return !std::isnan(value.x); }
    static bool HasValue(engine::Color value) { return !std::isnan(value.r); }
};
