#pragma once
// Base of the interactive controls (buttons, sliders, scrollbars, input fields): the
// interactable flag, the pointer state (inside, pressed) and selection. A control takes
// input only while it is active and enabled (the event dispatch skips it otherwise); it
// counts as interactable when its flag is set and no canvas group above it forbids it.
// Subclasses that override a handler call the base handler first. There are no visual
// state transitions in this toolkit.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/EventReceivers.h"

namespace engine {

class Graphic;

class Control : public Behaviour,
                public PointerEnterReceiver,
                public PointerExitReceiver,
                public PointerDownReceiver,
                public PointerUpReceiver,
                public SelectReceiver,
                public DeselectReceiver {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // The flag, and every canvas group above allows interaction.
    bool IsInteractable() const;

    // The graphic that shows the control (usually its background image); may be empty.
    Handle<Graphic> targetGraphic;

    bool IsPointerInside() const { return isPointerInside_; }
    bool IsPointerDown() const { return isPointerDown_; }
    bool HasSelection() const { return hasSelection_; }

    // Left button only for down and up. A press selects an interactable control.
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(InputEvent& event) override;
    void OnDeselect(InputEvent& event) override;

protected:
    Control() = default;
    // Copies the settings, not the pointer state.
    Control(const Control& other)
        : Behaviour(other), targetGraphic(other.targetGraphic), interactable_(other.interactable_) {}
    void OnCloned(const CloneMap& map) override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
