#pragma once
// Sprite asset: a rectangle of a texture with a pixels-per-unit scale, a nine-slice border
// and the transparent padding an atlas packer trimmed away. Vectors of four edges are in
// the order left, bottom, right, top; UV rectangles are (uMin, vMin, uMax, vMax).

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Asset.h"
#include "platform/ui/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    struct Settings {
        Rect rect;                      // pixels of the texture; empty means the whole texture
        Vector2 pivot{0.5f, 0.5f};      // normalized within rect
        float pixelsPerUnit = 100;
        Vector4 border;                 // left, bottom, right, top, in pixels
        Vector4 padding;                // left, bottom, right, top, in pixels
    };

    // A texture may be null (a sprite without pixels: UVs are 0).
    Sprite(std::string name, std::shared_ptr<Texture> texture, Settings settings);
    // The whole texture, default settings.
    Sprite(std::string name, std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& GetRect() const { return settings_.rect; }
    Vector2 Pivot() const { return settings_.pivot; }
    float PixelsPerUnit() const { return settings_.pixelsPerUnit; }
    Vector4 Border() const { return settings_.border; }
    Vector4 Padding() const { return settings_.padding; }
    bool HasBorder() const;

    // The rectangle's UVs in its texture; all 0 without a texture.
    Vector4 OuterUV() const;
    // The UVs of the part inside the border.
    Vector4 InnerUV() const;

private:
    std::shared_ptr<Texture> texture_;
    Settings settings_;
};

}  // namespace engine
