/*
 * Limits an image's hits to a polygon: OnStart takes it from the collider, HitTest converts the
 * screen point to local space and asks Contains, and JudgeInside and OutsideRect read the same
 * points.
 */
#include "ui/graphics/WorldMapZoneImage.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"

engine::Handle<engine::Camera> WorldMapZoneImage::MyUICamera;

void WorldMapZoneImage::OnStart() {
    SpriteImage::OnStart();
    mLayoutRect = engine::Handle<engine::UiRect>(&GetUiRect());
    // Without a collider the polygon stored with the template stays in force.
    if (auto* collider = Owner().GetComponent<engine::PolygonCollider2D>()) {
        Vertexs = collider->Points();
        collider->SetEnabled(false);
    }
}

void WorldMapZoneImage::OnDestroy() {
    SpriteImage::OnDestroy();
    mLayoutRect.Reset();
    Vertexs.reset();
}

bool WorldMapZoneImage::HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    // A polygon that is present but empty does not fall back here: Contains then makes every point
    // a miss.
    if (!Vertexs) return SpriteImage::HitTest(screenPoint, eventCamera);
    // Before the first frame the rectangle is not taken yet: the object's own is the same one.
    const engine::UiRect* rect = mLayoutRect.Get();
    if (!rect) rect = &GetUiRect();
    engine::Vector2 local;
    if (!rect->ScreenPointToLocalPoint(screenPoint, MyUICamera.Get(), local)) return false;
    return Contains(*Vertexs, local);
}

bool WorldMapZoneImage::Contains(const std::vector<engine::Vector2>& pVertexs, engine::Vector2 pPoint) {
    const float x = pPoint.x, y = pPoint.y;
    int count = 0;
    for (std::size_t i = 0; i < pVertexs.size(); ++i) {
        const engine::Vector2 from = pVertexs[i];
        const engine::Vector2 to = pVertexs[i + 1 < pVertexs.size() ? i + 1 : 0];
        const float a = from.x, b = from.y, c = to.x, d = to.y;
        // The half-open range counts a corner shared by two rising edges once, not twice. It also
        // leaves out horizontal edges, so d - b below is never 0.
        if ((b <= y && y < d) || (d <= y && y < b)) {
            // In the square (0, 0) to (10, 10) the point (5, 5) meets the right edge at x = 10,
            // which counts, and the left at 0, which does not: one crossing, inside.
            const float crossing = a + (y - b) / (d - b) * (c - a);
            if (x < crossing) ++count;
        }
    }
    return count % 2 == 1;
}

bool WorldMapZoneImage::JudgeInside(engine::Vector2 pos) const { return Vertexs && Contains(*Vertexs, pos); }

engine::Rect WorldMapZoneImage::OutsideRect() const {
    if (!Vertexs || Vertexs->empty()) return {};
    // Starting from the first point rather than zero keeps the origin out of the bounds.
    engine::Vector2 lo = Vertexs->front(), hi = lo;
    for (const engine::Vector2 v : *Vertexs) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
