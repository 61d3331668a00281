#include "platform/ui/Button.h"

#include "platform/core/World.h"

namespace engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A listener may close the button's window while the caller still holds the button.
    World::KeepAliveScope keepAlive(GetWorld());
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
