/*
 * Keeps a clamped value and mirrors it into the anchors of the fill and handle rectangles. Value
 * changes, from code or from the pointer, go through Set, which clamps, stores, redraws and then
 * notifies, in that order, so a listener sees the slider already updated. Pointer input first
 * becomes a 0 to 1 share of the container.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

namespace {

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    // Also holds for a range that runs downward: a = 10, b = 0, v = 2 gives 0.8.
    const float t = (v - a) / (b - a);
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

}  // namespace

float Slider::ClampValue(float v) const {
    // Ordering the bounds first lets a minimum above the maximum still describe a usable range.
    // NaN becomes the lower bound.
    const float lo = std::fmin(minValue_, maxValue_);
    const float hi = std::fmax(minValue_, maxValue_);
    float out = std::isnan(v) ? lo : std::fmin(std::fmax(v, lo), hi);
    if (wholeNumbers_) out = std::nearbyint(out);
    return out;
}

float Slider::Value() const { return ClampValue(value_); }

bool Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    // The result tells whether the slider is alive, not whether the value changed, so an equal
    // value returns true.
    if (clamped == value_) return true;
    value_ = clamped;
    UpdateVisuals();
    if (!notify) return true;
    // A listener may destroy the slider's object while the caller still holds the slider:
    // whether it lives is read before the scope ends and may free it.
    World::KeepAliveScope keepAlive(GetWorld());
    onValueChanged.Invoke(value_);
    return IsAlive();
}

// The setters below draw after notifying: not when a listener destroyed the slider.
void Slider::SetMinValue(float v) {
    minValue_ = v;
    if (Set(value_, true)) UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    // Redraws even when the value stays, because its share moves: 5 sits at 0.5 of 0..10 but at
    // 0.25 of 0..20.
    if (Set(value_, true)) UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    if (Set(value_, true)) UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::NormalizedValue() const { return InverseLerp(minValue_, maxValue_, Value()); }

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * v); }

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis();
    if (UiRect* fill = fillRect.Get()) {
        Vector2 lo = fill->AnchorMin();
        Vector2 hi = fill->AnchorMax();
        // Only the sliding axis changes. At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when
        // reversed.
        AxisComponent(lo, axis) = Reversed() ? 1 - n : 0;
        AxisComponent(hi, axis) = Reversed() ? 1 : n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (UiRect* handle = handleRect.Get()) {
        Vector2 lo = handle->AnchorMin();
        Vector2 hi = handle->AnchorMax();
        // Equal anchors pin the handle to one point of the axis, so it is moved and not stretched.
        AxisComponent(lo, axis) = AxisComponent(hi, axis) = Reversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEvent& event) {
    // The handle's parent is the container when there is a handle; the fill's parent serves
    // otherwise.
    UiRect* moved = handleRect ? handleRect.Get() : fillRect.Get();
    if (!moved || !moved->Transform().Parent()) return;
    const UiRect* container = UiRect::Of(moved->Transform().Parent()->Owner());
    if (!container) return;
    float distance = 0, length = 0;
    if (!PointerAlong(*container, event, Axis(), distance, length)) return;
    // PointerAlong returned true, so length is above zero here.
    float t = distance / length;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    // Life is tested right after the base call, before anything else of the slider is used.
    if (!IsAlive() || event.button != PointerEvent::Button::Left || !IsInteractable()) return;
    UpdateDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left || !IsInteractable()) return;
    UpdateDrag(event);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event) { event.useDragThreshold = false; }

void Slider::OnCloned(const CloneMap& map) {
    Control::OnCloned(map);
    // The copy constructor copied the source's handles; without remapping, the clone would go on
    // driving the source's rectangles.
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
    onValueChanged.Remap(map);
}

void Slider::OnEnable() { UpdateVisuals(); }

}  // namespace engine
