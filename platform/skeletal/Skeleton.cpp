/*
 * Instantiates slots from shared skeleton data and resolves attachments through the skins. Slots
 * keep the order of the data.
 */
#include "platform/skeletal/Skeleton.h"

#include <stdexcept>

namespace engine::skeletal {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("A skeleton needs skeleton data");
    slots_.reserve(data_->Slots().size());
    // Each slot has its own allocation, so pointers from FindSlot do not depend on the vector's
    // storage.
    for (const SlotData& slotData : data_->Slots()) slots_.push_back(std::make_unique<Slot>(slotData));
}

Slot* Skeleton::FindSlot(std::string_view name) const {
    for (const auto& slot : slots_) {
        if (slot->Data().Name == name) return slot.get();
    }
    return nullptr;
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    if (skin_) {
        // A miss in the current skin falls through, so a skin need only hold what differs from the
        // default.
        if (auto attachment = skin_->GetAttachment(slotIndex, name)) return attachment;
    }
    if (auto defaultSkin = data_->DefaultSkin()) return defaultSkin->GetAttachment(slotIndex, name);
    return nullptr;
}

}  // namespace engine::skeletal
