/*
 * Turns simulated pointer, scroll and selection actions into calls on the receivers of scene
 * objects. Each pointer action raycasts the graphics, takes the topmost hit and dispatches from
 * its object. Press, MoveTo and Release share one PointerEvent, which carries the hovered,
 * pressed, clicked and dragged objects from step to step; Scroll works on a copy of it. Receivers
 * may destroy objects during a dispatch, so targets are kept as handles and read again afterwards,
 * inside a keep-alive scope.
 */
#include "platform/ui/InputSimulator.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventReceivers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace engine {

using namespace ui_dispatch;

namespace {

// Walks parents before children and numbers the graphics in that order, so a later one has a
// greater depth. The number is taken before the canvas and hit tests, so graphics that miss use
// one up too. An inactive object ends the walk for its whole subtree.
void CollectHits(const SceneObject& object, Vector2 screen, int& depth, std::vector<RaycastResult>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        const int d = depth++;
        const Canvas* canvas = g->GetCanvas();
        if (!canvas) continue;
        const Camera* camera = canvas->EventCamera();
        if (!g->HitsScreenPoint(screen, camera)) continue;
        RaycastResult r;
        r.object = const_cast<SceneObject&>(object).GetHandle();
        r.graphic = MakeHandle(g);
        r.screenPosition = screen;
        r.sortingOrder = canvas->EffectiveSortingOrder();
        r.depth = d;
        r.camera = MakeHandle(const_cast<Camera*>(camera));
        out.push_back(r);
    }
    for (const Transform* child : object.Transform().Children()) CollectHits(child->Owner(), screen, depth, out);
}

SceneObject* Parent(SceneObject* o) { return o->Transform().Parent() ? &o->Transform().Parent()->Owner() : nullptr; }

// The object and its ancestors up to, not including, stop; taken before a dispatch, whose
// receivers may destroy any of them.
std::vector<Handle<SceneObject>> Chain(SceneObject* from, SceneObject* stop) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* o = from; o && o != stop; o = Parent(o)) chain.push_back(o->GetHandle());
    return chain;
}

}  // namespace

std::vector<RaycastResult> InputSimulator::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (SceneObject* root : world_->RootObjects()) CollectHits(*root, screen, depth, hits);
    // The higher sorting order wins, and depth decides only within one order: order 1 at depth 3
    // comes before order 0 at depth 9.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

// On a miss the result has no object but still carries the screen position.
RaycastResult InputSimulator::Topmost(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    if (hits.empty()) {
        RaycastResult none;
        none.screenPosition = screen;
        return none;
    }
    return hits.front();
}

Vector2 InputSimulator::ScreenCenterOf(const SceneObject& object) {
    Vector3 world = object.Transform().Position();
    if (const UiRect* rect = UiRect::Of(object)) {
        const auto corners = rect->GetWorldCorners();
        // The midpoint of two opposite corners is the centre wherever the rect's own position lies
        // within it.
        world = (corners[0] + corners[2]) * 0.5f;
    }
    if (const Canvas* canvas = Canvas::Of(object))
        if (const Camera* camera = canvas->EventCamera()) return camera->WorldToScreenPoint(world);
    // Without an event camera, the world x and y are used directly as screen pixels.
    return {world.x, world.y};
}

// Moves the hover from the current object to newTarget, or to nothing when it is null. Only the
// branches that differ are told: going from one button to its sibling in a panel exits the first
// and enters the second, while the panel gets neither call.
void InputSimulator::UpdateHover(SceneObject* newTarget) {
    PointerEvent& ev = pointer_;
    ev.input = this;
    // Exit and enter receivers may destroy objects of either chain: both are walked by handle.
    const Handle<SceneObject> target = newTarget ? newTarget->GetHandle() : Handle<SceneObject>();
    if (!target || !ev.pointerEnter) {
        // Innermost first, as entering went outermost last.
        for (const auto& h : Chain(ev.pointerEnter.Get(), nullptr))
            Execute<PointerExitReceiver>(h.Get(), [&](PointerExitReceiver& r) { r.OnPointerExit(ev); });
        ev.hovered.clear();
        if (!target) {
            ev.pointerEnter.Reset();
            return;
        }
    }
    if (ev.pointerEnter.Get() == target.Get()) return;
    // The nearest object that is an ancestor of both (or either itself).
    SceneObject* common = nullptr;
    for (SceneObject* a = ev.pointerEnter.Get(); a && !common; a = Parent(a))
        for (SceneObject* b = target.Get(); b; b = Parent(b))
            if (a == b) {
                common = a;
                break;
            }
    // Collected before the exit calls, which may destroy objects on the way and break the parent
    // links.
    const auto entering = Chain(target.Get(), common);
    for (const auto& h : Chain(ev.pointerEnter.Get(), common)) {
        Execute<PointerExitReceiver>(h.Get(), [&](PointerExitReceiver& r) { r.OnPointerExit(ev); });
        std::erase_if(ev.hovered, [&h](const Handle<SceneObject>& e) { return e == h; });
    }
    ev.pointerEnter = target;
    for (const auto& h : entering) {
        // An exit receiver or an earlier enter receiver may have destroyed this one.
        if (!h) continue;
        Execute<PointerEnterReceiver>(h.Get(), [&](PointerEnterReceiver& r) { r.OnPointerEnter(ev); });
        ev.hovered.push_back(h);
    }
}

