#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/PointSpace.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {

// A point this close to an edge (local units, relative to the edge's length for long
// edges) counts as on it, so that float error of the world-to-local step does not decide.
constexpr double kEdgeTolerance = 1e-5;

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double px = static_cast<double>(p.x) - a.x, py = static_cast<double>(p.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    const double scale = std::max(1.0, std::sqrt(length2));
    if (length2 == 0) return std::hypot(px, py) <= kEdgeTolerance * scale;
    const double t = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
    return std::hypot(px - t * dx, py - t * dy) <= kEdgeTolerance * scale;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D()
    : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

void PolygonCollider2D::SetPath(std::size_t index, Path points) {
    if (index >= paths_.size()) paths_.resize(index + 1);
    paths_[index] = std::move(points);
}

void PolygonCollider2D::SetPoints(Path points) { paths_.assign(1, std::move(points)); }

bool PolygonCollider2D::PathContains(const Path& path, Vector2 p) {
    if (path.size() < 2) return path.size() == 1 && OnSegment(path[0], path[0], p);
    bool inside = false;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vector2 a = path[j], b = path[i];
        if (OnSegment(a, b, p)) return true;
        // Half-open in y, so a vertex level with the point counts for one of its edges only.
        if ((a.y <= p.y) != (b.y <= p.y)) {
            const double x = a.x + (static_cast<double>(p.y) - a.y) / (static_cast<double>(b.y) - a.y) *
                                       (static_cast<double>(b.x) - a.x);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonCollider2D::OverlapPoint(Vector2 world) const {
    if (!IsActiveAndEnabled()) return false;
    Vector3 local;
    if (!WorldToLocalPoint(Transform(), Vector3{world.x, world.y, Transform().Position().z}, local))
        return false;
    const Vector2 p = Vector2{local.x, local.y} - offset_;
    int count = 0;
    for (const Path& path : paths_)
        if (PathContains(path, p)) ++count;
    return count % 2 == 1;
}

}  // namespace engine
