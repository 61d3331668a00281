/*
 * Builds a nine-slice mesh that ends at the fill amount. PopulateMesh picks this path only for
 * horizontal or vertical fills with clipping on and a bordered sprite, and leaves the rest to the
 * base class. GenerateSlicedSprite sets four slice lines per axis for positions and UVs, moves the
 * line where the fill ends, and emits only the cells up to it.
 */
#include "ui/graphics/ExtendImage.h"

#include <cmath>

#include "platform/ui/UiRect.h"
#include "ui/graphics/NineCellGrid.h"

namespace Scripting::Editor::Utils {

void ExtendImage::PopulateMesh(engine::MeshBuilder& builder) {
    const FillMethod method = GetFillMethod();
    if (GetType() == Type::Filled && m_SlicedClipMode &&
        (method == FillMethod::Horizontal || method == FillMethod::Vertical) && HasBorder()) {
        GenerateSlicedSprite(builder);
        return;
    }
    SpriteImage::PopulateMesh(builder);
}

engine::Vector4 ExtendImage::GetAdjustedBorders(engine::Vector4 border, engine::Rect adjustedRect) const {
    return engine::AdjustedBorders(border, adjustedRect, GetUiRect().GetRect());
}

void ExtendImage::AddQuad(engine::MeshBuilder& vertexHelper, engine::Vector2 posMin, engine::Vector2 posMax,
                          engine::Color32 color, engine::Vector2 uvMin, engine::Vector2 uvMax) {
    engine::AddImageQuad(vertexHelper, posMin, posMax, color, uvMin, uvMax);
}

void ExtendImage::GenerateSlicedSprite(engine::MeshBuilder& toFill) {
    toFill.Clear();
    std::shared_ptr<engine::Sprite> shown = OverrideSprite();
    if (!engine::IsLive(shown)) shown = nullptr;
    engine::Vector4 outer, inner, padding, border;
    if (shown) {
        outer = shown->OuterUV();
        inner = shown->InnerUV();
        padding = shown->Padding();
        border = shown->Border();
    }
    const engine::Rect rect = GetPixelAdjustedRect();
    const float k = PixelsPerUnit();
    // The builder is already cleared, so returning here leaves an empty mesh instead of dividing
    // by a useless scale.
    if (k == 0 || !std::isfinite(k)) return;
    // Borders are divided by the scale to get local units before they are fitted to the rectangle.
    const engine::Vector4 adjusted = GetAdjustedBorders(border * (1 / k), rect);

    auto& vert = s_VertScratch;
    auto& uv = s_UVScratch;
    vert[0] = {padding.x / k, padding.y / k};
    vert[1] = {adjusted.x, adjusted.y};
    vert[2] = {rect.width - adjusted.z, rect.height - adjusted.w};
    vert[3] = {rect.width - padding.z / k, rect.height - padding.w / k};
    NineCellGrid::Offset(vert, {rect.x, rect.y});
    uv[0] = {outer.x, outer.y};
    uv[1] = {inner.x, inner.y};
    uv[2] = {inner.z, inner.w};
    uv[3] = {outer.z, outer.w};

    // Clip along the fill axis: the cell holding the fill's end is cut (an end cell with its
    // texture, the middle one only shrinks); the cells past it are not drawn.
    const bool horizontal = GetFillMethod() == FillMethod::Horizontal;
    // Returns a reference into the slice arrays, so the changes to p and t below alter the lines
    // that AddCells reads, and one piece of code serves both axes.
    const auto axis = [horizontal](engine::Vector2& v) -> float& { return horizontal ? v.x : v.y; };
    float& p0 = axis(vert[0]);
    float& p1 = axis(vert[1]);
    float& p2 = axis(vert[2]);
    float& p3 = axis(vert[3]);
    float& t0 = axis(uv[0]);
    float& t1 = axis(uv[1]);
    float& t2 = axis(uv[2]);
    float& t3 = axis(uv[3]);
    const float f = FillAmount();
    // Measured between the padded outer lines, so the fill amount is a share of that span and not
    // of the whole rectangle.
    const float total = p3 - p0;
    if (total == 0 || !std::isfinite(total)) return;
    // The shares of the first and middle cells along the axis. Lines at 0, 20, 80 and 100 give a =
    // 0.2 and b = 0.6, so the fill ends in the last cell from 0.8 on and in the first below 0.2.
    const float a = (p1 - p0) / total;
    const float b = (p2 - p1) / total;
    int cells = 3;
    if (f >= a + b) {
        const float last = (p3 - p2) / total;
        // A last cell of no size keeps its edge (its share would divide by zero).
        const float s = last == 0 ? 0 : 1 - (f - (a + b)) / last;
        // With those lines and f = 0.9, s is 0.5: the last edge moves from 100 to 90 and its UV
        // line goes halfway back towards t2.
        p3 = p3 - (p3 - p2) * s;
        t3 = t3 - s * (t3 - t2);
    } else if (f >= a) {
        // f = 0.5 moves p2 from 80 to 50. Reaching this branch means a <= f < a + b, so b is not
        // zero. The UV line stays, which squeezes the whole middle texture into the shorter cell.
        p2 = p2 - (p2 - p1) * (1 - (f - a) / b);
        cells = 2;
    } else {
        // f = 0.1 gives s = 0.5, so the first cell ends at 10 and shows half of its texture.
        const float s = 1 - f / a;
        p1 = p1 - (p1 - p0) * s;
        t1 = t1 - s * (t1 - t0);
        cells = 1;
    }
    // The cut limits the columns of a horizontal fill or the rows of a vertical one; the other
    // axis keeps its three cells.
    NineCellGrid::AddCells(toFill, vert, uv, engine::ToColor32(GetColor()), FillCenter(),
                           horizontal ? cells : 3, horizontal ? 3 : cells);
}

}  // namespace Scripting::Editor::Utils
