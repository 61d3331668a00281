/*
 * Fills and searches a skeleton's slot and skin lists with linear scans, so the earliest entry
 * wins when names repeat.
 */
#include "platform/skeletal/SkeletonData.h"

namespace engine::skeletal {

const SlotData& SkeletonData::AddSlot(std::string name) {
    // The size is read before the push, so the first slot gets index 0 and the third gets 2.
    slots_.push_back(SlotData{static_cast<int>(slots_.size()), std::move(name)});
    return slots_.back();
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    for (const SlotData& slot : slots_) {
        if (slot.Name == name) return &slot;
    }
    return nullptr;
}

void SkeletonData::AddSkin(std::shared_ptr<Skin> skin) {
    if (!skin) return;
    // Must come before the push below, which moves from skin and leaves it empty.
    if (!defaultSkin_ && skin->Name() == "default") defaultSkin_ = skin;
    skins_.push_back(std::move(skin));
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : skins_) {
        if (skin->Name() == name) return skin;
    }
    return nullptr;
}

}  // namespace engine::skeletal
