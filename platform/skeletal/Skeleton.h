#pragma once
// A skeleton instance made from skeleton data: its slots, each showing at most one attachment,
// and its current skin. Attachments are looked up in the current skin, then in the data's
// default skin.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/Skin.h"

namespace engine::skeletal {

class Slot {
  public:
    explicit Slot(SlotData data) : data_(std::move(data)) {}

    const SlotData& Data() const { return data_; }

    const std::shared_ptr<Attachment>& GetAttachment() const { return attachment_; }
    // None clears the slot.
    void SetAttachment(std::shared_ptr<Attachment> attachment) { attachment_ = std::move(attachment); }

  private:
    SlotData data_;
    std::shared_ptr<Attachment> attachment_;
};

class Skeleton {
  public:
    // `data` must not be none (std::invalid_argument). The slots are copied from it, all empty.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // Slots live as long as the skeleton; a returned pointer is valid while it lives.
    const std::vector<std::unique_ptr<Slot>>& Slots() const { return slots_; }
    // The first slot of that name, or none.
    Slot* FindSlot(std::string_view name) const;

    const std::shared_ptr<Skin>& GetSkin() const { return skin_; }
    void SetSkin(std::shared_ptr<Skin> skin) { skin_ = std::move(skin); }

    // The attachment under (slotIndex, name) in the current skin, else in the default skin,
    // else none.
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, std::string_view name) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::shared_ptr<Skin> skin_;
};

}  // namespace engine::skeletal
