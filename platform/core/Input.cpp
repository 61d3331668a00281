/*
 * Each query looks up the current world anew and forwards to its InputDevice. Without a world the
 * device is never reached, so even an unknown axis name or button number gives the neutral value
 * here instead of throwing.
 */
#include "platform/core/Input.h"

#include "platform/core/InputDevice.h"
#include "platform/core/World.h"

namespace engine {

float Input::GetAxis(std::string_view name) {
    World* world = World::Current();
    return world ? InputDevice::Of(*world).Axis(name) : 0.0f;
}

bool Input::GetMouseButton(int button) {
    World* world = World::Current();
    return world && InputDevice::Of(*world).MouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    World* world = World::Current();
    return world && InputDevice::Of(*world).MouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    World* world = World::Current();
    return world && InputDevice::Of(*world).MouseButtonUp(button);
}

Vector2 Input::MousePosition() {
    World* world = World::Current();
    return world ? InputDevice::Of(*world).MousePosition() : Vector2::Zero();
}

}  // namespace engine
