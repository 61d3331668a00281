/*
 * Keeps a control's pointer, press and selection flags in step with the input events it receives.
 * A left press also asks the event's input to select the object, and disabling the control resets
 * all three flags.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/InputSimulator.h"
#include "platform/ui/UiGroup.h"

namespace engine {

bool Control::IsInteractable() const { return interactable_ && UiGroup::AllowsInteraction(Owner()); }

void Control::OnPointerEnter(PointerEvent&) { isPointerInside_ = true; }
void Control::OnPointerExit(PointerEvent&) { isPointerInside_ = false; }

void Control::OnPointerDown(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left) return;
    if (IsInteractable() && event.input) {
        // The selection's receivers may destroy this control's object.
        event.input->SetSelected(&Owner());
        if (!IsAlive()) return;
    }
    // Recorded even when the control is not interactable; only the selection depends on that.
    isPointerDown_ = true;
}

void Control::OnPointerUp(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left) return;
    isPointerDown_ = false;
}

void Control::OnSelect(InputEvent&) { hasSelection_ = true; }
void Control::OnDeselect(InputEvent&) { hasSelection_ = false; }

void Control::OnCloned(const CloneMap& map) { targetGraphic = map.Remap(targetGraphic); }

void Control::OnDisable() {
    // The dispatch skips disabled components, so the exit, up or deselect event that would reset
    // these flags may not arrive.
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
}

}  // namespace engine
