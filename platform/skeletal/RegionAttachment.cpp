/*
 * Derives a textured rectangle's corners and texture coordinates from its placement fields, which
 * must be set first.
 */
#include "platform/skeletal/RegionAttachment.h"

#include <cmath>
#include <numbers>

namespace engine::skeletal {

void RegionAttachment::UpdateRegion() {
    const float halfW = Width * ScaleX / 2;
    const float halfH = Height * ScaleY / 2;
    const double radians = static_cast<double>(Rotation) * std::numbers::pi / 180.0;
    const float cosR = static_cast<float>(std::cos(radians));
    const float sinR = static_cast<float>(std::sin(radians));
    const std::array<float, 8> local{-halfW, -halfH, -halfW, halfH, halfW, halfH, halfW, -halfH};
    for (std::size_t i = 0; i < 8; i += 2) {
        // Scale, then rotate, then translate: a 4 by 2 rectangle at the origin turned 90 degrees
        // moves corner (-2, -1) to (1, -2).
        Offset[i] = X + local[i] * cosR - local[i + 1] * sinR;
        Offset[i + 1] = Y + local[i] * sinR + local[i + 1] * cosR;
    }

    const TextureRegion* region = Region.get();
    const float u = region ? region->u : 0, v = region ? region->v : 0;
    const float u2 = region ? region->u2 : 1, v2 = region ? region->v2 : 1;
    // Same corner order as Offset; the bottom corners take v2.
    UVs = {u, v2, u, v, u2, v, u2, v2};
}

}  // namespace engine::skeletal
