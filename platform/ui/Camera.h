#pragma once
// Orthographic camera component: maps screen pixels (origin bottom-left) to rays into the
// world, for UI that is not drawn on an overlay canvas (event cameras, world-space UI).
// It looks along its transform's forward axis (+z before rotation); its view is
// 2 * OrthographicSize world units high, centred on its position.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Vector2 PixelSize() const { return pixelSize_; }
    void SetPixelSize(Vector2 size) { pixelSize_ = size; }

    // The ray through a screen point: origin on the camera's plane, direction forward.
    // False when the pixel size or the orthographic size is not positive.
    bool ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
    // The screen point of a world point (its depth along the view dropped).
    Vector2 WorldToScreenPoint(Vector3 world) const;

private:
    float orthographicSize_ = 5;
    Vector2 pixelSize_{1080, 1920};
};

}  // namespace engine
