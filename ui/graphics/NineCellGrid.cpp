/*
 * Shared steps for meshes cut by four slice lines per axis. OuterLines sets the first and last
 * position lines, the caller supplies the two between, Offset moves all four into place, and
 * AddCells pairs them with the UV lines to write quads.
 */
#include "ui/graphics/NineCellGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/SpriteImage.h"

bool NineCellGrid::OuterLines(const engine::Sprite* shown, engine::Rect rect, float pixelsPerUnit,
                              Lines& vert, engine::Vector4& outerUv) {
    // On failure neither vert nor outerUv is touched, so callers must stop there.
    if (pixelsPerUnit == 0 || !std::isfinite(pixelsPerUnit)) return false;
    engine::Vector4 padding;
    outerUv = {};
    if (shown) {
        outerUv = shown->OuterUV();
        padding = shown->Padding();
    }
    const float k = pixelsPerUnit;
    vert[0] = {padding.x / k, padding.y / k};
    vert[3] = {rect.width - padding.z / k, rect.height - padding.w / k};
    return true;
}

void NineCellGrid::ShareUvLines(engine::Vector4 outerUv, float xShare, float yShare, Lines& uv) {
    const auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const float du = outerUv.z - outerUv.x;
    const float dv = outerUv.w - outerUv.y;
    uv[0] = {outerUv.x, outerUv.y};
    // With u from 0.2 to 0.6 and a share of 0.25, the inner lines fall at 0.3 and 0.5. Clamping
    // keeps them within the sprite's UVs even for a negative share, as from a hole wider than its
    // mask.
    uv[1] = {outerUv.x + du * clamp01(xShare), outerUv.y + dv * clamp01(yShare)};
    uv[2] = {outerUv.x + du * clamp01(1 - xShare), outerUv.y + dv * clamp01(1 - yShare)};
    uv[3] = {outerUv.z, outerUv.w};
}

void NineCellGrid::Offset(Lines& lines, engine::Vector2 by) {
    for (engine::Vector2& line : lines) line += by;
}

void NineCellGrid::AddCells(engine::MeshBuilder& builder, const Lines& vert, const Lines& uv,
                            engine::Color32 color, bool fillCenter, int columns, int rows) {
    // Each cell reads lines c and c + 1, so columns and rows must not exceed 3.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            if (!fillCenter && c == 1 && r == 1) continue;
            engine::AddImageQuad(builder, {vert[c].x, vert[r].y}, {vert[c + 1].x, vert[r + 1].y}, color,
                                 {uv[c].x, uv[r].y}, {uv[c + 1].x, uv[r + 1].y});
        }
}
