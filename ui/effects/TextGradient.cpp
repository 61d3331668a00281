/*
 * Recolours a finished mesh by height alone. ModifyMesh first finds the lowest and highest vertex,
 * then turns each vertex's y into a share of that span and writes the colour CenterColor gives for
 * it. The span is that of the whole mesh, so a text of several lines gets one gradient across them
 * all, not one per line.
 */
#include "ui/effects/TextGradient.h"

#include <cstdint>

#include "platform/core/Checked.h"
#include "platform/ui/TextLabel.h"
#include "ui/effects/RequiredGraphic.h"

namespace {

// NaN gives 0 (a `center` outside 0..1 or a degenerate mesh must still give a colour).
float Clamp01(float v) {
    // Negated on purpose: a comparison with NaN is false, so `v <= 0` would let NaN through to the
    // next line, which would return 1.
    if (!(v > 0)) return 0;
    return v < 1 ? v : 1;
}

std::uint8_t LerpChannel(std::uint8_t a, std::uint8_t b, float t) {
    // Worked in float so that a falling channel cannot wrap: 200 to 100 at t = 0.25 gives 175.
    const float value = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return engine::SaturatingCast<std::uint8_t>(value);
}

engine::Color32 Lerp8(engine::Color32 a, engine::Color32 b, float t) {
    return {LerpChannel(a.r, b.r, t), LerpChannel(a.g, b.g, t), LerpChannel(a.b, b.b, t),
            LerpChannel(a.a, b.a, t)};
}

}  // namespace

void TextGradient::OnCreate() {
    effects_detail::RequireGraphic<engine::TextBase, engine::TextLabel>(*this, "TextGradient",
                                                                        "a text label");
}

engine::Color32 TextGradient::CenterColor(engine::Color32 bc, engine::Color32 tc, float t) const {
    if (center == 0) return bc;
    if (center == 1) return tc;
    const engine::Color32 middle = Lerp8(bc, tc, 0.5f);
    // With center = 0.25, t = 0.1 lies 0.4 of the way from bc to the middle, and t = 0.7 lies 0.45
    // / 0.75 = 0.6 of the way from the middle to tc.
    if (t < center) return Lerp8(bc, middle, Clamp01(t / center));
    return Lerp8(middle, tc, Clamp01((t - center) / (1 - center)));
}

void TextGradient::ModifyMesh(engine::MeshBuilder& builder) {
    if (!IsActiveAndEnabled() || builder.VertexCount() == 0) return;
    float top = builder.GetVertex(0).position.y;
    float bottom = top;
    for (std::size_t i = 1; i < builder.VertexCount(); ++i) {
        const float y = builder.GetVertex(i).position.y;
        if (y > top)
            top = y;
        else if (y < bottom)
            bottom = y;
    }
    const float height = top - bottom;
    for (std::size_t i = 0; i < builder.VertexCount(); ++i) {
        engine::UiVertex v = builder.GetVertex(i);
        // A mesh without height has no area to colour: every vertex takes the bottom end.
        const float t = height > 0 ? (v.position.y - bottom) / height : 0;
        v.color = CenterColor(bottomColor, topColor, t);
        builder.SetVertex(i, v);
    }
}
