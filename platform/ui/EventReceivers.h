#pragma once
// The roles of components that receive UI input events, one per kind, and the dispatch
// rules: an event goes to every active and enabled component of one object that has the
// role; the "hierarchy" form picks the nearest object, from the target up through its
// ancestors, that has a receiver. An exception from a receiver is logged and the others
// still run. A receiver may destroy its own object (a close button): the dispatch holds the
// world's keep-alive scope, and receivers destroyed meanwhile get nothing more.

#include <exception>
#include <string>
#include <vector>

#include "platform/core/ExceptionText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

#define ENGINE_UI_RECEIVER(Role, Method, EventType)  \
    class Role {                                     \
    public:                                          \
        virtual ~Role() = default;                   \
        virtual void Method(EventType& event) = 0;   \
    };

ENGINE_UI_RECEIVER(PointerEnterReceiver, OnPointerEnter, PointerEvent)
ENGINE_UI_RECEIVER(PointerExitReceiver, OnPointerExit, PointerEvent)
ENGINE_UI_RECEIVER(PointerDownReceiver, OnPointerDown, PointerEvent)
ENGINE_UI_RECEIVER(PointerUpReceiver, OnPointerUp, PointerEvent)
ENGINE_UI_RECEIVER(PointerClickReceiver, OnPointerClick, PointerEvent)
ENGINE_UI_RECEIVER(InitializeDragReceiver, OnInitializePotentialDrag, PointerEvent)
ENGINE_UI_RECEIVER(BeginDragReceiver, OnBeginDrag, PointerEvent)
ENGINE_UI_RECEIVER(DragReceiver, OnDrag, PointerEvent)
ENGINE_UI_RECEIVER(EndDragReceiver, OnEndDrag, PointerEvent)
ENGINE_UI_RECEIVER(DropReceiver, OnDrop, PointerEvent)
ENGINE_UI_RECEIVER(ScrollReceiver, OnScroll, PointerEvent)
ENGINE_UI_RECEIVER(UpdateSelectedReceiver, OnUpdateSelected, InputEvent)
ENGINE_UI_RECEIVER(SelectReceiver, OnSelect, InputEvent)
ENGINE_UI_RECEIVER(DeselectReceiver, OnDeselect, InputEvent)
ENGINE_UI_RECEIVER(MoveReceiver, OnMove, MoveEvent)
ENGINE_UI_RECEIVER(SubmitReceiver, OnSubmit, InputEvent)
ENGINE_UI_RECEIVER(CancelReceiver, OnCancel, InputEvent)

#undef ENGINE_UI_RECEIVER

namespace ui_dispatch {

// The active and enabled components of the object that have the role, in component order.
template <class Role>
std::vector<Role*> ReceiversOn(const SceneObject& object) {
    std::vector<Role*> out;
    for (Component* c : object.Components())
        if (auto* r = dynamic_cast<Role*>(c); r && c->IsActiveAndEnabled()) out.push_back(r);
    return out;
}

// Calls call(receiver) on every receiver of the object; true when there was one.
template <class Role, class F>
bool Execute(SceneObject* object, F&& call) {
    if (!object) return false;
    World::KeepAliveScope keepAlive(object->GetWorld());
    std::vector<Handle<Component>> receivers;
    for (Role* r : ReceiversOn<Role>(*object)) receivers.push_back(dynamic_cast<Component*>(r)->GetHandle());
    for (const auto& h : receivers) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        RunLogged([&] { call(*dynamic_cast<Role*>(c)); }, "UI event receiver");
    }
    return !receivers.empty();
}

// The object itself or its nearest ancestor that has a receiver of the role; nullptr if none.
template <class Role>
SceneObject* FindReceiver(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Transform().Parent() ? &o->Transform().Parent()->Owner() : nullptr)
        if (!ReceiversOn<Role>(*o).empty()) return o;
    return nullptr;
}

// Execute on FindReceiver(start); returns the object that received it, or nullptr (also
// when a receiver destroyed it).
template <class Role, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, F&& call) {
    SceneObject* target = FindReceiver<Role>(start);
    if (!target) return nullptr;
    const Handle<SceneObject> handle = target->GetHandle();
    Execute<Role>(target, call);
    return handle.Get();
}

}  // namespace ui_dispatch

}  // namespace engine
