#pragma once
// Group settings over a UI subtree: an alpha that multiplies the subtree's drawing, whether
// its controls are interactable and whether it blocks raycasts. Groups combine with the
// groups of ancestors unless one ignores its parents.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace engine {

class UiGroup : public Cloneable<UiGroup> {
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Product of the alphas of the active and enabled groups on the object and its
    // ancestors (up to the first that ignores its parents); 1 with none.
    static float EffectiveAlpha(const SceneObject& object);
    // False when one of those groups is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
