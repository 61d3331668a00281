/*
 * Answers each size query with one scan, Pick, over the object's components; the queries differ
 * only in the getter they hand to it. Nothing is cached and the calculate calls are not made here,
 * so an item that computes its sizes in them must have had them run before. The UiRect forms
 * forward to the rectangle's owner.
 */
#include "platform/ui/LayoutQuery.h"

#include <climits>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutItem.h"
#include "platform/ui/UiRect.h"

namespace engine {

namespace {

template <class F>
float Pick(const SceneObject& object, F&& read) {
    float best = 0;
    int bestPriority = INT_MIN;
    bool any = false;
    for (Component* c : object.Components()) {
        auto* item = dynamic_cast<LayoutItem*>(c);
        if (!item || !c->IsActiveAndEnabled()) continue;
        const float value = read(*item);
        // A negative (or NaN) value means the item has nothing to say about this size.
        if (!(value >= 0)) continue;
        // Priority counts only once an item has given a value: priority 5 answering -1 and
        // priority 0 answering 40 give 40, not 0.
        const int priority = item->LayoutPriority();
        if (!any || priority > bestPriority || (priority == bestPriority && value > best)) {
            best = value;
            bestPriority = priority;
            any = true;
        }
    }
    return best;
}

}  // namespace

float LayoutQuery::MinSize(const SceneObject& object, int axis) {
    return Pick(object, [axis](const LayoutItem& i) { return axis == 0 ? i.MinWidth() : i.MinHeight(); });
}

float LayoutQuery::PreferredSize(const SceneObject& object, int axis) {
    const float preferred = Pick(
        object, [axis](const LayoutItem& i) { return axis == 0 ? i.PreferredWidth() : i.PreferredHeight(); });
    // The minimum is picked on its own and may come from another component: preferred 50 from one
    // and minimum 70 from another give 70.
    const float min = MinSize(object, axis);
    return preferred > min ? preferred : min;
}

float LayoutQuery::FlexibleSize(const SceneObject& object, int axis) {
    return Pick(object,
                [axis](const LayoutItem& i) { return axis == 0 ? i.FlexibleWidth() : i.FlexibleHeight(); });
}

float LayoutQuery::MinSize(const UiRect& rect, int axis) { return MinSize(rect.Owner(), axis); }
float LayoutQuery::PreferredSize(const UiRect& rect, int axis) { return PreferredSize(rect.Owner(), axis); }
float LayoutQuery::FlexibleSize(const UiRect& rect, int axis) { return FlexibleSize(rect.Owner(), axis); }

}  // namespace engine
