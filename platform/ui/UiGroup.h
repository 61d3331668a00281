#pragma once
// Group settings over a UI subtree: an alpha that multiplies the subtree's drawing (the
// graphics below multiply it into their vertex alphas), whether its controls are
// interactable and whether it blocks raycasts. Groups combine with the groups of ancestors
// unless one ignores its parents. Changing the alpha, the ignore flag or whether the group
// is active marks the graphics below for a rebuild.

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
    void SetIgnoreParentGroups(bool value);

    // Product of the alphas of the active and enabled groups on the object and its
    // ancestors (up to the first that ignores its parents); 1 with none.
    static float EffectiveAlpha(const SceneObject& object);
    // False when one of those groups is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

protected:
    void OnEnable() override { MarkGraphicsDirty(); }
    void OnDisable() override { MarkGraphicsDirty(); }

private:
    // The graphics of the subtree redraw with the new effective alpha.
    void MarkGraphicsDirty() const;

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
