/*
 * Draws the remaining part of a cool-down on a cover and a counter, keeping the last values so
 * that unlocking can redraw them through Fresh.
 */
#include "ui/controls/CoolTimeBase.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/io/EngineLog.h"

bool CoolTimeBase::Fresh(int cur, int max) {
    if (m_setBlack) return false;
    // Stored as given, before the substitution below; values passed while locked are not stored.
    m_cur = cur;
    m_max = max;
    int shown = cur;
    int maximum = max;
    if (max == 0) {
        // Avoids dividing by zero: 5 over 0 is drawn as 0 over 1 and reported as over.
        shown = 0;
        maximum = 1;
    }
    const bool running = shown > 0;
    if (auto* cover = Required(m_CoolImage, "m_CoolImage")) {
        // Divided as floats, so 3 of 4 fills 0.75 where integers would give 0.
        cover->SetFillAmount(static_cast<float>(shown) / static_cast<float>(maximum));
        cover->Owner().SetActive(running);
    }
    if (auto* counter = Required(m_CoolText, "m_CoolText")) {
        counter->Owner().SetActive(running);
        counter->SetText(std::to_string(shown));
    }
    return shown <= 0;
}

void CoolTimeBase::SetBlack(bool setBlack) {
    m_setBlack = setBlack;
    if (!setBlack) {
        // Works only because the flag is already cleared; Fresh returns early while it is set.
        Fresh(m_cur, m_max);
        return;
    }
    if (auto* cover = Required(m_CoolImage, "m_CoolImage")) {
        cover->SetFillAmount(1);
        cover->Owner().SetActive(true);
    }
    if (auto* counter = Required(m_CoolText, "m_CoolText")) counter->Owner().SetActive(false);
}

void CoolTimeBase::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    m_CoolImage = map.Remap(m_CoolImage);
    m_CoolText = map.Remap(m_CoolText);
}

void CoolTimeBase::LogMissing(const char* field) const {
    engine::EngineLog::Error(engine::ObjectText(this) + ": " + field + " is not set");
}
