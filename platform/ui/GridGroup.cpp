/*
 * Arranges the active child rects of an object in equal cells and reports the size the block
 * needs. A changed setting or child list marks the rect for rebuild through SetDirty; the layout
 * pass then calls the Calculate and SetLayout methods. The vertical steps divide by ColumnCount,
 * which reads the rect's current width, so the width must be settled before them. The vertical
 * placement also records the children, and OnUpdate compares that record with the present ones.
 */
#include "platform/ui/GridGroup.h"

#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace engine {

namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void GridGroup::SetPadding(RectOffset padding) {
    if (padding == padding_) return;
    padding_ = padding;
    SetDirty();
}

void GridGroup::SetCellSize(Vector2 size) {
    if (size == cellSize_) return;
    cellSize_ = size;
    SetDirty();
}

void GridGroup::SetSpacing(Vector2 spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    SetDirty();
}

std::vector<UiRect*> GridGroup::Children() const {
    std::vector<UiRect*> out;
    for (const engine::Transform* child : Transform().Children())
        if (UiRect* r = UiRect::Of(child->Owner()); r && child->Owner().ActiveInHierarchy()) out.push_back(r);
    return out;
}

// There is one gap fewer than cells, so the last one is taken off: 3 cells of 100 with spacing 10
// give 110 * 3 - 10 = 320.
float GridGroup::Span(int n, int axis) const {
    if (n <= 0) return 0;
    return (Along(cellSize_, axis) + Along(spacing_, axis)) * static_cast<float>(n) - Along(spacing_, axis);
}

int GridGroup::ColumnCount() const {
    const UiRect* rect = UiRect::Of(Owner());
    const float step = cellSize_.x + spacing_.x;
    // One spacing is added because the last column needs no gap after it. With cells of 100,
    // spacing 10 and no padding, a width of 320 gives 330 / 110 = 3 columns; 320 / 110 would give
    // 2.
    const float room =
        (rect ? rect->GetRect().width : 0) - static_cast<float>(padding_.Horizontal()) + spacing_.x;
    // A cell of no width fits any number of times: one row of every child. The small
    // allowance keeps a width that is an exact multiple from losing a column to rounding.
    if (!(step > 0)) return std::numeric_limits<int>::max();
    const double fit = std::floor((room + 0.001) / step);
    // The negated test also turns a NaN into one column, so callers can divide by the result.
    if (!(fit >= 1)) return 1;
    return fit >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(fit);
}

void GridGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(Children().size());
    const int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    minSize_.x = static_cast<float>(padding_.Horizontal()) + Span(count > 0 ? 1 : 0, 0);
    preferredSize_.x = static_cast<float>(padding_.Horizontal()) + Span(preferredColumns, 0);
}

void GridGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(Children().size());
    const int columns = ColumnCount();
    // Rounds up without adding to columns, which may be the largest int: 7 children in 3 columns
    // give 6 / 3 + 1 = 3 rows.
    const int rows = count == 0 ? 0 : (count - 1) / columns + 1;
    minSize_.y = preferredSize_.y = static_cast<float>(padding_.Vertical()) + Span(rows, 1);
}

void GridGroup::Place(int axis) {
    const std::vector<UiRect*> children = Children();
    const int columns = ColumnCount();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto index = static_cast<long long>(i);
        if (axis == 0) {
            const auto column = static_cast<float>(index % columns);
            children[i]->SetInsetAndSizeFromParentEdge(
                UiRect::Edge::Left, static_cast<float>(padding_.left) + column * (cellSize_.x + spacing_.x),
                cellSize_.x);
        } else {
            const auto row = static_cast<float>(index / columns);
            children[i]->SetInsetAndSizeFromParentEdge(
                UiRect::Edge::Top, static_cast<float>(padding_.top) + row * (cellSize_.y + spacing_.y),
                cellSize_.y);
        }
    }
    // Recorded after the second axis only, when both positions of each child are set.
    if (axis == 1) {
        laidOut_.clear();
        for (UiRect* r : children) laidOut_.emplace_back(r);
    }
}

void GridGroup::OnEnable() { SetDirty(); }

void GridGroup::OnUpdate() {
    const std::vector<UiRect*> children = Children();
    bool same = children.size() == laidOut_.size();
    for (std::size_t i = 0; same && i < children.size(); ++i) same = laidOut_[i].Is(children[i]);
    if (!same) SetDirty();
}

void GridGroup::SetDirty() {
    if (UiRect* rect = UiRect::Of(Owner())) UiLayout::MarkForRebuild(*rect);
}

}  // namespace engine
