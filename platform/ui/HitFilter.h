#pragma once
// Role of a component that refines raycasts on its object (and, from an ancestor, on its
// descendants): a point inside a graphic's rectangle only counts as a hit when every
// active filter on the graphic's object and its ancestors accepts it.

#include "platform/core/Math.h"

namespace engine {

class Camera;

class HitFilter {
public:
    virtual ~HitFilter() = default;
    // Screen point in pixels (origin bottom-left); a null camera means an overlay canvas.
    virtual bool HitTest(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
