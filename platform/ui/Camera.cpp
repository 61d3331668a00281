/*
 * Converts between screen pixels and world points and runs the chain of image effects of each
 * camera. The phase hook set up by EnsureImagePassPhase walks the world's objects and calls
 * RenderImagePass on the active cameras. That method starts from Frame, hands each effect the
 * previous picture and leaves the last one in output_. Both conversions use one scale, world units
 * per pixel, taken from the view height.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/Checked.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/ImageEffect.h"

namespace engine {

namespace {

// Equals the inverse rotation only for a quaternion of unit length.
Quaternion Conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

// The image-pass phase's token object, owned by the phase hook; the map only observes it,
// so an entry of a dead world has expired (also when a new world reuses the address).
struct ImagePassPhase {
    explicit ImagePassPhase(World& w) : world(&w) {}
    World* world;
};

void RunImagePasses(World& world) {
    for (SceneObject* object : world.Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->IsActiveAndEnabled()) camera->RenderImagePass();
    }
}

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
    // The negated comparisons refuse NaN sizes as well as zero and negative ones.
    if (!(pixelSize_.y > 0) || !(pixelSize_.x > 0) || !(orthographicSize_ > 0)) return false;
    // Size 5 on 1920 pixels of height gives 10 / 1920, about 0.0052 units per pixel. The width
    // uses the same scale, so pixels are square.
    const float unitsPerPixel = 2 * orthographicSize_ / pixelSize_.y;
    const Quaternion rotation = Transform().Rotation();
    // Measured from the middle of the view: on a 1080 x 1920 screen, pixel (540, 960) gives a zero
    // offset and the ray starts at the camera's position.
    const Vector3 offset{(screen.x - pixelSize_.x / 2) * unitsPerPixel,
                         (screen.y - pixelSize_.y / 2) * unitsPerPixel, 0};
    origin = Transform().Position() + rotation * offset;
    direction = rotation * Vector3{0, 0, 1};
    return true;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const float unitsPerPixel = pixelSize_.y > 0 ? 2 * orthographicSize_ / pixelSize_.y : 0;
    // Takes off the position first and then the rotation, the reverse of the order in
    // ScreenPointToRay.
    const Vector3 local = Conjugate(Transform().Rotation()) * (world - Transform().Position());
    // Guards the divisions below; without a usable scale every point maps to (0, 0).
    if (!(unitsPerPixel > 0)) return Vector2::Zero();
    return {local.x / unitsPerPixel + pixelSize_.x / 2, local.y / unitsPerPixel + pixelSize_.y / 2};
}

std::shared_ptr<const Texture> Camera::Frame() const {
    if (frame_) return frame_;
    const int width = std::max(0, SaturatingCast<int>(pixelSize_.x));
    const int height = std::max(0, SaturatingCast<int>(pixelSize_.y));
    // The placeholder is cached and replaced only when the pixel size changes, so repeated calls
    // return the same texture.
    if (!defaultFrame_ || defaultFrame_->Width() != width || defaultFrame_->Height() != height)
        defaultFrame_ = std::make_shared<Texture>("CameraFrame", width, height);
    return defaultFrame_;
}

void Camera::RenderImagePass() {
    std::shared_ptr<const Texture> current = Frame();
    lastBlits_.clear();
    int index = 0;
    for (ImageEffect* effect : Owner().GetComponents<ImageEffect>()) {
        if (!effect->IsActiveAndEnabled()) continue;
        // The index counts only effects that run, so the names go ImagePass0, ImagePass1 without
        // gaps for disabled ones.
        auto destination = std::make_shared<RenderTexture>("ImagePass" + std::to_string(index++),
                                                           current->Width(), current->Height());
        bool drawn = false;
        try {
            effect->OnRenderImage(current, destination);
            drawn = true;
        } catch (...) {
            LogException(std::current_exception(), "OnRenderImage of an image effect on " + Owner().Name());
        }
        // Blits made before an exception are recorded too, although that effect's picture is not
        // passed on.
        lastBlits_.insert(lastBlits_.end(), destination->Blits().begin(), destination->Blits().end());
        if (drawn) current = destination;
    }
    output_ = current;
    ++passCount_;
}

void Camera::EnsureImagePassPhase(World& world) {
    static std::map<const World*, std::weak_ptr<ImagePassPhase>> phases;
    // Indexing adds an empty entry for an unknown world, which counts as expired; the sweep below
    // removes it along with those of dead worlds.
    if (!phases[&world].expired()) return;
    std::erase_if(phases, [](const auto& entry) { return entry.second.expired(); });
    auto phase = std::make_shared<ImagePassPhase>(world);
    // The lambda keeps the token alive, so the map entry expires once the world lets go of the
    // hook.
    world.AddFramePhase(FramePhase::ImagePass, [phase] { RunImagePasses(*phase->world); });
    phases[&world] = phase;
}

}  // namespace engine
