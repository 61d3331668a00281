/*
 * Turns an int into a row of digit sprites, or shows one sprite alone in the first slot. The
 * drawing is a static function that works only on the lists it is given; the number form of Init
 * adds the showing and hiding of the part's own object. A draw switches every slot on, fills
 * prefix and digits from the left, then switches off what is left over.
 */
#include "ui/controls/Part_NumImageShow.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "foundation/TDebug.h"
#include "platform/core/SceneObject.h"

void Part_NumImageShow::Init(std::shared_ptr<engine::Sprite> one) {
    if (m_ImageNumList.empty()) {
        TDebug::LogError(engine::Value(engine::ObjectText(this) + ": m_ImageNumList is empty"));
        return;
    }
    for (const auto& slot : m_ImageNumList) SetSlotActive(slot, false);
    SetSlotActive(m_ImageNumList.front(), true);
    ShowSprite(m_ImageNumList.front(), std::move(one));
}

void Part_NumImageShow::Init(const SpriteList& numSprite, int num, bool isFirst10) {
    if (num < 0) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    SetNumToSpriteList(num, &m_ImageNumList, &numSprite, isFirst10);
}

void Part_NumImageShow::SetNumToSpriteList(int numValue, const ImageList* numImageList,
                                           const SpriteList* numSpriteList, bool isFirstIs10) {
    if (!numSpriteList || !numImageList) {
        TDebug::LogError(engine::Value("numSpriteList == null || numImageList == null"));
        return;
    }
    const ImageList& images = *numImageList;
    const SpriteList& sprites = *numSpriteList;
    // The prefix takes slot 0 only if an eleventh sprite exists; otherwise the digits start there
    // even when isFirst10 was asked for.
    const std::size_t first = isFirstIs10 && sprites.size() > 10 ? 1 : 0;
    // Tested before any slot is touched. Past this point there is at least one sprite, so last
    // cannot wrap below 0, and at least one free slot, so a single digit fits.
    if (sprites.empty() || images.size() <= first) {
        TDebug::LogError(engine::Value(sprites.empty()
                                           ? "SetNumToSpriteList: the sprite list is empty"
                                           : "SetNumToSpriteList: no image slot is free for the number"));
        return;
    }

    for (const auto& slot : images) SetSlotActive(slot, true);
    if (first == 1) ShowSprite(images[0], sprites[10]);

    // Clamp to what the free slots can show (ten slots cover every int).
    const std::size_t freeSlots = images.size() - first;
    std::int64_t value = numValue;
    if (freeSlots < 10) {
        // Three slots with a prefix leave two free: largest becomes 100, and 250 is drawn as 99.
        std::int64_t largest = 1;
        for (std::size_t i = 0; i < freeSlots; ++i) largest *= 10;
        value = std::min(value, largest - 1);
    }

    // Digits, most significant first; a negative value shows the digit 0.
    std::vector<int> digits;
    // The division loop yields no digit at all for 0, hence the separate branch.
    if (value <= 0) {
        digits.push_back(0);
    } else {
        // 305 comes out as 5, 0, 3 and is then reversed to 3, 0, 5.
        for (; value > 0; value /= 10) digits.push_back(static_cast<int>(value % 10));
        std::reverse(digits.begin(), digits.end());
    }
    const std::size_t last = sprites.size() - 1;
    for (std::size_t i = 0; i < digits.size(); ++i)
        ShowSprite(images[first + i], sprites[std::min(static_cast<std::size_t>(digits[i]), last)]);
    // With a prefix and two digits in a row of five, this hides slots 3 and 4.
    for (std::size_t i = first + digits.size(); i < images.size(); ++i) SetSlotActive(images[i], false);
}

void Part_NumImageShow::SetSlotActive(const engine::Handle<engine::SpriteImage>& slot, bool active) {
    if (auto* image = slot.Get()) image->Owner().SetActive(active);
}

void Part_NumImageShow::ShowSprite(const engine::Handle<engine::SpriteImage>& slot,
                                   std::shared_ptr<engine::Sprite> sprite) {
    auto* image = slot.Get();
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

void Part_NumImageShow::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    for (auto& slot : m_ImageNumList) slot = map.Remap(slot);
}
