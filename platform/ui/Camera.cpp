#include "platform/ui/Camera.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

namespace {

Quaternion Conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

}  // namespace

Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (SceneObject* object : world->Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->mainCamera_ && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

bool Camera::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    if (!orthographic_) return false;
    if (!(pixelSize_.y > 0) || !(pixelSize_.x > 0) || !(orthographicSize_ > 0)) return false;
    const float unitsPerPixel = 2 * orthographicSize_ / pixelSize_.y;
    const Quaternion rotation = Transform().Rotation();
    const Vector3 offset{(screen.x - pixelSize_.x / 2) * unitsPerPixel, (screen.y - pixelSize_.y / 2) * unitsPerPixel, 0};
    origin = Transform().Position() + rotation * offset;
    direction = rotation * Vector3{0, 0, 1};
    return true;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const float unitsPerPixel = pixelSize_.y > 0 ? 2 * orthographicSize_ / pixelSize_.y : 0;
    const Vector3 local = Conjugate(Transform().Rotation()) * (world - Transform().Position());
    if (!(unitsPerPixel > 0)) return Vector2::Zero();
    return {local.x / unitsPerPixel + pixelSize_.x / 2, local.y / unitsPerPixel + pixelSize_.y / 2};
}

}  // namespace engine
