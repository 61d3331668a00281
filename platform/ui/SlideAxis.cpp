/*
 * Maps a pointer into a container's local space and measures its place along one axis.
 */
#include "platform/ui/SlideAxis.h"

#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiRect.h"

namespace engine {

bool PointerAlong(const UiRect& container, const PointerEvent& event, int axis, float& distance, float& length) {
    Vector2 local;
    if (!container.ScreenPointToLocalPoint(event.position, event.PressEventCamera(), local)) return false;
    const Rect r = container.GetRect();
    length = axis == 0 ? r.width : r.height;
    // Not clamped. With r.x = -50, a local x of 25 gives 75.
    distance = axis == 0 ? local.x - r.x : local.y - r.y;
    return length > 0;
}

}  // namespace engine
