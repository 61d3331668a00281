/*
 * Adds a polled long press, a grey look and an on/off sign pair to the toolkit button. A pointer
 * press arms the check with its start time, updates compare the clock with it, and firing, release
 * or exit disarms it. The grey look keeps one record per image in greyed_, which ties the call
 * that turns it on to the one that turns it off.
 */
#include "ui/controls/TextButton.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/Shader.h"

TextButton::TextButton(const TextButton& other)
    : Button(other),
      TextBtn(other.TextBtn),
      RichBtn(other.RichBtn),
      signOn(other.signOn),
      signOff(other.signOff),
      my_longPressTime(other.my_longPressTime),
      my_onLongPress(other.my_onLongPress) {}

void TextButton::OnCloned(const engine::CloneMap& map) {
    Button::OnCloned(map);
    TextBtn = map.Remap(TextBtn);
    RichBtn = map.Remap(RichBtn);
    signOn = map.Remap(signOn);
    signOff = map.Remap(signOff);
    my_onLongPress.Remap(map);
}

void TextButton::OnPointerDown(engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsAlive()) return;  // the selection's receivers destroyed it
    my_curPointDownTime = static_cast<float>(engine::Time::UnscaledTime());
    my_isStartPress = true;
    my_longPressTrigger = false;
}

void TextButton::OnPointerUp(engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    my_isStartPress = false;
}

void TextButton::OnPointerExit(engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    my_isStartPress = false;
}

void TextButton::OnUpdate() {
    if (!my_isStartPress || my_longPressTrigger) return;
    const auto now = static_cast<float>(engine::Time::UnscaledTime());
    // Strictly later: a press at 10.0 with a hold time of 0.6 fires on the first update past 10.6.
    if (now > my_curPointDownTime + my_longPressTime) {
        // Both flags change before the event, so a listener sees the press already finished.
        my_longPressTrigger = true;
        my_isStartPress = false;
        my_onLongPress.Invoke();
    }
}

void TextButton::SetText(const std::string& content) {
    for (engine::TextLabel* label : Owner().GetComponentsInChildren<engine::TextLabel>(false)) label->SetText(content);
    for (engine::RichTextLabel* label : Owner().GetComponentsInChildren<engine::RichTextLabel>(false))
        label->SetText(content);
}

void TextButton::SetUIGrey(bool active) {
    SetEnabled(!active);
    // Turning the look off creates no material, so ApplyGrey may get null here.
    if (active && !_greyMat) {
        _greyMat = std::make_shared<engine::Material>(engine::Shader::Find("UI/GreyImage"));
        _greyMat->SetFloat("_Grey", 1);
    }
    ApplyGrey(active, _greyMat);
}

void TextButton::SetUIGrey(bool active, std::shared_ptr<engine::Material> material) {
    SetEnabled(!active);
    ApplyGrey(active, material);
}

void TextButton::ApplyGrey(bool active, const std::shared_ptr<engine::Material>& grey) {
    for (engine::SpriteImage* image : Owner().GetComponentsInChildren<engine::SpriteImage>(false)) {
        // Searched anew for each image, since the insertion and the erasure below invalidate
        // iterators into greyed_.
        auto record = std::find_if(greyed_.begin(), greyed_.end(), [&](const GreyedImage& g) { return g.image.Is(image); });
        if (active) {
            // Greying twice reuses the record instead of adding a second one for the same image.
            if (record == greyed_.end()) record = greyed_.insert(greyed_.end(), {engine::MakeHandle(image), {}});
            record->look.Apply(*image, grey);
        } else if (record != greyed_.end()) {
            record->look.Restore(*image, grey);
            greyed_.erase(record);
        } else {
            // No record exists, for instance in a copy of a greyed button, whose list starts
            // empty; an empty override handles the image.
            engine::MaterialOverride{}.Restore(*image, grey);
        }
    }
    // Drops records whose image is gone. One that was merely inactive in this call keeps its
    // record for a later call.
    std::erase_if(greyed_, [](const GreyedImage& g) { return !g.image; });
}

void TextButton::SetState(bool isOn) {
    // Showing a sign runs its components' enable hooks, which may destroy the button.
    engine::World::KeepAliveScope keepAlive(GetWorld());
    if (engine::SceneObject* on = signOn.Get())
        on->SetActive(isOn);
    else
        engine::EngineLog::Error("TextButton " + Name() + ": signOn is not bound");
    if (!IsAlive()) return;
    if (engine::SceneObject* off = signOff.Get())
        off->SetActive(!isOn);
    else
        engine::EngineLog::Error("TextButton " + Name() + ": signOff is not bound");
}
