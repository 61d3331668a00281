#pragma once
// The toolkit's push button: a control whose click event fires when a press is released
// over it (or when it is submitted), while it is active, enabled and interactable.

#include "platform/ui/Control.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Control, public PointerClickReceiver, public SubmitReceiver {
public:
    Button() = default;
    Button(const Button&) = default;
    ENGINE_CLONEABLE(Button)

    UiEvent<> onClick;

    // Fires the click as a press would: nothing unless active, enabled and interactable.
    void Press();

    // Left button only.
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(InputEvent& event) override;

protected:
    void OnCloned(const CloneMap& map) override;
};

}  // namespace engine
