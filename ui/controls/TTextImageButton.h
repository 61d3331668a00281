#pragma once
// A toolkit button that carries its template's two labels, image and two rich-text labels,
// so that code reaches them without a lookup.

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"

class TTextImageButton : public engine::Button {
public:
    TTextImageButton() = default;
    TTextImageButton(const TTextImageButton&) = default;
    ENGINE_CLONEABLE(TTextImageButton)

    engine::Handle<engine::TextLabel> TextBtn;
    engine::Handle<engine::TextLabel> TextBtn2;
    engine::Handle<engine::SpriteImage> MyImage;
    engine::Handle<engine::RichTextLabel> RichBtn;
    engine::Handle<engine::RichTextLabel> RichBtn2;

    // The button component's enabled flag; a disabled button takes no input.
    void SetEnabled(bool enabled) { Behaviour::SetEnabled(enabled); }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        Button::OnCloned(map);
        TextBtn = map.Remap(TextBtn);
        TextBtn2 = map.Remap(TextBtn2);
        MyImage = map.Remap(MyImage);
        RichBtn = map.Remap(RichBtn);
        RichBtn2 = map.Remap(RichBtn2);
    }
};
