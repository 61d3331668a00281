/*
 * Keeps two copies of the input state: the setters write pending_, the readers see only frame_,
 * and Step copies the first to the second. Between two Steps, mouse movement and wheel notches add
 * up, while an axis keeps just its last value.
 */
#include "platform/core/InputDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/WorldService.h"

namespace engine {

namespace {

void CheckButton(int button) {
    if (button < 0 || button >= InputDevice::ButtonCount)
        throw std::invalid_argument("Invalid mouse button " + std::to_string(button) +
                                    " (0 left, 1 right, 2 middle)");
}

[[noreturn]] void UnknownAxis(std::string_view name) {
    throw std::invalid_argument("Input axis " + std::string(name) + " is not set up");
}

}  // namespace

InputDevice::InputDevice(World&) {}

InputDevice& InputDevice::Of(World& world) { return WorldService<InputDevice>(world); }

void InputDevice::SetAxis(std::string_view name, float value) {
    // NaN is tested first because std::clamp would let it through: its comparisons with NaN are
    // false.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    if (name == "Horizontal")
        pending_.horizontal = clamped;
    else if (name == "Vertical")
        pending_.vertical = clamped;
    else if (name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel")
        throw std::invalid_argument("Input axis " + std::string(name) +
                                    " follows the mouse; move or scroll it instead");
    else
        UnknownAxis(name);
}

void InputDevice::SetMouseButton(int button, bool down) {
    CheckButton(button);
    const auto i = static_cast<size_t>(button);
    // Repeating the current state records no edge, so a held button can be reported again without
    // a new press.
    if (pending_.held[i] == down) return;
    // A press and release before one Step leave held false but down and up both true, so a quick
    // click is not lost.
    pending_.held[i] = down;
    (down ? pending_.down : pending_.up)[i] = true;
}

// Going through the delta makes an absolute move count as movement: from (10, 10) to (15, 8) adds
// (5, -2).
void InputDevice::MoveMouseTo(Vector2 screen) { MoveMouseBy(screen - pending_.position); }

void InputDevice::MoveMouseBy(Vector2 delta) {
    pending_.position += delta;
    pending_.movement += delta;
}

void InputDevice::ScrollWheel(float notches) { pending_.wheel += notches; }

float InputDevice::Axis(std::string_view name) const {
    if (name == "Horizontal") return frame_.horizontal;
    if (name == "Vertical") return frame_.vertical;
    if (name == "Mouse X") return frame_.movement.x;
    if (name == "Mouse Y") return frame_.movement.y;
    if (name == "Mouse ScrollWheel") return frame_.wheel;
    UnknownAxis(name);
}

bool InputDevice::MouseButton(int button) const {
    CheckButton(button);
    return frame_.held[static_cast<size_t>(button)];
}

bool InputDevice::MouseButtonDown(int button) const {
    CheckButton(button);
    return frame_.down[static_cast<size_t>(button)];
}

bool InputDevice::MouseButtonUp(int button) const {
    CheckButton(button);
    return frame_.up[static_cast<size_t>(button)];
}

void InputDevice::Step() {
    // Must come before the resets below, or the frame would lose its movement and edges.
    frame_ = pending_;
    // Movement, wheel and edges belong to one frame; held states and positions carry on.
    pending_.movement = Vector2::Zero();
    pending_.wheel = 0;
    pending_.down = {};
    pending_.up = {};
}

}  // namespace engine
