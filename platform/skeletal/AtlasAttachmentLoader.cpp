/*
 * Looks texture regions up by path across an ordered list of atlases and builds region and mesh
 * attachments around them. Both public factories go through one template, which takes either the
 * single region at the path or the frames of a sequence. Offset and UVs are not computed here;
 * that is left to each attachment's UpdateRegion.
 */
#include "platform/skeletal/AtlasAttachmentLoader.h"

namespace engine::skeletal {

AtlasAttachmentLoader::AtlasAttachmentLoader(std::vector<std::shared_ptr<TextureAtlas>> atlases)
    : atlases_(std::move(atlases)) {}

std::shared_ptr<TextureRegion> AtlasAttachmentLoader::FindRegion(std::string_view path) const {
    for (const auto& atlas : atlases_) {
        if (!atlas) continue;
        // The first atlas with a match wins, so an earlier atlas hides a region of the same path
        // in a later one.
        if (auto region = atlas->FindRegion(path)) return region;
    }
    return nullptr;
}

bool AtlasAttachmentLoader::ResolveSequence(const std::string& path, Sequence& sequence) const {
    std::vector<std::shared_ptr<TextureRegion>> regions;
    for (int i = 0; i < sequence.Count(); ++i) {
        auto region = FindRegion(sequence.GetPath(path, i));
        // Frames gather in a local list, so a missing one leaves the sequence's earlier regions
        // untouched.
        if (!region) return false;
        regions.push_back(std::move(region));
    }
    sequence.Regions() = std::move(regions);
    return true;
}

template <class T>
std::shared_ptr<T> AtlasAttachmentLoader::NewTextured(const std::string& name, const std::string& path,
                                                      const std::shared_ptr<Sequence>& sequence) const {
    auto attachment = std::make_shared<T>(name);
    attachment->Path = path;
    if (!sequence) {
        attachment->Region = FindRegion(path);
        return attachment->Region ? attachment : nullptr;
    }
    // This writes into the caller's shared sequence, while the new attachment's own Sequence
    // member stays none.
    if (!ResolveSequence(path, *sequence)) return nullptr;
    // The setup frame is what the attachment shows until something picks another frame.
    const auto& frames = sequence->Regions();
    if (!frames.empty()) {
        // With 4 frames, a SetupIndex of 4 or -1 falls back to frame 0. A sequence of no frames
        // still yields an attachment, without a region.
        const bool inRange = sequence->SetupIndex >= 0 && sequence->SetupIndex < sequence->Count();
        attachment->Region = frames[inRange ? static_cast<std::size_t>(sequence->SetupIndex) : 0];
    }
    return attachment;
}

std::shared_ptr<RegionAttachment> AtlasAttachmentLoader::NewRegionAttachment(
    Skin&, const std::string& name, const std::string& path, const std::shared_ptr<Sequence>& sequence) {
    return NewTextured<RegionAttachment>(name, path, sequence);
}

std::shared_ptr<MeshAttachment> AtlasAttachmentLoader::NewMeshAttachment(
    Skin&, const std::string& name, const std::string& path, const std::shared_ptr<Sequence>& sequence) {
    return NewTextured<MeshAttachment>(name, path, sequence);
}

}  // namespace engine::skeletal
