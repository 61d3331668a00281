#pragma once
// A named set of attachments, each filed under a slot index and an attachment name.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/skeletal/Attachment.h"

namespace engine::skeletal {

class Skin {
  public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Files `attachment` under (slotIndex, name), replacing an earlier one; none removes it.
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment);

    // The attachment filed under (slotIndex, name), or none.
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, std::string_view name) const;

    std::size_t AttachmentCount() const { return attachments_.size(); }

  private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> attachments_;
};

}  // namespace engine::skeletal
