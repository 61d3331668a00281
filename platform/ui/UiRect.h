#pragma once
// Rectangle layout of a UI object: anchors in the parent's rectangle, a pivot, an anchored
// position and a size delta, from which the object's own rectangle follows. A component
// beside the object's transform; the transform's local position stays the one source of
// truth for placement, and the anchored position is derived from it (so code that moves
// the transform directly and code that sets the anchored position agree). Changing the
// size, anchors or pivot keeps the anchored positions of the object and of its UI
// descendants, as templates expect, and marks their graphics for a rebuild.
//
// Geometry: with P the parent's rectangle (zero at the origin when the parent has no
// UiRect), size = P.size * (anchorMax - anchorMin) + sizeDelta; the rectangle is
// (-pivot * size, size) in the object's local space; the pivot sits at
// P.min + P.size * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Camera;

class UiRect : public Cloneable<UiRect, Component> {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 AnchoredPosition() const;
    // Moves the transform's local x and y (z stays).
    void SetAnchoredPosition(Vector2 v);
    // Corners of the rectangle relative to the anchor corners (stretched layouts).
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in the object's local space.
    Rect GetRect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Anchors this axis to one parent edge and sets the size along it, placing the edge
    // of the rectangle `inset` away from that parent edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Sets the size delta so that the rectangle has this size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // ---- Screen conversions. Screen points are in pixels, origin bottom-left. A null
    // camera means an overlay canvas, whose world x and y are the screen's.
    // The world point on the rectangle's plane under the screen point; false when the
    // plane is edge-on to the view (or behind the camera).
    bool ScreenPointToWorldPoint(Vector2 screen, const Camera* camera, Vector3& world) const;
    // The same in the object's local space; false also when the transform cannot be inverted.
    bool ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

    // The UiRect of the object, or nullptr.
    static UiRect* Of(const SceneObject& object) { return object.GetComponent<UiRect>(); }
    // The parent's rectangle, or an empty one at the origin.
    Rect ParentRect() const;

    // World to local through the transform chain; false when some x or y scale is zero. At
    // an object with zero z scale the local z is taken as 0 (the point lies on its plane).
    static bool WorldToLocal(const engine::Transform& transform, Vector3 world, Vector3& local);

private:
    Vector2 AnchorReference(Rect parent) const;
    // Runs change, keeping the anchored positions of this object and its UI descendants,
    // then marks their graphics for a rebuild.
    template <class F>
    void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
