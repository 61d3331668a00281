/*
 * Shows a prefix picture, alone or with a number, and recentres the visible row. Both Init forms
 * set up the slots first and call FreshPos last, because it reads which slots are active and where
 * they stand.
 */
#include "ui/controls/Part_DmgImageShow.h"

#include <cmath>
#include <vector>

#include "foundation/TDebug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// A mean closer to 0 than this is rounding left by an earlier centring: nothing moves.
constexpr double kCentred = 1.0 / 1024;

}  // namespace

void Part_DmgImageShow::Init(std::shared_ptr<engine::Sprite> one) {
    for (const auto& slot : m_ImageNumList) SetSlotActive(slot, false);
    if (!m_Image_PreText) {
        TDebug::LogError(engine::Value(engine::ObjectText(this) + ": m_Image_PreText is not set"));
    } else {
        SetSlotActive(m_Image_PreText, true);
        ShowSprite(m_Image_PreText, std::move(one));
    }
    FreshPos();
}

void Part_DmgImageShow::Init(const SpriteList& numSprite, int num, bool isFirst10,
                             std::shared_ptr<engine::Sprite> preSp) {
    if (!preSp)
        SetSlotActive(m_Image_PreText, false);
    else
        Init(std::move(preSp));
    // Has to come after the prefix step: the one-sprite Init hides every digit slot, and this call
    // switches on those the number needs.
    Part_NumImageShow::Init(numSprite, num, isFirst10);
    FreshPos();
}

void Part_DmgImageShow::FreshPos() {
    std::vector<engine::Transform*> all;
    for (const auto& slot : m_ImageNumList)
        if (auto* image = slot.Get()) all.push_back(&image->Transform());
    if (auto* prefix = m_Image_PreText.Get()) all.push_back(&prefix->Transform());

    double sum = 0;
    int active = 0;
    for (engine::Transform* t : all) {
        if (!t->Owner().ActiveSelf()) continue;
        sum += t->LocalPosition().x;
        ++active;
    }
    if (active == 0) return;
    const double mean = sum / active;
    if (std::abs(mean) < kCentred) return;
    // Inactive slots move too, so the spacing of the row survives for a longer number later. With
    // slots at 0, 40 and 80 and the last one inactive, the mean is 20 and they end at -20, 20 and
    // 60.
    for (engine::Transform* t : all) {
        engine::Vector3 p = t->LocalPosition();
        p.x = static_cast<float>(p.x - mean);
        t->SetLocalPosition(p);
    }
}

void Part_DmgImageShow::OnCloned(const engine::CloneMap& map) {
    Part_NumImageShow::OnCloned(map);
    m_Image_PreText = map.Remap(m_Image_PreText);
}
