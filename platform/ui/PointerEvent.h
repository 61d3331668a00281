#pragma once
// Data of the UI input events: the base every event carries, the pointer event (position,
// press and drag state, the objects involved) and the move event of keyboard or pad
// navigation. Filled by InputSimulator and handed to the receivers (EventReceivers.h).

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Camera;
class Graphic;
class InputSimulator;

struct InputEvent {
    // The input that sends the event (nullptr when a test calls a receiver directly).
    InputSimulator* input = nullptr;
    bool used = false;
    void Use() { used = true; }
};

// What a raycast hit: the graphic's object, the graphic, and where.
struct RaycastResult {
    Handle<SceneObject> object;
    Handle<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  // drawing order within the world; higher is on top
    Handle<Camera> camera;
};

struct PointerEvent : InputEvent {
    enum class Button { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    Button button = Button::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    // The object the pointer is over (entered), the receiver of the press, the object
    // actually hit by the press, the receiver of the click and of the drag.
    Handle<SceneObject> pointerEnter;
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> lastPress;
    Handle<SceneObject> rawPointerPress;
    Handle<SceneObject> pointerClick;
    Handle<SceneObject> pointerDrag;
    std::vector<Handle<SceneObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;  // unscaled seconds of the last press

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    // Camera of the press's raycast (nullptr for overlay canvases).
    const Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    const Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
};

struct MoveEvent : InputEvent {
    enum class Direction { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };
    Vector2 moveVector;
    Direction moveDir = Direction::None;
};

}  // namespace engine
