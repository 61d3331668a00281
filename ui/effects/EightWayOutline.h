#pragma once
// The eight-way outline that OutlineEight (on text) and OutlineEightImage (on images)
// draw: an optional drop shadow, offset and grown, underneath eight copies of the mesh
// moved along the four diagonals and the four axes, with the untouched mesh on top.
//
// Layer order of the rebuilt triangle stream of N vertices, first drawn first: the drop
// shadow (when AddShadow), the diagonals (-,-), (-,+), (+,-), (+,+) at 0.707 of the effect
// distance, the axes -x, +x, -y, +y, then the original: 9 N vertices, 10 N with the shadow.

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/ShadowEffect.h"
#include "platform/ui/UiVertex.h"

class EightWayOutline : public engine::ShadowEffect {
  public:
    bool AddShadow = false;
    engine::Color32 ShadowColor{0, 0, 0, 0};
    engine::Vector2 ShadowOffset{0, 0};
    // How far each corner of the drop shadow is pushed away from its quad's centre, in
    // local units.
    float ShadowScale = 1;

    void ModifyMesh(engine::MeshBuilder& builder) override;

    // The drop-shadow step over stream[start, end): appends an unchanged copy of each
    // vertex and turns the vertex itself into the shadow, moved by (dx, dy) plus
    // ShadowScale away from its quad's centre on each axis (so text quads, stored
    // top-left first, and image quads, stored bottom-left first, both grow on every side)
    // and given the colour (its alpha scaled by the vertex's when UseGraphicAlpha). Hides
    // the base's plain copy step, which the outline layers call explicitly. The range must
    // be whole quads of the stream form q0, q1, q2, q2, q3, q0; otherwise the list is left
    // as it is, one engine-log warning says so, and the result is false.
    bool ApplyShadow(std::vector<engine::UiVertex>& list, engine::Color32 color, std::size_t start,
                     std::size_t end, float dx, float dy) const;

  protected:
    EightWayOutline() = default;
    EightWayOutline(const EightWayOutline&) = default;
};
