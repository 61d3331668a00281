#pragma once
// A toolkit button that carries its template's label, rich-text label and two images, so
// that code reaches them without a lookup.

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"

class TextIImageButton : public engine::Button {
public:
    TextIImageButton() = default;
    TextIImageButton(const TextIImageButton&) = default;
    ENGINE_CLONEABLE(TextIImageButton)

    engine::Handle<engine::TextLabel> TextBtn;
    engine::Handle<engine::RichTextLabel> RichBtn;
    engine::Handle<engine::SpriteImage> MyImage;
    engine::Handle<engine::SpriteImage> MyImage2;

    // The button component's enabled flag; a disabled button takes no input.
    void SetEnabled(bool enabled) { Behaviour::SetEnabled(enabled); }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        Button::OnCloned(map);
        TextBtn = map.Remap(TextBtn);
        RichBtn = map.Remap(RichBtn);
        MyImage = map.Remap(MyImage);
        MyImage2 = map.Remap(MyImage2);
    }
};