void InputSimulator::Press(Vector2 screen) {
    // Receivers may destroy what this step still points at (a close button its window).
    World::KeepAliveScope keepAlive(*world_);
    PointerEvent& ev = pointer_;
    ev.input = this;
    // Ends a press still being held, before the position changes, because Release raycasts at the
    // stored position.
    if (pressed_) Release();
    ev.delta = screen - ev.position;
    ev.position = screen;
    ev.pressPosition = screen;
    ev.eligibleForClick = true;
    ev.dragging = false;
    ev.useDragThreshold = true;
    ev.used = false;
    const RaycastResult hit = Topmost(screen);
    ev.pointerCurrentRaycast = hit;
    ev.pointerPressRaycast = hit;

    // Pressing anywhere that doesn't lead to the selected object clears the selection. The press
    // itself selects nothing; that is left to receivers.
    if (FindReceiver<SelectReceiver>(hit.object.Get()) != selected_.Get()) SetSelected(nullptr);
    UpdateHover(hit.object.Get());

    // Read through the handle after each dispatch: a receiver may have destroyed it.
    SceneObject* pressed =
        ExecuteHierarchy<PointerDownReceiver>(hit.object.Get(), [&](PointerDownReceiver& r) { r.OnPointerDown(ev); });
    SceneObject* over = hit.object.Get();
    SceneObject* click = FindReceiver<PointerClickReceiver>(over);
    // With no pointer-down receiver, the click receiver counts as the pressed object, so repeated
    // clicks on it are still counted.
    if (!pressed) pressed = click;
    const double now = Time::UnscaledTime();
    // The gap runs from the previous press, not the first of the series: presses on one object at
    // 1.0, 1.2 and 1.4 count 1, 2 and 3, and one at 1.8 starts again at 1.
    if (pressed && pressed == ev.lastPress.Get() && now - ev.clickTime < 0.3)
        ++ev.clickCount;
    else
        ev.clickCount = 1;
    ev.clickTime = now;
    ev.pointerPress = pressed ? pressed->GetHandle() : Handle<SceneObject>();
    ev.rawPointerPress = over ? over->GetHandle() : Handle<SceneObject>();
    ev.pointerClick = click ? click->GetHandle() : Handle<SceneObject>();
    if (pressed) ev.lastPress = pressed->GetHandle();

    SceneObject* drag = FindReceiver<DragReceiver>(over);
    // Remembers the drag candidate at press time; ProcessDrag starts the drag only once the
    // pointer has moved enough.
    ev.pointerDrag = drag ? drag->GetHandle() : Handle<SceneObject>();
    if (drag) Execute<InitializeDragReceiver>(drag, [&](InitializeDragReceiver& r) { r.OnInitializePotentialDrag(ev); });
    pressed_ = true;
}

void InputSimulator::MoveTo(Vector2 screen) {
    World::KeepAliveScope keepAlive(*world_);
    PointerEvent& ev = pointer_;
    ev.input = this;
    ev.delta = screen - ev.position;
    ev.position = screen;
    const RaycastResult hit = Topmost(screen);
    ev.pointerCurrentRaycast = hit;
    // In touch mode a pointer that isn't pressed hovers over nothing, so moving it leaves the
    // hover alone.
    if (pressed_ || !touchMode) UpdateHover(hit.object.Get());
    if (pressed_) ProcessDrag();
}

void InputSimulator::ProcessDrag() {
    PointerEvent& ev = pointer_;
    SceneObject* drag = ev.pointerDrag.Get();
    if (!ev.IsPointerMoving() || !drag) return;
    if (!ev.dragging) {
        const Vector2 moved = ev.pressPosition - ev.position;
        // Compares squares to avoid a root. The distance is from the press position, so small
        // moves add up: with a threshold of 10, an offset of (6, 8) gives 100 and starts the drag.
        if (!ev.useDragThreshold || Vector2::Dot(moved, moved) >= dragThreshold * dragThreshold) {
            Execute<BeginDragReceiver>(drag, [&](BeginDragReceiver& r) { r.OnBeginDrag(ev); });
            ev.dragging = true;
        }
    }
    if (!ev.dragging) return;
    // When the drag belongs to another object than the press, the pressed one gets its pointer-up
    // now and the click is cancelled. Clearing the handle keeps Release from sending it a second
    // one. If both are the same object, a click can still follow the drag.
    if (ev.pointerPress.Get() != drag) {
        Execute<PointerUpReceiver>(ev.pointerPress.Get(), [&](PointerUpReceiver& r) { r.OnPointerUp(ev); });
        ev.eligibleForClick = false;
        ev.pointerPress.Reset();
        ev.rawPointerPress.Reset();
    }
    // Read through the handle again, since the begin-drag or pointer-up receivers may have
    // destroyed the object.
    Execute<DragReceiver>(ev.pointerDrag.Get(), [&](DragReceiver& r) { r.OnDrag(ev); });
}

