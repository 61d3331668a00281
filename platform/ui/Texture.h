#pragma once
// Texture asset: a named picture of a size in pixels. There is no GPU here, so a texture
// carries only what the UI needs to reason about (its size, for sprite UVs).

#include <memory>
#include <string>

#include "platform/ui/Asset.h"

namespace engine {

class Texture : public Asset {
public:
    Texture(std::string name, int width, int height) : Asset(std::move(name)), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The toolkit's default 1x1 white texture (what a graphic without a texture draws with).
    static const std::shared_ptr<Texture>& White();

private:
    int width_;
    int height_;
};

}  // namespace engine
