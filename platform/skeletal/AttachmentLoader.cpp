/*
 * Supplies the default factories for the untextured kinds, plus a loader that needs no atlas. Each
 * call allocates a fresh attachment that carries just its name, and its path for region and mesh;
 * geometry is for the caller to fill in. The skin argument is ignored throughout.
 */
#include "platform/skeletal/AttachmentLoader.h"

namespace engine::skeletal {

std::shared_ptr<BoundingBoxAttachment> AttachmentLoader::NewBoundingBoxAttachment(Skin&,
                                                                                  const std::string& name) {
    return std::make_shared<BoundingBoxAttachment>(name);
}

std::shared_ptr<PathAttachment> AttachmentLoader::NewPathAttachment(Skin&, const std::string& name) {
    return std::make_shared<PathAttachment>(name);
}

std::shared_ptr<PointAttachment> AttachmentLoader::NewPointAttachment(Skin&, const std::string& name) {
    return std::make_shared<PointAttachment>(name);
}

std::shared_ptr<ClippingAttachment> AttachmentLoader::NewClippingAttachment(Skin&, const std::string& name) {
    return std::make_shared<ClippingAttachment>(name);
}

// Never returns none, unlike a loader that must find a texture. The path is kept so the region can
// still be looked up later, and with Region none UpdateRegion maps to the full 0..1 range.
std::shared_ptr<RegionAttachment> NoRegionAttachmentLoader::NewRegionAttachment(
    Skin&, const std::string& name, const std::string& path, const std::shared_ptr<Sequence>&) {
    auto attachment = std::make_shared<RegionAttachment>(name);
    attachment->Path = path;
    return attachment;
}

std::shared_ptr<MeshAttachment> NoRegionAttachmentLoader::NewMeshAttachment(
    Skin&, const std::string& name, const std::string& path, const std::shared_ptr<Sequence>&) {
    auto attachment = std::make_shared<MeshAttachment>(name);
    attachment->Path = path;
    return attachment;
}

}  // namespace engine::skeletal
