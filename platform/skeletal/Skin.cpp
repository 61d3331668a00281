/*
 * Keeps a skin's attachments in an ordered map keyed by slot index and name; a null attachment is
 * never stored, it erases the entry.
 */
#include "platform/skeletal/Skin.h"

namespace engine::skeletal {

void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
    if (!attachment) {
        attachments_.erase(std::pair<int, std::string>(slotIndex, name));
        return;
    }
    attachments_[{slotIndex, name}] = std::move(attachment);
}

std::shared_ptr<Attachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
    // The map's key owns its string, so a lookup has to build one from the view.
    auto it = attachments_.find(std::pair<int, std::string>(slotIndex, std::string(name)));
    return it == attachments_.end() ? nullptr : it->second;
}

}  // namespace engine::skeletal
