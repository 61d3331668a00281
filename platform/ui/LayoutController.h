#pragma once
// Roles of components that lay out rectangles when the layout pass runs (UiLayout): a
// controller sets sizes and places, horizontal first, then vertical. A self controller
// (a size fitter) sizes its own object; a group places its object's children, and makes
// the pass treat its children as part of its own layout (their changes rebuild it).

namespace engine {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sizes its own rectangle; runs before the groups of the same object.
class LayoutSelfController : public LayoutController {};

// Places the children of its object.
class LayoutGroup : public LayoutController {};

}  // namespace engine
