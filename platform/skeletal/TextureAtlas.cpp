/*
 * Stores atlas regions in the order they were added and scans their names to find one.
 */
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {

std::shared_ptr<TextureRegion> TextureAtlas::AddRegion(TextureRegion region) {
    // Each region is a separate shared object, so pointers handed out stay good when the vector
    // grows.
    regions_.push_back(std::make_shared<TextureRegion>(std::move(region)));
    return regions_.back();
}

std::shared_ptr<TextureRegion> TextureAtlas::FindRegion(std::string_view name) const {
    for (const auto& region : regions_) {
        if (region->name == name) return region;
    }
    return nullptr;
}

}  // namespace engine::skeletal
