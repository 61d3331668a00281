/*
 * Doubles the triangle stream of a mesh so that a shifted, tinted shadow precedes the original.
 * The setters only store a value and mark the graphic dirty when it differs; ModifyMesh applies
 * the stored values.
 */
#include "platform/ui/ShadowEffect.h"

namespace engine {

void ShadowEffect::SetEffectColor(Color color) {
    if (color == effectColor_) return;
    effectColor_ = color;
    SetGraphicDirty();
}

void ShadowEffect::SetEffectDistance(Vector2 distance) {
    if (distance == effectDistance_) return;
    effectDistance_ = distance;
    SetGraphicDirty();
}

void ShadowEffect::SetUseGraphicAlpha(bool value) {
    if (value == useGraphicAlpha_) return;
    useGraphicAlpha_ = value;
    SetGraphicDirty();
}

void ShadowEffect::ApplyShadow(std::vector<UiVertex>& stream, Color32 color, std::size_t start, std::size_t end,
                               float x, float y) const {
    if (end > stream.size()) end = stream.size();
    // The inner test keeps an empty or reversed range from wrapping the unsigned subtraction.
    stream.reserve(stream.size() + (end > start ? end - start : 0));
    for (std::size_t i = start; i < end; ++i) {
        UiVertex v = stream[i];
        stream.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = color;
        // stream[i] still holds the original alpha, as it is overwritten last. The product is an
        // int: 128 * 128 / 255 gives 64.
        if (useGraphicAlpha_) c.a = static_cast<std::uint8_t>(c.a * stream[i].color.a / 255);
        v.color = c;
        stream[i] = v;
    }
}

void ShadowEffect::ModifyMesh(MeshBuilder& builder) {
    std::vector<UiVertex> stream = builder.GetTriangleStream();
    ApplyShadow(stream, ToColor32(effectColor_), 0, stream.size(), effectDistance_.x, effectDistance_.y);
    builder.SetTriangleStream(stream);
}

}  // namespace engine
