#pragma once
// Texture asset: a named picture of a size in pixels. There is no GPU here: a texture
// carries its size (for sprite UVs) and, optionally, its texels, for tools that draw the
// UI's meshes into pictures.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Asset.h"
#include "platform/ui/UiVertex.h"

namespace engine {

class Texture : public Asset {
  public:
    Texture(std::string name, int width, int height)
        : Asset(std::move(name)), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Optional texel data: Width() * Height() colours, row by row from the top row (as
    // picture files store them; UV v = 0 is the bottom row). Empty when the texture has
    // only its size. A list of another length is a programmer mistake: std::invalid_argument.
    void SetTexels(std::vector<Color32> texels);
    const std::vector<Color32>& Texels() const { return texels_; }
    bool HasTexels() const { return !texels_.empty(); }

    // The toolkit's default 1x1 white texture (what a graphic without a texture draws with);
    // it carries its one white texel.
    static const std::shared_ptr<Texture>& White();

  private:
    int width_;
    int height_;
    std::vector<Color32> texels_;
};

}  // namespace engine
