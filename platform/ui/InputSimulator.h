#pragma once
// Pointer input for the UI of one world, driven by code (tests, the host): press, move,
// release and scroll at screen points. Each call raycasts the graphics (topmost first:
// higher canvas sorting order, then later in drawing order) and sends the events the way
// a touch screen does:
//   press:   enter/exit updates, pointer down (to the nearest receiver up the hierarchy),
//            initialize-potential-drag on the drag receiver;
//   move:    enter/exit updates; while pressed and past the drag threshold begin drag once,
//            then drag (a press receiver that is not the drag receiver gets its pointer up
//            and loses the click);
//   release: pointer up to the press receiver, click when the click receiver under the
//            pointer is the one pressed, drop (when dragging), end drag, then exit from
//            everything entered (touch mode; in mouse mode the pointer stays over it).
// Events are sent between frames, at the time of the last frame stepped.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

class World;

class InputSimulator {
public:
    explicit InputSimulator(World& world) : world_(&world) {}

    // Every graphic hit at the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;

    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    // Releases where the pointer is.
    void Release();
    // Moves, then releases.
    void ReleaseAt(Vector2 screen);
    void Tap(Vector2 screen);
    void Scroll(Vector2 screen, Vector2 delta);
    bool IsPressed() const { return pressed_; }
    const PointerEvent& Pointer() const { return pointer_; }

    // The screen point at the centre of an object's rectangle (its position when it has none).
    static Vector2 ScreenCenterOf(const SceneObject& object);

    // ---- Selection: the selected object gets submit and cancel.
    SceneObject* Selected() const { return selected_.Get(); }
    // Sends deselect to the old and select to the new object (nothing when unchanged).
    void SetSelected(SceneObject* object);
    void Submit();
    void Cancel();

    // Pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10;
    // Touch: the pointer only exists while pressed. Mouse: it hovers between presses.
    bool touchMode = true;

private:
    RaycastResult Topmost(Vector2 screen) const;
    void UpdateHover(SceneObject* target);
    void ProcessDrag();

    World* world_;
    PointerEvent pointer_;
    Handle<SceneObject> selected_;
    bool pressed_ = false;
};

}  // namespace engine
