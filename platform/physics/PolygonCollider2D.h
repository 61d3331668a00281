#pragma once
// 2D polygon collider: one or more closed paths of points in the object's local space
// (x and y), an enabled flag and a trigger flag. Nothing is simulated here; the one query
// is the overlap test of a world point, which the UI's polygon hit areas use.

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class PolygonCollider2D : public Cloneable<PolygonCollider2D> {
  public:
    using Path = std::vector<Vector2>;

    // A new collider holds one path: the square of side 1 around the origin.
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D&) = default;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // Offset of every path in local space.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    std::size_t PathCount() const { return paths_.size(); }
    // Grows the list with empty paths, or drops the last ones.
    void SetPathCount(std::size_t count) { paths_.resize(count); }
    // The points of path `index`; std::out_of_range for a bad index.
    const Path& GetPath(std::size_t index) const { return paths_.at(index); }
    // Sets path `index`, growing the list with empty paths to reach it.
    void SetPath(std::size_t index, Path points);
    // Path 0 (empty when there are no paths); setting it makes the collider one path.
    Path Points() const { return paths_.empty() ? Path{} : paths_[0]; }
    void SetPoints(Path points);

    // Whether the world point lies inside the collider, seen along the local z axis: inside
    // an odd number of its paths (so a path inside another cuts a hole), points on an edge
    // included. Always false while the collider is not active and enabled, and when the
    // object's transform cannot be inverted.
    bool OverlapPoint(Vector2 world) const;

    // The same test of a local point against one closed path (edges included).
    static bool PathContains(const Path& path, Vector2 local);

  private:
    std::vector<Path> paths_;
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
