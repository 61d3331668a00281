#pragma once
// A per-component cache of a skeleton's slots by name, through which gameplay code puts
// attachments into slots by slot and attachment names.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/skeletal/Skeleton.h"

namespace SkeletalEx {

class ICachedSlotSkeleton {
  public:
    virtual ~ICachedSlotSkeleton() = default;
    virtual void SetAttachment(const std::string& slotName, std::string_view attachmentName) = 0;
    virtual void Initialize(std::shared_ptr<engine::skeletal::Skeleton> skeleton) = 0;
};

class CachedSlotSkeleton : public ICachedSlotSkeleton {
  public:
    // Sets the attachment of the slot `slotName`; an empty attachmentName clears the slot.
    // The slot is looked up in the skeleton once and then kept. Errors, raised before anything
    // changes (a slot found on the way stays cached):
    //  - no such slot: std::runtime_error "Slot not found: " + slotName (not cached, so the
    //    next call looks again);
    //  - no attachment of that name for the slot in the current or default skin:
    //    std::runtime_error "Attachment not found: " + attachmentName + ", for slot: " + slotName;
    //  - a slot not cached yet while bound to no skeleton: std::logic_error.
    void SetAttachment(const std::string& slotName, std::string_view attachmentName) override;

    // Binds the cache to `skeleton` (may be none); another skeleton object than the bound one
    // empties the cache. The bound skeleton is held, so a new skeleton can never take its
    // place in memory and pass for it.
    void Initialize(std::shared_ptr<engine::skeletal::Skeleton> skeleton) override;

    // For inspection: the skeleton bound, and how many slots are cached.
    const std::shared_ptr<engine::skeletal::Skeleton>& Skeleton() const { return _skeleton; }
    std::size_t CachedSlotCount() const { return _slots.size(); }

  private:
    // Slots belong to _skeleton, which this cache holds: they live as long as they are cached.
    std::unordered_map<std::string, engine::skeletal::Slot*> _slots;
    std::shared_ptr<engine::skeletal::Skeleton> _skeleton;
};

}  // namespace SkeletalEx
