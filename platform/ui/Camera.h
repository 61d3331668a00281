#pragma once
// Camera component: maps screen pixels (origin bottom-left) to rays into the world, for UI
// that is not drawn on an overlay canvas (event cameras, world-space UI). It looks along its
// transform's forward axis (+z before rotation). An orthographic camera's view is
// 2 * OrthographicSize world units high, centred on its position; a perspective camera only
// carries its flag here (nothing is rendered, so its projection is not modelled).
// One camera may be marked as the scene's main camera, which Camera::Main finds.
// Full-screen image effects on its object (ImageEffect) draw each frame's picture through
// materials in the world's image-pass phase; the picture itself is given by the host or a
// test, there being no renderer.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RenderTexture.h"

namespace engine {

class World;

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

    // ---- Image pass
    // The picture this camera rendered: what the host or a test set, else a texture of
    // PixelSize without texels.
    std::shared_ptr<const Texture> Frame() const;
    // Null goes back to the default picture.
    void SetFrame(std::shared_ptr<const Texture> frame) { frame_ = std::move(frame); }
    // Runs the image effects of this camera's object on Frame(), as the world's image-pass
    // phase does in every frame for every active and enabled camera: each active and
    // enabled ImageEffect, in component order, draws the previous result into a new render
    // texture of the same size, which the next one reads. An effect that throws is logged
    // and its source goes on to the next.
    void RenderImagePass();
    // What reached the screen in the last pass (Frame() before any pass).
    std::shared_ptr<const Texture> OutputFrame() const { return output_ ? output_ : Frame(); }
    // The blits of the last pass, in order.
    const std::vector<RenderTexture::BlitRecord>& LastPassBlits() const { return lastBlits_; }
    int ImagePassCount() const { return passCount_; }
    // Registers the world's image-pass phase once (image effects call it when created).
    static void EnsureImagePassPhase(World& world);

  private:
    float orthographicSize_ = 5;
    bool orthographic_ = true;
    bool mainCamera_ = false;
    Vector2 pixelSize_{1080, 1920};
    std::shared_ptr<const Texture> frame_;
    mutable std::shared_ptr<const Texture> defaultFrame_;
    std::shared_ptr<const Texture> output_;
    std::vector<RenderTexture::BlitRecord> lastBlits_;
    int passCount_ = 0;
};

}  // namespace engine
