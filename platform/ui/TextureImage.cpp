/*
 * Draws a single quad over the pixel-adjusted rectangle, with the UV rectangle choosing the part
 * of the texture shown.
 */
#include "platform/ui/TextureImage.h"

#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiRect.h"

namespace engine {

void TextureImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void TextureImage::SetUvRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void TextureImage::SetNativeSize() {
    // Needs no null check, since MainTexture falls back to the white texture.
    const auto t = MainTexture();
    UiRect& rect = GetUiRect();
    rect.SetAnchorMax(rect.AnchorMin());
    // A 256 x 128 texture with a UV rectangle 0.5 wide and 1 high gives 128 x 128.
    rect.SetSizeDelta({t->Width() * uvRect_.width, t->Height() * uvRect_.height});
}

std::shared_ptr<Texture> TextureImage::MainTexture() const {
    if (IsLive(texture_)) return texture_;
    if (const auto m = GetMaterial(); m && IsLive(m->MainTexture())) return m->MainTexture();
    return Texture::White();
}

void TextureImage::PopulateMesh(MeshBuilder& builder) {
    const Rect r = GetPixelAdjustedRect();
    AddImageQuad(builder, r.Min(), r.Max(), ToColor32(GetColor()), uvRect_.Min(), uvRect_.Max());
}

}  // namespace engine
