#pragma once
// A toolkit button that carries its template's image, so that code reaches it without a
// lookup.

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteImage.h"

class ImageButton : public engine::Button {
public:
    ImageButton() = default;
    ImageButton(const ImageButton&) = default;
    ENGINE_CLONEABLE(ImageButton)

    engine::Handle<engine::SpriteImage> MyImage;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        Button::OnCloned(map);
        MyImage = map.Remap(MyImage);
    }
};
