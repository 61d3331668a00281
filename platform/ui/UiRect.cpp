/*
 * Computes a UI object's rectangle and placement from anchors, pivot, size delta and the
 * transform's local position. The results are not stored: GetRect and AnchoredPosition work from
 * the parent's rectangle, which in turn asks its own parent, up to the first object without a
 * UiRect. Setters that alter the rectangle go through ChangeRect, which saves the anchored
 * positions of the UI subtree, applies the change and writes them back to the transforms. Screen
 * tests turn a screen point into a ray, then a point on the rectangle's plane, then a local point.
 */
#include "platform/ui/UiRect.h"

#include <cmath>
#include <vector>

#include "platform/core/PointSpace.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

struct Placement {
    UiRect* rect;
    Vector2 anchored;
};

// This rect and its UI descendants (reached through UI parents only), parents first.
void Collect(UiRect& rect, std::vector<Placement>& out) {
    // A child without a UiRect ends the walk on its branch. A rect below such a child sees an
    // empty parent rectangle, so its anchored position does not depend on this one.
    out.push_back({&rect, rect.AnchoredPosition()});
    for (const Transform* child : rect.Transform().Children())
        if (UiRect* r = UiRect::Of(child->Owner())) Collect(*r, out);
}

}  // namespace

template <class F>
void UiRect::ChangeRect(F&& change) {
    std::vector<Placement> saved;
    // Anchored positions are derived from the rectangles above them, so they must be read before
    // the change; afterwards the same local positions would give other values.
    Collect(*this, saved);
    change();
    UiLayout::MarkForRebuild(*this);
    for (const Placement& p : saved) {
        p.rect->SetAnchoredPosition(p.anchored);
        for (Graphic* g : p.rect->Owner().GetComponents<Graphic>()) {
            g->SetLayoutDirty();
            g->SetVerticesDirty();
        }
    }
}

void UiRect::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    ChangeRect([&] { anchorMin_ = v; });
}
void UiRect::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    ChangeRect([&] { anchorMax_ = v; });
}
void UiRect::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    ChangeRect([&] { pivot_ = v; });
}
void UiRect::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeRect([&] { sizeDelta_ = v; });
}

Rect UiRect::ParentRect() const {
    if (const engine::Transform* parent = Transform().Parent())
        if (const UiRect* r = Of(parent->Owner())) return r->GetRect();
    return Rect{};
}

Vector2 UiRect::AnchorReference(Rect parent) const {
    // The pivot picks the point between the two anchors. With parent x from -200 to 200, anchors
    // 0.25 and 0.75 and pivot 0.5, the anchor is 0.5 and the reference x is 0.
    const Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Mul(parent.Size(), anchor);
}

Vector2 UiRect::AnchoredPosition() const {
    const Vector3 local = Transform().LocalPosition();
    return Vector2{local.x, local.y} - AnchorReference(ParentRect());
}

void UiRect::SetAnchoredPosition(Vector2 v) {
    const Vector2 p = AnchorReference(ParentRect()) + v;
    const Vector3 local = Transform().LocalPosition();
    Transform().SetLocalPosition({p.x, p.y, local.z});
}

Rect UiRect::GetRect() const {
    const Vector2 size = Mul(ParentRect().Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the origin of local space: size 100 and pivot 0.25 give a rectangle from -25 to
    // 75.
    const Vector2 min = -Mul(pivot_, size);
    return Rect{min.x, min.y, size.x, size.y};
}

Vector2 UiRect::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 UiRect::OffsetMax() const { return AnchoredPosition() + Mul(sizeDelta_, Vector2::One() - pivot_); }

void UiRect::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    const Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    // Shifting by this share of the offset keeps OffsetMax still. With size delta 100, pivot 0.5
    // and anchored 0, moving the min from -50 to -70 gives size delta 120 and anchored -10, so the
    // max stays 50.
    SetAnchoredPosition(anchored + Mul(offset, Vector2::One() - pivot_));
}

void UiRect::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    const Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored + Mul(offset, pivot_));
}

std::array<Vector3, 4> UiRect::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> UiRect::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = Transform().TransformPoint(c);
    return corners;
}

void UiRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    ChangeRect([&] {
        At(anchorMin_, axis) = anchor;
        At(anchorMax_, axis) = anchor;
        At(sizeDelta_, axis) = size;
    });
    Vector2 anchored = AnchoredPosition();
    // For the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, which puts the
    // rectangle's right side at -10.
    At(anchored, axis) = end ? -inset - size * (1 - Get(pivot_, axis)) : inset + size * Get(pivot_, axis);
    SetAnchoredPosition(anchored);
}

void UiRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // A parent width of 400 with anchors 0.25 and 0.75 already gives 200, so a size of 300 needs a
    // delta of 100.
    At(delta, a) = size - Get(ParentRect().Size(), a) * (Get(anchorMax_, a) - Get(anchorMin_, a));
    SetSizeDelta(delta);
}

bool UiRect::WorldToLocal(const engine::Transform& transform, Vector3 world, Vector3& local) {
    return WorldToLocalPoint(transform, world, local);
}

bool UiRect::ScreenPointToWorldPoint(Vector2 screen, const Camera* camera, Vector3& world) const {
    Vector3 origin{screen.x, screen.y, 0};
    Vector3 direction{0, 0, 1};
    if (camera && !camera->ScreenPointToRay(screen, origin, direction)) return false;
    const Vector3 normal = Transform().Rotation() * Vector3{0, 0, -1};
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float t = Vector3::Dot(Transform().Position() - origin, normal) / facing;
    // Without a camera the ray starts at z 0 and a rectangle at negative z must still be hit, so a
    // negative t is refused only with a camera.
    if (camera && t < 0) return false;
    world = origin + direction * t;
    return std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z);
}

bool UiRect::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const {
    Vector3 world;
    if (!ScreenPointToWorldPoint(screen, camera, world)) return false;
    Vector3 p;
    if (!WorldToLocal(Transform(), world, p)) return false;
    local = {p.x, p.y};
    return true;
}

bool UiRect::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screen, camera, local)) return false;
    const Rect r = GetRect();
    // Inclusive on every edge, so that a point on the border of a rectangle counts.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
