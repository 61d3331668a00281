#pragma once
// Camera component: maps screen pixels (origin bottom-left) to rays into the world, for UI
// that is not drawn on an overlay canvas (event cameras, world-space UI). It looks along its
// transform's forward axis (+z before rotation). An orthographic camera's view is
// 2 * OrthographicSize world units high, centred on its position; a perspective camera only
// carries its flag here (nothing is rendered, so its projection is not modelled).
// One camera may be marked as the scene's main camera, which Camera::Main finds.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    // The first camera in object creation order that is marked main and is active and
    // enabled, in the current world; nullptr when there is none.
    static Camera* Main();
    bool IsMainCamera() const { return mainCamera_; }
    void SetMainCamera(bool main) { mainCamera_ = main; }

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Vector2 PixelSize() const { return pixelSize_; }
    void SetPixelSize(Vector2 size) { pixelSize_ = size; }

    // The ray through a screen point: origin on the camera's plane, direction forward.
    // False when the pixel size or the orthographic size is not positive, and for a
    // perspective camera.
    bool ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
    // The screen point of a world point (its depth along the view dropped).
    Vector2 WorldToScreenPoint(Vector3 world) const;

private:
    float orthographicSize_ = 5;
    bool orthographic_ = true;
    bool mainCamera_ = false;
    Vector2 pixelSize_{1080, 1920};
};

}  // namespace engine
