#pragma once
// The three-by-three cell grid that the proportional and clipped nine-slice images cut
// their rectangle into: four slice lines of positions (x per column line, y per row line)
// and four of UVs, written cell by cell as quads.

#include <array>

#include "platform/core/Math.h"
#include "platform/ui/MeshBuilder.h"
#include "platform/ui/Sprite.h"

struct NineCellGrid {
    using Lines = std::array<engine::Vector2, 4>;

    // The outer position lines from the drawn sprite's padding (none without a sprite):
    // line 0 = (left, bottom) / scale, line 3 = (w - right / scale, h - top / scale), both
    // relative to the rectangle's corner; outerUv becomes the sprite's outer UVs (0 without
    // one). False, touching nothing, when the scale is 0 or not finite (the lines would be
    // NaN).
    static bool OuterLines(const engine::Sprite* shown, engine::Rect rect, float pixelsPerUnit, Lines& vert,
                           engine::Vector4& outerUv);
    // UV lines at the shares of the outer UV rectangle: the outer edges, then each inner
    // line `share` in from its edge, the shares clamped to 0..1.
    static void ShareUvLines(engine::Vector4 outerUv, float xShare, float yShare, Lines& uv);
    // Adds (x, y) to every line.
    static void Offset(Lines& lines, engine::Vector2 by);
    // Quads of cells column by column (outer loop), bottom to top, over `columns` and
    // `rows` cells, skipping the centre cell unless fillCenter.
    static void AddCells(engine::MeshBuilder& builder, const Lines& vert, const Lines& uv,
                         engine::Color32 color, bool fillCenter, int columns = 3, int rows = 3);
};
