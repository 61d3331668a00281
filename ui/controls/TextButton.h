#pragma once
// The library's text button: the toolkit's button with a label, a long-press event (after
// the press has been held longer than my_longPressTime on the unscaled clock, once per
// press, cancelled by a release or a slide off the button; the click still fires on a
// release over it), a grey (locked) look, an on/off sign pair and one call that sets all
// its labels.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Material.h"
#include "platform/ui/MaterialOverride.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiEvent.h"

class TextButton : public engine::Button {
public:
    TextButton() = default;
    // Copies the template's settings and listeners, not the press state or the grey material.
    TextButton(const TextButton& other);
    ENGINE_CLONEABLE(TextButton)

    engine::Handle<engine::TextLabel> TextBtn;
    engine::Handle<engine::RichTextLabel> RichBtn;
    engine::Handle<engine::SceneObject> signOn;
    engine::Handle<engine::SceneObject> signOff;
    bool my_isStartPress = false;
    float my_curPointDownTime = 0;  // unscaled seconds
    float my_longPressTime = 0.6f;
    bool my_longPressTrigger = false;
    // Made from the shader "UI/GreyImage" on first need, with "_Grey" 1; shared by the
    // button's images.
    std::shared_ptr<engine::Material> _greyMat;
    engine::UiEvent<> my_onLongPress;

    engine::UiEvent<>& OnLongPress() { return my_onLongPress; }
    void SetOnLongPress(engine::UiEvent<> event) { my_onLongPress = std::move(event); }

    // The button component's enabled flag: a disabled button takes no input and makes no
    // long-press check.
    void SetEnabled(bool enabled) { Behaviour::SetEnabled(enabled); }
    // Writes content into every text label, then every rich-text label, on the button's
    // object and its active descendants.
    void SetText(const std::string& content);
    // Grey look on or off: the enabled flag becomes !active; every image on the button's
    // object and its active descendants draws with the grey material while grey, and with
    // the material it had before when the look goes off. The material of an image is
    // never modified.
    void SetUIGrey(bool active);
    // The same with the caller's material as the grey one.
    void SetUIGrey(bool active, std::shared_ptr<engine::Material> material);
    // signOn active and signOff inactive when isOn, the reverse otherwise; an unbound sign
    // is logged and skipped.
    void SetState(bool isOn);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ApplyGrey(bool active, const std::shared_ptr<engine::Material>& grey);

    // Each greyed image, with the material it had before.
    struct GreyedImage {
        engine::Handle<engine::SpriteImage> image;
        engine::MaterialOverride look;
    };
    std::vector<GreyedImage> greyed_;
};
