/*
 * Keeps one value and shows it through the handle's anchors. Presses and drags go through MoveTo,
 * which turns the pointer's place in the handle's parent into a value; Set then snaps and stores
 * it, moves the handle and notifies last, so listeners see the bar already updated.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

namespace {

float Clamp01(float v) { return std::isnan(v) ? 0.0f : (v < 0 ? 0.0f : (v > 1 ? 1.0f : v)); }

}  // namespace

float Scrollbar::Snap(float v) const {
    v = Clamp01(v);
    if (numberOfSteps_ > 1) {
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        // With 5 steps the values lie 0.25 apart: 0.3 * 4 = 1.2 rounds to 1 and gives 0.25.
        v = std::nearbyint(v * steps) / steps;
    }
    return v;
}

float Scrollbar::Value() const { return Snap(value_); }

bool Scrollbar::Set(float v, bool notify) {
    const float snapped = Snap(v);
    // An unchanged value raises no event, so repeated drags within one step stay silent.
    if (snapped == value_) return true;
    value_ = snapped;
    UpdateVisuals();
    if (!notify) return true;
    // A listener may destroy the bar's object (a scroll view bound to it may close its
    // window): whether it lives is read before the scope ends and may free it.
    World::KeepAliveScope keepAlive(GetWorld());
    onValueChanged.Invoke(value_);
    return IsAlive();
}

void Scrollbar::SetSize(float v) {
    size_ = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps;
    if (Set(value_, true)) UpdateVisuals();  // not when a listener destroyed the bar
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    UiRect* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    const float movement = Value() * (1 - size_);
    Vector2 lo = handle->AnchorMin();
    Vector2 hi = handle->AnchorMax();
    // Value 0.5 and size 0.2 give movement 0.4, so the handle spans 0.4 to 0.6; at value 0 a
    // reversed bar spans 0.8 to 1.
    AxisComponent(lo, axis) = Reversed() ? 1 - movement - size_ : movement;
    AxisComponent(hi, axis) = Reversed() ? 1 - movement : movement + size_;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::MoveTo(const PointerEvent& event) {
    UiRect* handle = handleRect.Get();
    if (!handle || !handle->Transform().Parent()) return;
    const UiRect* container = UiRect::Of(handle->Transform().Parent()->Owner());
    if (!container) return;
    float distance = 0, length = 0;
    if (!PointerAlong(*container, event, Axis(), distance, length)) return;
    const float travel = length * (1 - size_);
    // A handle as long as its container has no room to move, and the division below would be by
    // zero.
    if (!(travel > 0)) return;
    // For length 200 and size 0.2 the travel is 160: a pointer at 100 gives (100 - 20) / 160 =
    // 0.5.
    const float t = (distance - length * size_ / 2) / travel;
    SetValue(Reversed() ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsAlive() || event.button != PointerEvent::Button::Left || !IsInteractable()) return;
    MoveTo(event);
}

void Scrollbar::OnBeginDrag(PointerEvent&) {}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left || !IsInteractable()) return;
    MoveTo(event);
}

void Scrollbar::OnInitializePotentialDrag(PointerEvent& event) { event.useDragThreshold = false; }

void Scrollbar::OnCloned(const CloneMap& map) {
    Control::OnCloned(map);
    handleRect = map.Remap(handleRect);
    onValueChanged.Remap(map);
}

void Scrollbar::OnEnable() { UpdateVisuals(); }

}  // namespace engine
