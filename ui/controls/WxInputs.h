#pragma once
// Holder of a rich-text input field with the settings of an on-screen keyboard input. The
// gameplay module reads the settings; the shell only stores them and applies none.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/EventReceivers.h"
#include "platform/ui/RichTextInput.h"

class WxInputs : public engine::Behaviour, public engine::PointerClickReceiver, public engine::PointerExitReceiver {
public:
    WxInputs() = default;
    WxInputs(const WxInputs&) = default;
    ENGINE_CLONEABLE(WxInputs)

    engine::Handle<engine::RichTextInput> input;
    bool isShowKeyboard = false;
    std::string DefaultShowString;
    int MaxLength = 50;

    void SetDefaultShowString(std::string defaultString) { DefaultShowString = std::move(defaultString); }

    // Pointer clicks and exits on it do nothing.
    void OnPointerClick(engine::PointerEvent&) override {}
    void OnPointerExit(engine::PointerEvent&) override {}

protected:
    void OnCloned(const engine::CloneMap& map) override { input = map.Remap(input); }
};
