#pragma once
// Colours a text label with a vertical three-stop gradient: bottomColor at the lowest
// vertex, a middle colour (halfway between the two ends) at `center` of the height, and
// topColor at the highest. Replaces the vertices' colours, the label's own colour
// included. Adds a plain text label to an object that has no graphic yet.

#include "platform/ui/MeshEffect.h"
#include "platform/ui/UiVertex.h"

class TextGradient : public engine::Cloneable<TextGradient, engine::MeshEffect> {
  public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
    // Share of the height from the bottom where the middle colour sits (0 to 1).
    float center = 0.5f;

    void ModifyMesh(engine::MeshBuilder& builder) override;

    // The colour at position t (0 bottom, 1 top) of the gradient from bc to tc with the
    // middle stop at `center`; t is clamped to 0..1 within each half. Each channel is
    // interpolated in single precision and truncated.
    engine::Color32 CenterColor(engine::Color32 bc, engine::Color32 tc, float t) const;

  protected:
    void OnCreate() override;
};
