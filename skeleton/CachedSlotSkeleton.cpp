/*
 * Puts attachments into slots by name, keeping each slot pointer found so that later calls skip
 * the search. The pointers are valid only for the bound skeleton, which Initialize sets.
 */
#include "skeleton/CachedSlotSkeleton.h"

#include <stdexcept>

namespace SkeletalEx {

void CachedSlotSkeleton::Initialize(std::shared_ptr<engine::skeletal::Skeleton> skeleton) {
    // The cached pointers lead into the old skeleton, so they go before it is released.
    if (skeleton != _skeleton) _slots.clear();
    _skeleton = std::move(skeleton);
}

void CachedSlotSkeleton::SetAttachment(const std::string& slotName, std::string_view attachmentName) {
    engine::skeletal::Slot* slot = nullptr;
    if (auto it = _slots.find(slotName); it != _slots.end()) {
        slot = it->second;
    } else {
        if (!_skeleton) throw std::logic_error("No skeleton to find slot in: " + slotName);
        slot = _skeleton->FindSlot(slotName);
        if (slot == nullptr) throw std::runtime_error("Slot not found: " + slotName);
        _slots.emplace(slotName, slot);
    }

    std::shared_ptr<engine::skeletal::Attachment> attachment;
    // The attachment is resolved before the slot is touched, so a failed lookup leaves the slot as
    // it was.
    if (!attachmentName.empty()) {
        if (_skeleton) attachment = _skeleton->GetAttachment(slot->Data().Index, attachmentName);
        if (!attachment) {
            throw std::runtime_error("Attachment not found: " + std::string(attachmentName) +
                                     ", for slot: " + slotName);
        }
    }
    slot->SetAttachment(std::move(attachment));
}

}  // namespace SkeletalEx
