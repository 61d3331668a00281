#pragma once
// Mesh effect that draws a copy of the graphic's triangles behind it, moved by a distance
// and tinted with a colour; the base of the outline effects. The mesh is rebuilt as a
// triangle stream: the shadow copy first, then the original on top.

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/UiVertex.h"

namespace engine {

class ShadowEffect : public MeshEffect {
public:
    ShadowEffect() = default;
    ShadowEffect(const ShadowEffect&) = default;
    ENGINE_CLONEABLE(ShadowEffect)

    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color);
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    // When set, the shadow's alpha is the colour's alpha times each vertex's alpha / 255.
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(MeshBuilder& builder) override;

protected:
    // Appends a copy of stream[start, end) and turns the range itself into the shadow:
    // moved by (x, y) and given the colour (its alpha scaled by the vertex's, when
    // UseGraphicAlpha), so that the copies, which keep the original look, draw on top.
    void ApplyShadow(std::vector<UiVertex>& stream, Color32 color, std::size_t start, std::size_t end, float x,
                     float y) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
