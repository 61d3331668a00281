#pragma once
// Makes the attachments that skeleton data or code asks for. Every factory may return none
// (for example when a texture region cannot be found); the caller decides what that means.

#include <memory>
#include <string>

#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/MeshAttachment.h"
#include "platform/skeletal/RegionAttachment.h"
#include "platform/skeletal/Sequence.h"
#include "platform/skeletal/Skin.h"

namespace engine::skeletal {

class AttachmentLoader {
  public:
    virtual ~AttachmentLoader() = default;

    // `sequence` may be none. The skin is the one the attachment is meant for; loaders do not
    // add the attachment to it.
    virtual std::shared_ptr<RegionAttachment> NewRegionAttachment(
        Skin& skin, const std::string& name, const std::string& path,
        const std::shared_ptr<Sequence>& sequence) = 0;
    virtual std::shared_ptr<MeshAttachment> NewMeshAttachment(Skin& skin, const std::string& name,
                                                              const std::string& path,
                                                              const std::shared_ptr<Sequence>& sequence) = 0;
    // The kinds without texture: by default a new attachment of that name.
    virtual std::shared_ptr<BoundingBoxAttachment> NewBoundingBoxAttachment(Skin& skin,
                                                                            const std::string& name);
    virtual std::shared_ptr<PathAttachment> NewPathAttachment(Skin& skin, const std::string& name);
    virtual std::shared_ptr<PointAttachment> NewPointAttachment(Skin& skin, const std::string& name);
    virtual std::shared_ptr<ClippingAttachment> NewClippingAttachment(Skin& skin, const std::string& name);
};

// Makes every kind without texture regions: region and mesh attachments get no region, and
// their sequences are left unresolved.
class NoRegionAttachmentLoader : public AttachmentLoader {
  public:
    std::shared_ptr<RegionAttachment> NewRegionAttachment(Skin& skin, const std::string& name,
                                                          const std::string& path,
                                                          const std::shared_ptr<Sequence>& sequence) override;
    std::shared_ptr<MeshAttachment> NewMeshAttachment(Skin& skin, const std::string& name,
                                                      const std::string& path,
                                                      const std::shared_ptr<Sequence>& sequence) override;
};

}  // namespace engine::skeletal
