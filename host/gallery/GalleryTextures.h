#pragma once
// Procedural textures with texels for gallery cases, so that pictures show how UVs land:
// solid colours, quadrants, a nine-slice frame with coloured borders, a UV grid, and
// sprites over them.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiVertex.h"

namespace host {

class GalleryTextures {
  public:
    // Colours the textures use (probes compare against them).
    static constexpr engine::Color32 kRed{230, 40, 40, 255};
    static constexpr engine::Color32 kGreen{40, 200, 70, 255};
    static constexpr engine::Color32 kBlue{50, 90, 230, 255};
    static constexpr engine::Color32 kYellow{240, 210, 40, 255};
    static constexpr engine::Color32 kWhite{255, 255, 255, 255};
    static constexpr engine::Color32 kGrey{128, 128, 128, 255};

    static std::shared_ptr<engine::Texture> Solid(engine::Color32 color);
    // 2 x 2 texels: top-left, top-right, bottom-left, bottom-right.
    static std::shared_ptr<engine::Texture> Quadrants(engine::Color32 topLeft, engine::Color32 topRight,
                                                      engine::Color32 bottomLeft,
                                                      engine::Color32 bottomRight);
    // size x size texels framed by `border` texels: left kRed, right kBlue, top kGreen,
    // bottom kYellow, corners kWhite, centre kGrey.
    static std::shared_ptr<engine::Texture> NineSlice(int size = 32, int border = 8);
    // size x size texels: red grows with u, green with v, with a dark line every size/8 texels.
    static std::shared_ptr<engine::Texture> UvGrid(int size = 64);
    // A texture of a size but without texels (the rasteriser draws a checkerboard).
    static std::shared_ptr<engine::Texture> Untextured(int width, int height);

    // The whole texture as a sprite; border (left, bottom, right, top) in texels.
    static std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture> texture,
                                                    engine::Vector4 border = {});
};

}  // namespace host
