#pragma once
// A texture atlas of the skeletal runtime: named regions of one or more atlas pages, looked up
// by name. The stand-in keeps no pixels, only each region's place on its page.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeletal {

// One named rectangle of an atlas page: texture coordinates (u, v) to (u2, v2) and its
// size in pixels.
struct TextureRegion {
    std::string name;
    float u = 0, v = 0, u2 = 1, v2 = 1;
    int width = 0, height = 0;
};

class TextureAtlas {
  public:
    // Adds a region; a later region of the same name is shadowed by the earlier one.
    std::shared_ptr<TextureRegion> AddRegion(TextureRegion region);

    // The first region of that name (ordinal comparison), or none.
    std::shared_ptr<TextureRegion> FindRegion(std::string_view name) const;

    const std::vector<std::shared_ptr<TextureRegion>>& Regions() const { return regions_; }

  private:
    std::vector<std::shared_ptr<TextureRegion>> regions_;
};

}  // namespace engine::skeletal
