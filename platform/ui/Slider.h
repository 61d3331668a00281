#pragma once
// The toolkit's slider: a value between a minimum and a maximum (optionally whole
// numbers), shown by stretching a fill rectangle and placing a handle rectangle along one
// axis of their containers (the fill's and the handle's parents). Pressing or dragging on
// it sets the value from the pointer's place in the container.

#include "platform/core/Handle.h"
#include "platform/ui/Control.h"
#include "platform/ui/SlideAxis.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

namespace engine {

class Slider : public Control, public DragReceiver, public InitializeDragReceiver {
public:
    using Direction = SlideDirection;

    Slider() = default;
    Slider(const Slider&) = default;
    ENGINE_CLONEABLE(Slider)

    Handle<UiRect> fillRect;
    Handle<UiRect> handleRect;
    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Both keep the value within the new range (notifying a change).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);

    // The value, within the range (rounded when whole numbers).
    float Value() const;
    // Clamps (and rounds); on a change updates the visuals and fires onValueChanged.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 along the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;

protected:
    void OnCloned(const CloneMap& map) override;
    void OnEnable() override;

private:
    // False when a listener destroyed this control: the caller then touches nothing of it.
    bool Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEvent& event);
    int Axis() const { return SlideAxis(direction_); }
    bool Reversed() const { return SlideReversed(direction_); }

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine
