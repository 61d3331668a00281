#pragma once
// The toolkit's scrollbar: a value 0..1 and a handle size 0..1 along one axis; the handle
// rectangle's anchors span size and sit at value within the rest of its container (the
// handle's parent). Dragging the handle or pressing the bar moves the value; with a step
// count above 1 the value snaps to the steps.

#include "platform/core/Handle.h"
#include "platform/ui/Control.h"
#include "platform/ui/SlideAxis.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

namespace engine {

class Scrollbar : public Control, public BeginDragReceiver, public DragReceiver, public InitializeDragReceiver {
public:
    using Direction = SlideDirection;

    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;
    ENGINE_CLONEABLE(Scrollbar)

    Handle<UiRect> handleRect;
    UiEvent<float> onValueChanged;

    float Value() const;
    // Clamped to 0..1 (and snapped to the steps); on a change fires onValueChanged.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size_; }
    // Clamped to 0..1.
    void SetSize(float v);
    int NumberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;

protected:
    void OnCloned(const CloneMap& map) override;
    void OnEnable() override;

private:
    // False when a listener destroyed this control: the caller then touches nothing of it.
    bool Set(float v, bool notify);
    float Snap(float v) const;
    void UpdateVisuals();
    // The value that puts the handle's centre under the pointer.
    void MoveTo(const PointerEvent& event);
    int Axis() const { return SlideAxis(direction_); }
    bool Reversed() const { return SlideReversed(direction_); }

    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
};

}  // namespace engine
