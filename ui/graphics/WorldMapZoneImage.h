#pragma once
// An image that takes hits only inside a polygon in its own local space (a zone of a world
// map): on its first frame it copies the points of the 2D polygon collider on its object
// and disables the collider, then tests points itself with an even-odd crossing test.
// Screen points are converted through the camera shared by all zone images, MyUICamera.

#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiRect.h"

class WorldMapZoneImage : public engine::SpriteImage {
  public:
    WorldMapZoneImage() = default;
    // Copies the polygon, not the rectangle the original took: a copy takes its own.
    WorldMapZoneImage(const WorldMapZoneImage& other) : engine::SpriteImage(other), Vertexs(other.Vertexs) {}
    ENGINE_CLONEABLE(WorldMapZoneImage)

    // The polygon in the image's local space; stored with the template, replaced by the
    // collider's points on the first frame, absent after destruction.
    std::optional<std::vector<engine::Vector2>> Vertexs;
    // Set by the gameplay module, shared by every zone image; a weak handle, so a destroyed
    // camera reads as none (the overlay conversion).
    static engine::Handle<engine::Camera> MyUICamera;

    // The image's own test while there is no polygon; otherwise the polygon test of the
    // local point under the screen point (the event camera is not used). A screen point that
    // does not convert onto the image's plane is a miss.
    bool HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

    // Even-odd crossing test toward +x: an edge counts when the point's y lies in
    // [its lower end, its upper end) and the point lies left of the edge. Empty: outside.
    static bool Contains(const std::vector<engine::Vector2>& pVertexs, engine::Vector2 pPoint);
    // Contains over Vertexs; false while there is none.
    bool JudgeInside(engine::Vector2 pos) const;
    // The bounding rectangle of Vertexs; all zero with no points or none.
    engine::Rect OutsideRect() const;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Handle<engine::UiRect> mLayoutRect;
};
