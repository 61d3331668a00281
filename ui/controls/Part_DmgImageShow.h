#pragma once
// Damage number: the digit row with a prefix picture before it, centred on x as a whole.

#include <memory>

#include "platform/core/Handle.h"
#include "platform/ui/SpriteImage.h"
#include "ui/controls/Part_NumImageShow.h"

class Part_DmgImageShow : public Part_NumImageShow {
  public:
    Part_DmgImageShow() = default;
    Part_DmgImageShow(const Part_DmgImageShow& other) = default;
    ENGINE_CLONEABLE(Part_DmgImageShow)

    engine::Handle<engine::SpriteImage> m_Image_PreText;  // the prefix picture

    using Part_NumImageShow::Init;
    // Hides every digit slot and shows the one sprite as the prefix, at its native size,
    // then centres the row.
    void Init(std::shared_ptr<engine::Sprite> one) override;
    // The prefix picture preSp (hidden when null), then the number as the base part draws
    // it, then the row centred.
    void Init(const SpriteList& numSprite, int num, bool isFirst10, std::shared_ptr<engine::Sprite> preSp);
    // Moves every digit slot and the prefix on x by the mean x of those of them that are
    // active, so that the active ones are centred on 0 (y and z stay). Nothing moves when
    // none is active, or when they are already centred.
    void FreshPos();

  protected:
    void OnCloned(const engine::CloneMap& map) override;
};
