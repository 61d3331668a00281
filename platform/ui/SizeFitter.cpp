/*
 * Writes the owner's layout size into its own rectangle, one axis at a time. The setters and the
 * enable hooks only mark the rectangle for a rebuild; the size changes in FitAxis, when the layout
 * calls come.
 */
#include "platform/ui/SizeFitter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutQuery.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace engine {

void SizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == horizontalFit_) return;
    horizontalFit_ = mode;
    SetDirty();
}

void SizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == verticalFit_) return;
    verticalFit_ = mode;
    SetDirty();
}

void SizeFitter::FitAxis(int axis) {
    UiRect* rect = UiRect::Of(Owner());
    const FitMode mode = FitAlong(axis);
    // An unconstrained axis leaves before any size is queried, so its present size stays.
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutQuery::MinSize(*rect, axis)
                                                : LayoutQuery::PreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? UiRect::Axis::Horizontal : UiRect::Axis::Vertical, size);
}

void SizeFitter::SetDirty() {
    // An owner without a rectangle has nothing to lay out, so the request is dropped.
    if (UiRect* rect = UiRect::Of(Owner())) UiLayout::MarkForRebuild(*rect);
}

}  // namespace engine
