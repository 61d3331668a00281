#pragma once
// An attachment loader that gives region and mesh attachments their texture regions, found by
// path in a list of atlases. When a region (or any frame region of a sequence) is not in any
// of the atlases it returns none: a textured attachment without its texture is of no use.
// With a sequence, the attachment's region is the frame at the sequence's setup index.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeletal/AttachmentLoader.h"
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {

class AtlasAttachmentLoader : public AttachmentLoader {
  public:
    // Atlases are searched in this order; none entries are passed over.
    explicit AtlasAttachmentLoader(std::vector<std::shared_ptr<TextureAtlas>> atlases);

    std::shared_ptr<RegionAttachment> NewRegionAttachment(Skin& skin, const std::string& name,
                                                          const std::string& path,
                                                          const std::shared_ptr<Sequence>& sequence) override;
    std::shared_ptr<MeshAttachment> NewMeshAttachment(Skin& skin, const std::string& name,
                                                      const std::string& path,
                                                      const std::shared_ptr<Sequence>& sequence) override;

    const std::vector<std::shared_ptr<TextureAtlas>>& Atlases() const { return atlases_; }

  private:
    std::shared_ptr<TextureRegion> FindRegion(std::string_view path) const;
    // Fills every frame region of `sequence`; false when one is missing.
    bool ResolveSequence(const std::string& path, Sequence& sequence) const;
    template <class T>
    std::shared_ptr<T> NewTextured(const std::string& name, const std::string& path,
                                   const std::shared_ptr<Sequence>& sequence) const;

    std::vector<std::shared_ptr<TextureAtlas>> atlases_;
};

}  // namespace engine::skeletal
