#pragma once
// Image that draws a whole texture (or a UV rectangle of it) without a sprite: backgrounds,
// pictures made at run time.

#include <memory>

#include "platform/ui/Graphic.h"

namespace engine {

class TextureImage : public Graphic {
public:
    TextureImage() = default;
    TextureImage(const TextureImage&) = default;
    ENGINE_CLONEABLE(TextureImage)

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Marks the material dirty on a change.
    void SetTexture(std::shared_ptr<Texture> texture);
    // The part of the texture drawn, in UVs; the whole texture by default.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);
    // Sizes the rectangle to the texture's pixels within the UV rectangle.
    void SetNativeSize();

    // The texture when live, else the material's main texture, else the default white.
    std::shared_ptr<Texture> MainTexture() const override;

protected:
    void PopulateMesh(MeshBuilder& builder) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
