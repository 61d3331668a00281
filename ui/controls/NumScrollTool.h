#pragma once
// A row of name, number and scrollbar (a value shown as the handle's size); unset
// references are skipped.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"

class NumScrollTool : public engine::Behaviour {
  public:
    NumScrollTool() = default;
    NumScrollTool(const NumScrollTool& other) = default;
    ENGINE_CLONEABLE(NumScrollTool)

    engine::Handle<engine::TextLabel> m_NameText;
    engine::Handle<engine::TextLabel> m_NumText;
    engine::Handle<engine::Scrollbar> m_Scroll;

    // name into m_NameText, numStr into m_NumText, scrollValue as the scrollbar's handle size.
    void Fresh(float scrollValue, const std::string& numStr, const std::string& name);

  protected:
    void OnCloned(const engine::CloneMap& map) override;
};
