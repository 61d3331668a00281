#pragma once
// The shared setup of a skeleton: its slots (name and index, in drawing order) and its skins,
// one of them the default skin. Skeletons are instances made from it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeletal/Skin.h"

namespace engine::skeletal {

struct SlotData {
    int Index = 0;  // position in the skeleton's slot list
    std::string Name;
};

class SkeletonData {
  public:
    // Appends a slot; its index is its position. Returns it.
    const SlotData& AddSlot(std::string name);
    const std::vector<SlotData>& Slots() const { return slots_; }
    // The first slot of that name, or none.
    const SlotData* FindSlot(std::string_view name) const;

    // Adds a skin; a skin named "default" also becomes the default skin when none is set.
    void AddSkin(std::shared_ptr<Skin> skin);
    const std::vector<std::shared_ptr<Skin>>& Skins() const { return skins_; }
    std::shared_ptr<Skin> FindSkin(std::string_view name) const;

    std::shared_ptr<Skin> DefaultSkin() const { return defaultSkin_; }
    void SetDefaultSkin(std::shared_ptr<Skin> skin) { defaultSkin_ = std::move(skin); }

  private:
    std::vector<SlotData> slots_;
    std::vector<std::shared_ptr<Skin>> skins_;
    std::shared_ptr<Skin> defaultSkin_;
};

}  // namespace engine::skeletal
