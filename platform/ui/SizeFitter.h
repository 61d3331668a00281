#pragma once
// Sizes its own rectangle to the layout size its object reports (a text's preferred size,
// a group's size from its children), per axis: unconstrained (left alone), the minimum or
// the preferred size. Works in the layout pass, so a change of text or children shows in
// the same frame's graphics.

#include "platform/core/Component.h"
#include "platform/ui/LayoutController.h"

namespace engine {

class UiRect;

class SizeFitter : public Behaviour, public LayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    SizeFitter() = default;
    SizeFitter(const SizeFitter&) = default;
    ENGINE_CLONEABLE(SizeFitter)

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);
    // axis 0: horizontal, 1: vertical.
    FitMode FitAlong(int axis) const { return axis == 0 ? horizontalFit_ : verticalFit_; }

    void SetLayoutHorizontal() override { FitAxis(0); }
    void SetLayoutVertical() override { FitAxis(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void FitAxis(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
