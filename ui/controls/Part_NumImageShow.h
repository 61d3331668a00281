#pragma once
// A number drawn with digit sprites in a row of image slots, left to right. The sprite list
// holds the digits 0 to 9 at indices 0 to 9 and may hold a prefix sprite (a sign) at 10.
// A number with more digits than the free slots can show is clamped to the largest one they
// can show (9, 99, 999, ...); slots after the last digit are hidden.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteImage.h"

class Part_NumImageShow : public engine::Behaviour {
  public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
    using ImageList = std::vector<engine::Handle<engine::SpriteImage>>;

    Part_NumImageShow() = default;
    Part_NumImageShow(const Part_NumImageShow& other) = default;
    ENGINE_CLONEABLE(Part_NumImageShow)

    ImageList m_ImageNumList;  // one image per digit slot, left to right

    // Hides every slot and shows the one sprite in the first, at its native size. An empty
    // slot list is logged and nothing changes.
    virtual void Init(std::shared_ptr<engine::Sprite> one);
    // A negative number hides this part's object; otherwise shows it and draws the number
    // (with the prefix sprite in the first slot when isFirst10 and the list has one).
    virtual void Init(const SpriteList& numSprite, int num, bool isFirst10);

    // Draws numValue into the slots (see the class comment). An absent list is logged and
    // nothing changes; so are an empty sprite list and a row without a free slot for the
    // number. Each slot gets its sprite's native size; a digit beyond the sprite list shows
    // the list's last sprite. A negative value shows the digit 0.
    static void SetNumToSpriteList(int numValue, const ImageList* numImageList,
                                   const SpriteList* numSpriteList, bool isFirstIs10);

  protected:
    void OnCloned(const engine::CloneMap& map) override;
    // Activates or deactivates a slot's object; an unset slot is skipped.
    static void SetSlotActive(const engine::Handle<engine::SpriteImage>& slot, bool active);
    // Puts the sprite into the slot at its native size; an unset slot is skipped.
    static void ShowSprite(const engine::Handle<engine::SpriteImage>& slot,
                           std::shared_ptr<engine::Sprite> sprite);
};
