#pragma once
// A toolkit button that carries its template's label, image and rich-text label, so that
// code reaches them without a lookup.

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"

class TextImageButton : public engine::Button {
public:
    TextImageButton() = default;
    TextImageButton(const TextImageButton&) = default;
    ENGINE_CLONEABLE(TextImageButton)

    engine::Handle<engine::TextLabel> TextBtn;
    engine::Handle<engine::SpriteImage> MyImage;
    engine::Handle<engine::RichTextLabel> RichBtn;

    // The button component's enabled flag; a disabled button takes no input.
    void SetEnabled(bool enabled) { Behaviour::SetEnabled(enabled); }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        Button::OnCloned(map);
        TextBtn = map.Remap(TextBtn);
        MyImage = map.Remap(MyImage);
        RichBtn = map.Remap(RichBtn);
    }
};
