#pragma once
// A stored texture-atlas asset of the skeletal runtime: hands out its atlas, loading it on
// the first request. The stand-in keeps no textures, so the atlas with and without its
// texture pages is the same object.

#include <memory>

#include "platform/core/Object.h"
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {

class AtlasAsset : public Object {
  public:
    explicit AtlasAsset(std::string name = {}, std::shared_ptr<TextureAtlas> atlas = nullptr)
        : Object(std::move(name)), atlas_(std::move(atlas)) {}

    // The atlas, or none when the asset has none (its data failed to load). With
    // `onlyMetadata` the texture pages would not be loaded.
    std::shared_ptr<TextureAtlas> GetAtlas(bool onlyMetadata = false) const {
        (void)onlyMetadata;
        return atlas_;
    }
    void SetAtlas(std::shared_ptr<TextureAtlas> atlas) { atlas_ = std::move(atlas); }

  private:
    std::shared_ptr<TextureAtlas> atlas_;
};

}  // namespace engine::skeletal
