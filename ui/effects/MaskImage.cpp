/*
 * Rescales uv0 from the sprite's outer UV rectangle to the 0 to 1 range and stores it in uv1,
 * using the image handle taken at creation.
 */
#include "ui/effects/MaskImage.h"

#include "platform/core/SceneObject.h"

void MaskImage::OnCreate() { image = engine::MakeHandle(Owner().GetComponent<engine::SpriteImage>()); }

void MaskImage::ModifyMesh(engine::MeshBuilder& builder) {
    if (!IsActiveAndEnabled()) return;
    engine::Vector4 outer;  // uMin, vMin, uMax, vMax
    if (const engine::SpriteImage* shown = image.Get())
        if (const std::shared_ptr<engine::Sprite> sprite = shown->ActiveSprite()) outer = sprite->OuterUV();
    const float width = outer.z - outer.x;
    const float height = outer.w - outer.y;
    // Both sizes are divisors below.
    if (width == 0 || height == 0) return;
    for (std::size_t i = 0; i < builder.VertexCount(); ++i) {
        engine::UiVertex v = builder.GetVertex(i);
        // With u running from 0.25 to 0.75, a vertex at 0.375 gets 0.125 / 0.5 = 0.25.
        v.uv1.x = (v.uv0.x - outer.x) / width;
        v.uv1.y = (v.uv0.y - outer.y) / height;
        builder.SetVertex(i, v);
    }
}
