#include "platform/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left) return;
    Press();
}

void Button::OnSubmit(InputEvent&) { Press(); }

void Button::OnCloned(const CloneMap& map) {
    Control::OnCloned(map);
    onClick.Remap(map);
}

}  // namespace engine
