#pragma once
// A textured rectangle attachment: placement relative to its bone, size, tint, the texture
// region it shows (or an image sequence of regions) and the corner geometry derived from them.

#include <array>
#include <memory>
#include <string>

#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/Sequence.h"
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {

class RegionAttachment : public Attachment {
  public:
    using Attachment::Attachment;

    std::string Path;
    float X = 0, Y = 0, ScaleX = 1, ScaleY = 1, Rotation = 0;
    float Width = 0, Height = 0;
    float R = 1, G = 1, B = 1, A = 1;
    std::shared_ptr<skeletal::Sequence> Sequence;
    std::shared_ptr<TextureRegion> Region;  // none when the loader resolved no region

    // Derived by UpdateRegion: the four corners (bottom-left, top-left, top-right,
    // bottom-right) as x, y pairs relative to the bone, and their texture coordinates.
    std::array<float, 8> Offset{};
    std::array<float, 8> UVs{};

    // Recomputes Offset and UVs from the placement, the size and the region. Without a region
    // the UVs span the whole texture.
    void UpdateRegion();
};

}  // namespace engine::skeletal
