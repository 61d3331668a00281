#pragma once
// A textured mesh attachment: vertices (plain or weighted) with texture coordinates given
// relative to its region, triangles, an optional hull and edges, a tint and an optional image
// sequence.

#include <memory>
#include <string>
#include <vector>

#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/Sequence.h"
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {

class MeshAttachment : public VertexAttachment {
  public:
    using VertexAttachment::VertexAttachment;

    std::string Path;
    float R = 1, G = 1, B = 1, A = 1;
    float Width = 0, Height = 0;
    std::shared_ptr<skeletal::Sequence> Sequence;
    std::shared_ptr<TextureRegion> Region;  // none when the loader resolved no region

    std::vector<int> Triangles;
    SharedFloats RegionUVs;  // u, v per vertex in 0..1 of the region
    int HullLength = 0;      // floats of the vertices on the hull (2 per vertex)
    std::vector<int> Edges;

    // Derived by UpdateRegion: RegionUVs mapped into the region's place on its page.
    std::vector<float> UVs;

    // Recomputes UVs from RegionUVs and the region. Without a region the UVs equal RegionUVs.
    void UpdateRegion();
};

}  // namespace engine::skeletal
