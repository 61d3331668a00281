/*
 * Works out a group's effect on demand by walking from an object up through its ancestors. No
 * combined value is stored, so a change of alpha, ignore flag or enabled state has to mark the
 * graphics below, which then read the new product.
 */
#include "platform/ui/UiGroup.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

namespace engine {

void UiGroup::SetAlpha(float alpha) {
    // The comparison is written so that NaN also ends up as 0.
    const float clamped = alpha > 0 ? std::min(alpha, 1.0f) : 0.0f;
    if (clamped == alpha_) return;
    alpha_ = clamped;
    MarkGraphicsDirty();
}

void UiGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups_) return;
    ignoreParentGroups_ = value;
    MarkGraphicsDirty();
}

void UiGroup::MarkGraphicsDirty() const {
    for (Graphic* g : Owner().GetComponentsInChildren<Graphic>(true)) g->SetVerticesDirty();
}

namespace {

// Calls f on every group that applies to the object, nearest first.
template <class F>
void ForEachGroup(const SceneObject& object, F&& f) {
    for (const Transform* t = &object.Transform(); t; t = t->Parent()) {
        bool stop = false;
        for (UiGroup* group : t->Owner().GetComponents<UiGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            f(*group);
            // The walk stops after this object's groups are done, so the other groups beside this
            // one still count.
            if (group->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

float UiGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    // A group of 0.5 under another of 0.5 gives 0.25.
    ForEachGroup(object, [&](const UiGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool UiGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const UiGroup& g) { allowed = allowed && g.Interactable(); });
    return allowed;
}

}  // namespace engine
