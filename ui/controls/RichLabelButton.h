#pragma once
// A toolkit button that carries its template's rich-text label, so that code reaches it
// without a lookup.

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"

class RichLabelButton : public engine::Button {
public:
    RichLabelButton() = default;
    RichLabelButton(const RichLabelButton&) = default;
    ENGINE_CLONEABLE(RichLabelButton)

    engine::Handle<engine::RichTextLabel> TextBtn;

    // The button component's enabled flag; a disabled button takes no input.
    void SetEnabled(bool enabled) { Behaviour::SetEnabled(enabled); }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        Button::OnCloned(map);
        TextBtn = map.Remap(TextBtn);
    }
};