// Ends the press in a fixed order: pointer-up, click, drop, end of drag, then hover. Does nothing
// when no press is held, so ReleaseAt without a press is just a move.
void InputSimulator::Release() {
    if (!pressed_) return;
    World::KeepAliveScope keepAlive(*world_);
    PointerEvent& ev = pointer_;
    ev.input = this;
    ev.delta = Vector2::Zero();
    const RaycastResult hit = Topmost(ev.position);
    ev.pointerCurrentRaycast = hit;

    // The object under the pointer is read through its handle after each dispatch.
    Execute<PointerUpReceiver>(ev.pointerPress.Get(), [&](PointerUpReceiver& r) { r.OnPointerUp(ev); });
    SceneObject* click = FindReceiver<PointerClickReceiver>(hit.object.Get());
    // A click needs the same click receiver under the pointer at press and at release, and no drag
    // that cancelled it.
    if (ev.pointerClick.Get() && ev.pointerClick.Get() == click && ev.eligibleForClick)
        Execute<PointerClickReceiver>(click, [&](PointerClickReceiver& r) { r.OnPointerClick(ev); });
    const bool wasDragging = ev.pointerDrag.Get() && ev.dragging;
    // Drop comes before the end of the drag, while the event still names the dragged object.
    if (wasDragging) ExecuteHierarchy<DropReceiver>(hit.object.Get(), [&](DropReceiver& r) { r.OnDrop(ev); });
    ev.eligibleForClick = false;
    ev.pointerPress.Reset();
    ev.rawPointerPress.Reset();
    ev.pointerClick.Reset();
    if (wasDragging) Execute<EndDragReceiver>(ev.pointerDrag.Get(), [&](EndDragReceiver& r) { r.OnEndDrag(ev); });
    ev.dragging = false;
    ev.pointerDrag.Reset();
    pressed_ = false;
    if (touchMode) {
        UpdateHover(nullptr);
    } else if (hit.object.Get() != ev.pointerEnter.Get()) {
        // Leaving everything first makes ancestors common to both objects get an exit and a new
        // enter, which a direct change of hover would spare them.
        UpdateHover(nullptr);
        UpdateHover(hit.object.Get());
    }
}

void InputSimulator::ReleaseAt(Vector2 screen) {
    MoveTo(screen);
    Release();
}

void InputSimulator::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void InputSimulator::Scroll(Vector2 screen, Vector2 delta) {
    World::KeepAliveScope keepAlive(*world_);
    // Working on a copy leaves the stored position, press and hover as they were.
    PointerEvent ev = pointer_;
    ev.input = this;
    ev.position = screen;
    ev.scrollDelta = delta;
    ev.pointerCurrentRaycast = Topmost(screen);
    ExecuteHierarchy<ScrollReceiver>(ev.pointerCurrentRaycast.object.Get(), [&](ScrollReceiver& r) { r.OnScroll(ev); });
}

// Selecting the object already selected sends no events. During the deselect call the old object
// still counts as selected; the new one is stored before its select call.
void InputSimulator::SetSelected(SceneObject* object) {
    if (selected_.Get() == object) return;
    World::KeepAliveScope keepAlive(*world_);
    InputEvent ev;
    ev.input = this;
    const Handle<SceneObject> next = object ? object->GetHandle() : Handle<SceneObject>();
    if (SceneObject* old = selected_.Get()) Execute<DeselectReceiver>(old, [&](DeselectReceiver& r) { r.OnDeselect(ev); });
    // The deselect receivers may have destroyed the object to select.
    selected_ = next;
    if (SceneObject* o = next.Get()) Execute<SelectReceiver>(o, [&](SelectReceiver& r) { r.OnSelect(ev); });
}

// Goes to the selected object through Execute, not through ExecuteHierarchy as scrolling does, and
// leaves the pointer state untouched.
void InputSimulator::Submit() {
    InputEvent ev;
    ev.input = this;
    Execute<SubmitReceiver>(selected_.Get(), [&](SubmitReceiver& r) { r.OnSubmit(ev); });
}

void InputSimulator::Cancel() {
    InputEvent ev;
    ev.input = this;
    Execute<CancelReceiver>(selected_.Get(), [&](CancelReceiver& r) { r.OnCancel(ev); });
}

}  // namespace engine
