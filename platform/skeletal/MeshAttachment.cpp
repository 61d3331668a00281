/*
 * Maps a mesh's region-relative texture coordinates onto the atlas page. Call it again after
 * Region or RegionUVs changes, as UVs is a stored result.
 */
#include "platform/skeletal/MeshAttachment.h"

namespace engine::skeletal {

void MeshAttachment::UpdateRegion() {
    UVs.clear();
    if (!RegionUVs) return;
    const TextureRegion* region = Region.get();
    const float u = region ? region->u : 0, v = region ? region->v : 0;
    const float width = region ? region->u2 - region->u : 1, height = region ? region->v2 - region->v : 1;
    const std::vector<float>& source = *RegionUVs;
    UVs.resize(source.size());
    for (std::size_t i = 0; i + 1 < source.size(); i += 2) {
        // With u 0.25 and u2 0.75, a source of 0.5 gives 0.25 + 0.5 * 0.5 = 0.5.
        UVs[i] = u + source[i] * width;
        UVs[i + 1] = v + source[i + 1] * height;
    }
    if (source.size() % 2 != 0) UVs.back() = source.back();
}

}  // namespace engine::skeletal
