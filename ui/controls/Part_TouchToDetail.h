#pragma once
// Press-and-hold detail: while the pointer is held down on the part, a popup shows a text.
// The template binds the two press handlers to the pointer-down and pointer-up entries of
// an event trigger, as template listeners sending the messages "BtnEvt_PressDown" and
// "BtnEvt_PressUp" to this part's object (code can add them as listeners instead).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTrigger.h"

class Part_TouchToDetail : public engine::Behaviour {
  public:
    Part_TouchToDetail() = default;
    Part_TouchToDetail(const Part_TouchToDetail& other) = default;
    ENGINE_CLONEABLE(Part_TouchToDetail)

    engine::Handle<engine::Transform> m_DetailRoot;  // the popup
    engine::Handle<engine::TextLabel> m_AnchorText;
    engine::Handle<engine::TextLabel> m_DetailText;
    engine::Handle<engine::UiTrigger> m_trigger;  // held for the template
    std::string m_showString;

    // Log the press or release at the plain level and show or hide the popup.
    void BtnEvt_PressDown(engine::InputEvent& baseEvent);
    void BtnEvt_PressUp();
    void SetShowText(const std::string& showStr) { m_showString = showStr; }
    // Activates or deactivates the popup; when showing, writes m_showString into both
    // labels. Unset references are skipped.
    virtual void ShowDetail(bool isTrue);

  protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
};
