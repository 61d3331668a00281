#pragma once
// What a gallery case builds on: a fresh world with a root overlay canvas whose screen is
// the case's picture, and helpers that place UI objects from the picture's centre (y up),
// as the UI tests' fixture does.

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"

namespace host {

class GalleryScene {
  public:
    GalleryScene(engine::World& world, engine::Vector2 size);

    engine::World& GetWorld() const { return *world_; }
    engine::SceneObject* Canvas() const { return canvas_; }
    engine::Vector2 Size() const { return size_; }

    // A UI object under parent (the canvas when null), anchored at the parent's centre, its
    // pivot at its centre, placed `fromCentre` away from the parent's centre.
    engine::SceneObject* MakeUi(const std::string& name, engine::Vector2 fromCentre, engine::Vector2 size,
                                engine::SceneObject* parent = nullptr);
    // MakeUi, then a component of type T on the new object.
    template <class T>
    T* Add(const std::string& name, engine::Vector2 fromCentre, engine::Vector2 size,
           engine::SceneObject* parent = nullptr) {
        return MakeUi(name, fromCentre, size, parent)->AddComponent<T>();
    }

    // Overlays this case always shows (the command line can add them to every case).
    void ShowWireframe() { wireframe_ = true; }
    void ShowHitGrid() { hitGrid_ = true; }
    bool WireframeShown() const { return wireframe_; }
    bool HitGridShown() const { return hitGrid_; }

    // Sends the finished picture (overlays included) through this camera's image effects,
    // as a camera's full-screen pass would: the picture becomes the camera's frame and
    // what the pass puts out is drawn. Null (or a camera destroyed meanwhile): the picture
    // stays as drawn.
    void DrawThrough(engine::Camera* camera) { camera_ = engine::MakeHandle(camera); }
    engine::Camera* ImagePassCamera() const { return camera_.Get(); }

  private:
    engine::World* world_;
    engine::SceneObject* canvas_;
    engine::Vector2 size_;
    bool wireframe_ = false;
    bool hitGrid_ = false;
    engine::Handle<engine::Camera> camera_;
};

}  // namespace host
