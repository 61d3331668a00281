/*
 * Draws a mask with a hole and lets presses through it. DoUpdate copies the arrow's position and
 * size into center and size, PopulateMesh turns those into slice lines, and HitTest asks the
 * arrow's live rectangle directly instead of the copies.
 */
#include "ui/graphics/GuideHighlightMask.h"

#include "ui/graphics/NineCellGrid.h"

namespace {

// Vectors count as equal when their squared distance is below 1e-10 (1e-5 per axis).
bool Differs(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y >= 9.99999944e-11f;
}

}  // namespace

void GuideHighlightMask::DoUpdate() {
    const engine::UiRect* target = arrow.Get();
    if (!target) return;
    const engine::Vector2 anchored = target->AnchoredPosition();
    const engine::Vector2 sizeDelta = target->SizeDelta();
    // The copies double as the record of what was last drawn, so a still arrow costs no rebuild.
    if (!Differs(anchored, center) && !Differs(sizeDelta, size)) return;
    // Both copies must be written before the rebuild, since PopulateMesh places the hole from
    // them.
    center = anchored;
    size = sizeDelta;
    RebuildNow();
}

void GuideHighlightMask::OnCloned(const engine::CloneMap& map) {
    BaseImage::OnCloned(map);
    arrow = map.Remap(arrow);
}

bool GuideHighlightMask::HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    const engine::UiRect* target = arrow.Get();
    if (!target) return true;
    return !target->ContainsScreenPoint(screenPoint, eventCamera);
}

void GuideHighlightMask::PopulateMesh(engine::MeshBuilder& builder) {
    builder.Clear();
    const auto shown = LiveOverrideSprite();
    const engine::Rect rect = GetPixelAdjustedRect();
    const float w = rect.width;
    const float h = rect.height;
    if (w == 0 || h == 0) return;
    engine::Vector4 outerUv;
    if (!NineCellGrid::OuterLines(shown.get(), rect, PixelsPerUnit(), s_VertScratch, outerUv)) return;
    xFillPercent = (1 - size.x / w) * 0.5f;
    yFillPercent = (1 - size.y / h) * 0.5f;
    // A width of 1000, size.x of 200 and center.x of 50 give a share of 0.4 and lines at 450 and
    // 650: a gap of 200 around 550, which is 50 right of the middle.
    s_VertScratch[1] = {xFillPercent * w + center.x, yFillPercent * h + center.y};
    s_VertScratch[2] = {w - xFillPercent * w + center.x, h - yFillPercent * h + center.y};
    NineCellGrid::Offset(s_VertScratch, {rect.x, rect.y});
    NineCellGrid::ShareUvLines(outerUv, xFillPercent, yFillPercent, s_UVScratch);
    // Leaving out the centre cell is what makes the hole.
    NineCellGrid::AddCells(builder, s_VertScratch, s_UVScratch, engine::ToColor32(GetColor()), false);
}
