#pragma once
// What the controls that slide along one axis (sliders, scrollbars) share: their
// direction, and where the pointer lies along the axis of their container.

#include "platform/core/Math.h"

namespace engine {

class UiRect;
struct PointerEvent;

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// 0 for the horizontal directions, 1 for the vertical ones.
inline int SlideAxis(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }
// True when the value grows toward the left or the bottom.
inline bool SlideReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}
inline float& AxisComponent(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The pointer's distance from the minimum edge of the container's rectangle along the
// axis, and the rectangle's length along it; false when the point cannot be mapped or the
// length is not positive.
bool PointerAlong(const UiRect& container, const PointerEvent& event, int axis, float& distance, float& length);

}  // namespace engine
