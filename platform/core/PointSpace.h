#pragma once
// World-to-local conversion of points through a transform chain, shared by the UI's screen
// conversions and the 2D colliders.

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace engine {

// World to local through the transform chain; false when some x or y scale is zero. At an
// object with zero z scale the local z is taken as 0 (the point lies on its plane).
bool WorldToLocalPoint(const Transform& transform, Vector3 world, Vector3& local);

}  // namespace engine
