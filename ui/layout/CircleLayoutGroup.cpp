/*
 * RefreshLayout does all the placing; OnStart runs it once, and OnUpdate again when the child
 * count differs from cacheChildCount. That count includes inactive children, while the layout
 * takes only active ones that have a rectangle, so code that toggles a child has to call
 * RefreshLayout itself.
 */
#include "ui/layout/CircleLayoutGroup.h"

#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiRect.h"

int CircleLayoutGroup::ChildCount() const { return static_cast<int>(Owner().Transform().ChildCount()); }

void CircleLayoutGroup::OnStart() {
    cacheChildCount = ChildCount();
    RefreshLayout();
}

void CircleLayoutGroup::OnUpdate() {
    if (!autoRefresh || ChildCount() == cacheChildCount) return;
    RefreshLayout();
    cacheChildCount = ChildCount();
}

void CircleLayoutGroup::RefreshLayout() {
    std::vector<engine::UiRect*> children;
    for (const engine::Transform* child : Owner().Transform().Children())
        if (child->Owner().ActiveSelf())
            if (engine::UiRect* rect = engine::UiRect::Of(child->Owner())) children.push_back(rect);
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) {
        // The first child ends leftmost on the up and down arcs, topmost on the side arcs.
        const int k = startDirection > 1 ? i : n - 1 - i;
        // The last term centres the arc on startDirection. Three children at direction 1 and
        // angleDelta 30 get k = 2, 1, 0 and so 120, 90 and 60 degrees, left to right.
        const float degrees = static_cast<float>(startDirection) * 90 + angleDelta * static_cast<float>(k) -
                              angleDelta * static_cast<float>(n - 1) / 2;
        const float radians = degrees * 3.1415927f / 180;
        engine::UiRect& rect = *children[static_cast<std::size_t>(i)];
        rect.SetAnchoredPosition({radius * std::cos(radians), radius * std::sin(radians)});
        if (controlChildSize) {
            rect.SetSizeWithCurrentAnchors(engine::UiRect::Axis::Horizontal, childSize.x);
            rect.SetSizeWithCurrentAnchors(engine::UiRect::Axis::Vertical, childSize.y);
        }
    }
}
