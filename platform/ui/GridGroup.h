#pragma once
// The toolkit's grid layout group: places the active children of its object in rows of
// cells of one size, from the top-left corner inside the padding, with spacing between
// columns (x) and rows (y); as many columns as fit the width (at least one). As a layout
// item it asks for the width of about a square block (the square root of the child count
// in columns, at least one) and the height of its rows. A child added, removed, activated
// or deactivated lays the grid out again in the same frame.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutItem.h"
#include "platform/ui/RectOffset.h"

namespace engine {

class UiRect;

class GridGroup : public Behaviour, public LayoutGroup, public LayoutItem {
public:
    GridGroup() = default;
    // Copies the settings.
    GridGroup(const GridGroup& other)
        : Behaviour(other), padding_(other.padding_), cellSize_(other.cellSize_), spacing_(other.spacing_) {}
    ENGINE_CLONEABLE(GridGroup)

    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);

    // Columns that fit the current width; at least 1.
    int ColumnCount() const;

    // LayoutItem
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return minSize_.x; }
    float PreferredWidth() const override { return preferredSize_.x; }
    float MinHeight() const override { return minSize_.y; }
    float PreferredHeight() const override { return preferredSize_.y; }
    // LayoutController
    void SetLayoutHorizontal() override { Place(0); }
    void SetLayoutVertical() override { Place(1); }

protected:
    void OnEnable() override;
    void OnDisable() override { SetDirty(); }
    void OnUpdate() override;

private:
    std::vector<UiRect*> Children() const;
    void Place(int axis);
    void SetDirty();
    // The extent of n cells of the axis, spacing between them: 0 for none.
    float Span(int n, int axis) const;

    RectOffset padding_;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Vector2 minSize_;
    Vector2 preferredSize_;
    // The children laid out last, to notice one added, removed or (de)activated.
    std::vector<Handle<UiRect>> laidOut_;
};

}  // namespace engine
