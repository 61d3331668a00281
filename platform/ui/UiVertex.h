#pragma once
// One vertex of a UI mesh (position, 8-bit colour, four UV sets, normal, tangent) and the
// 8-bit colour type with the conversion every UI vertex colour goes through.

#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(Color32, Color32) = default;
    static constexpr Color32 White() { return {255, 255, 255, 255}; }
};

// Each channel clamped to 0..1, times 255, rounded to nearest with ties to even; NaN gives 0.
inline std::uint8_t ToByteChannel(float channel) {
    if (!(channel > 0)) return 0;  // also NaN
    if (channel >= 1) return 255;
    return static_cast<std::uint8_t>(std::nearbyint(channel * 255.0f));
}
inline Color32 ToColor32(Color c) {
    return {ToByteChannel(c.r), ToByteChannel(c.g), ToByteChannel(c.b), ToByteChannel(c.a)};
}
inline Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

struct UiVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color = Color32::White();
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    friend constexpr bool operator==(const UiVertex&, const UiVertex&) = default;
    // The vertex every builder starts from: white, facing the viewer, UVs 0.
    static constexpr UiVertex Default() { return {}; }
};

}  // namespace engine
