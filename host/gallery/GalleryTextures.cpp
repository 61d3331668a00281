/*
 * Makes small textures in memory whose colours tell which part of a texture a picture shows, and
 * wraps textures in sprites. Texels go in row by row with the top row first, which is why UvGrid
 * has to flip the row to get v. The patterned makers fill a whole size x size vector and then move
 * it into the texture.
 */
#include "host/gallery/GalleryTextures.h"

#include <vector>

namespace host {

using engine::Color32;
using engine::Texture;

std::shared_ptr<Texture> GalleryTextures::Solid(Color32 color) {
    auto t = std::make_shared<Texture>("Solid", 1, 1);
    t->SetTexels({color});
    return t;
}

std::shared_ptr<Texture> GalleryTextures::Quadrants(Color32 topLeft, Color32 topRight, Color32 bottomLeft,
                                                    Color32 bottomRight) {
    auto t = std::make_shared<Texture>("Quadrants", 2, 2);
    t->SetTexels({topLeft, topRight, bottomLeft, bottomRight});
    return t;
}

std::shared_ptr<Texture> GalleryTextures::NineSlice(int size, int border) {
    auto t = std::make_shared<Texture>("NineSlice", size, size);
    std::vector<Color32> texels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            // With size 32 and border 8, columns 0 to 7 are left and 24 to 31 right, leaving a 16
            // x 16 grey centre.
            const bool left = col < border, right = col >= size - border;
            const bool top = row < border, bottom = row >= size - border;
            Color32 c = kGrey;
            // Corners are tested first, since a corner texel also lies on a side and would
            // otherwise take that side's colour.
            if ((left || right) && (top || bottom))
                c = kWhite;
            else if (left)
                c = kRed;
            else if (right)
                c = kBlue;
            else if (top)
                c = kGreen;
            else if (bottom)
                c = kYellow;
            texels[static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                   static_cast<std::size_t>(col)] = c;
        }
    }
    t->SetTexels(std::move(texels));
    return t;
}

std::shared_ptr<Texture> GalleryTextures::UvGrid(int size) {
    auto t = std::make_shared<Texture>("UvGrid", size, size);
    std::vector<Color32> texels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // Below 8 the step is 1, which keeps the modulo from dividing by zero but turns the whole
    // texture dark.
    const int line = size >= 8 ? size / 8 : 1;
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const int v = size - 1 - row;  // v grows upwards
            Color32 c{static_cast<std::uint8_t>(col * 255 / (size > 1 ? size - 1 : 1)),
                      static_cast<std::uint8_t>(v * 255 / (size > 1 ? size - 1 : 1)), 64, 255};
            // With size 64 the lines fall on columns 0, 8 to 56 and, counted from the bottom, on
            // the same values of v.
            if (col % line == 0 || v % line == 0) c = {20, 20, 20, 255};
            texels[static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                   static_cast<std::size_t>(col)] = c;
        }
    }
    t->SetTexels(std::move(texels));
    return t;
}

std::shared_ptr<Texture> GalleryTextures::Untextured(int width, int height) {
    return std::make_shared<Texture>("Untextured", width, height);
}

std::shared_ptr<engine::Sprite> GalleryTextures::SpriteOf(std::shared_ptr<Texture> texture,
                                                          engine::Vector4 border) {
    engine::Sprite::Settings settings;
    settings.border = border;
    // The name is copied out before the call, because the move could otherwise empty texture
    // first. The texture must not be null.
    const std::string name = texture->Name();
    return std::make_shared<engine::Sprite>(name, std::move(texture), settings);
}

}  // namespace host
