#include "platform/core/PointSpace.h"

#include <vector>

namespace engine {

bool WorldToLocalPoint(const Transform& transform, Vector3 world, Vector3& local) {
    std::vector<const Transform*> chain;
    for (const Transform* t = &transform; t; t = t->Parent()) chain.push_back(t);
    Vector3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Vector3 s = (*it)->LocalScale();
        if (s.x == 0 || s.y == 0) return false;
        p = (*it)->LocalRotation().Inverse() * (p - (*it)->LocalPosition());
        // A zero depth scale flattens the subtree onto the plane of that object: every point
        // of it lies at local z 0 there, so the walk goes on (UI scalers write (s, s, 0)).
        p = {p.x / s.x, p.y / s.y, s.z == 0 ? 0.0f : p.z / s.z};
    }
    local = p;
    return true;
}

}  // namespace engine
