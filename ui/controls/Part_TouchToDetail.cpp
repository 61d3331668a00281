/*
 * Two string messages registered on creation lead to the press handlers, which log and then call
 * ShowDetail. The stored text is read only at the moment of showing, so a text set while the popup
 * is open appears at the next press.
 */
#include "ui/controls/Part_TouchToDetail.h"

#include "foundation/TDebug.h"
#include "platform/core/SceneObject.h"

void Part_TouchToDetail::OnCreate() {
    Behaviour::OnCreate();
    RegisterMessage("BtnEvt_PressDown", [this](const std::string&) {
        // The message brings no pointer data, so the handler gets a default event, which it
        // ignores.
        engine::InputEvent event;
        BtnEvt_PressDown(event);
    });
    RegisterMessage("BtnEvt_PressUp", [this](const std::string&) { BtnEvt_PressUp(); });
}

void Part_TouchToDetail::BtnEvt_PressDown(engine::InputEvent& baseEvent) {
    (void)baseEvent;
    TDebug::Log(engine::Value("按压开始"));
    ShowDetail(true);
}

void Part_TouchToDetail::BtnEvt_PressUp() {
    TDebug::Log(engine::Value("按压结束"));
    ShowDetail(false);
}

void Part_TouchToDetail::ShowDetail(bool isTrue) {
    if (auto* root = m_DetailRoot.Get()) root->Owner().SetActive(isTrue);
    if (!isTrue) return;
    if (auto* label = m_AnchorText.Get()) label->SetText(m_showString);
    if (auto* label = m_DetailText.Get()) label->SetText(m_showString);
}

void Part_TouchToDetail::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    m_DetailRoot = map.Remap(m_DetailRoot);
    m_AnchorText = map.Remap(m_AnchorText);
    m_DetailText = map.Remap(m_DetailText);
    m_trigger = map.Remap(m_trigger);
}
