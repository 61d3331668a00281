/*
 * Builds a three-by-three grid whose inner lines come from the two percentages instead of the
 * sprite's borders. PopulateMesh gets the outer lines from NineCellGrid, fills in the inner ones,
 * moves them to the rectangle and emits the cells.
 */
#include "ui/graphics/FillChangeImage.h"

#include "platform/ui/SpriteImage.h"
#include "ui/graphics/NineCellGrid.h"

std::array<engine::Vector2, 4> FillChangeImage::s_VertScratch{};
std::array<engine::Vector2, 4> FillChangeImage::s_UVScratch{};

void FillChangeImage::AddQuad(engine::MeshBuilder& vertexHelper, engine::Vector2 posMin,
                              engine::Vector2 posMax, engine::Color32 color, engine::Vector2 uvMin,
                              engine::Vector2 uvMax) {
    engine::AddImageQuad(vertexHelper, posMin, posMax, color, uvMin, uvMax);
}

bool FillChangeImage::HitTest(engine::Vector2, const engine::Camera*) const { return true; }

void FillChangeImage::PopulateMesh(engine::MeshBuilder& builder) {
    builder.Clear();
    const auto shown = LiveOverrideSprite();
    const engine::Rect rect = GetPixelAdjustedRect();
    engine::Vector4 outerUv;
    if (!NineCellGrid::OuterLines(shown.get(), rect, PixelsPerUnit(), s_VertScratch, outerUv)) return;
    const float w = rect.width;
    const float h = rect.height;
    // A width of 200 with XFillPercent 0.1 puts the inner lines at 20 and 180. At 0.5 they meet in
    // the middle, and above that they would cross.
    s_VertScratch[1] = {XFillPercent * w, YFillPercent * h};
    s_VertScratch[2] = {w - XFillPercent * w, h - YFillPercent * h};
    // Comes after all four lines are set, because they are measured from the rectangle's
    // lower-left corner.
    NineCellGrid::Offset(s_VertScratch, {rect.x, rect.y});
    NineCellGrid::ShareUvLines(outerUv, XFillPercent, YFillPercent, s_UVScratch);
    NineCellGrid::AddCells(builder, s_VertScratch, s_UVScratch, engine::ToColor32(GetColor()), m_FillCenter);
}
