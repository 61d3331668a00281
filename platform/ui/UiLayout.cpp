/*
 * Collects layout roots for each world and rebuilds them in its layout phase. MarkForRebuild
 * climbs to the root and stores a handle to it; RebuildMarked takes the list, sorts it by depth
 * and runs Rebuild on each entry. Rebuild makes an input pass and a placing pass for each axis.
 * The per-world rebuilding flag, shared by both rebuild entry points, is what makes marks set
 * during a pass disappear.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/ExceptionText.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutItem.h"
#include "platform/ui/UiRect.h"

namespace engine {

namespace {

// The marks of one world. The phase hook owns it; the map only observes, so the entry of a
// dead world has expired (also when a new world is later made at the same address).
struct LayoutState {
    explicit LayoutState(World& w) : world(&w) {}
    World* world;
    std::vector<Handle<UiRect>> roots;
    bool rebuilding = false;
};

std::map<const World*, std::weak_ptr<LayoutState>>& States() {
    static std::map<const World*, std::weak_ptr<LayoutState>> states;
    return states;
}

LayoutState* Find(World& world) {
    auto it = States().find(&world);
    if (it == States().end()) return nullptr;
    auto state = it->second.lock();
    return state.get();  // kept alive by the world's phase hook
}

LayoutState& Ensure(World& world) {
    if (LayoutState* s = Find(world)) return *s;
    // Entries of dead worlds are cleared out here, when a new state is about to be made, so the
    // map does not keep growing as worlds come and go.
    std::erase_if(States(), [](const auto& entry) { return entry.second.expired(); });
    auto state = std::make_shared<LayoutState>(world);
    world.AddFramePhase(FramePhase::UiLayout, [state] { UiLayout::RebuildMarked(*state->world); });
    States()[&world] = state;
    return *state;
}

// Roles are found by a cast from the component, so one component can count as item, group and
// controller at once. The order of the object's components is kept.
template <class Role>
std::vector<Role*> Active(const SceneObject& object) {
    std::vector<Role*> out;
    for (Component* c : object.Components())
        if (auto* r = dynamic_cast<Role*>(c); r && c->IsActiveAndEnabled()) out.push_back(r);
    return out;
}

bool HasGroup(const SceneObject& object) { return !Active<LayoutGroup>(object).empty(); }
bool HasController(const SceneObject& object) { return !Active<LayoutController>(object).empty(); }

std::vector<UiRect*> ChildRects(const UiRect& rect) {
    std::vector<UiRect*> out;
    for (const engine::Transform* child : rect.Transform().Children())
        if (UiRect* r = UiRect::Of(child->Owner()); r && child->Owner().ActiveInHierarchy()) out.push_back(r);
    return out;
}

void CalculateInputs(UiRect& rect, int axis) {
    // Children go first because a group's own inputs may be computed from theirs.
    if (HasGroup(rect.Owner()))
        for (UiRect* child : ChildRects(rect)) CalculateInputs(*child, axis);
    for (LayoutItem* item : Active<LayoutItem>(rect.Owner()))
        axis == 0 ? item->CalculateLayoutInputHorizontal() : item->CalculateLayoutInputVertical();
}

void SetLayouts(UiRect& rect, int axis) {
    auto controllers = Active<LayoutController>(rect.Owner());
    // Ends the descent: without an active controller here, nothing below is placed from this root.
    if (controllers.empty()) return;
    // Self controllers size the object before its groups place children inside it.
    std::stable_partition(controllers.begin(), controllers.end(), [](LayoutController* c) {
        return dynamic_cast<LayoutSelfController*>(c) != nullptr;
    });
    for (LayoutController* c : controllers) axis == 0 ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (UiRect* child : ChildRects(rect)) SetLayouts(*child, axis);
}

void Rebuild(UiRect& root) {
    // Each step over a handle: a layout callback may destroy things.
    const Handle<Component> alive = root.GetHandle();
    for (int axis = 0; axis < 2; ++axis) {
        // Checked before both passes, since the callbacks of the one before may have destroyed the
        // root.
        if (!alive.Get()) return;
        CalculateInputs(root, axis);
        if (!alive.Get()) return;
        SetLayouts(root, axis);
    }
}

}  // namespace

void UiLayout::MarkForRebuild(UiRect& rect) {
    SceneObject& object = rect.Owner();
    if (object.IsTemplate()) return;
    World& world = object.GetWorld();
    // Find is used here rather than Ensure, so a mark that is dropped further down does not
    // register a phase hook for the world.
    if (LayoutState* s = Find(world); s && s->rebuilding) return;
    UiRect* root = &rect;
    // Climbs while each parent has a rectangle and an active group. For a label in a row in a
    // panel, both with groups, under a plain canvas, root moves to the row, then the panel, and
    // the loop breaks at the canvas.
    for (const engine::Transform* t = rect.Transform().Parent(); t; t = t->Parent()) {
        UiRect* parent = UiRect::Of(t->Owner());
        if (!parent || !HasGroup(t->Owner())) break;
        root = parent;
    }
    if (root == &rect && !HasController(object)) return;
    LayoutState& state = Ensure(world);
    // One entry per root is enough, however many of its descendants are marked.
    for (const auto& h : state.roots)
        if (h.Is(root)) return;
    state.roots.push_back(Handle<UiRect>(root));
}

void UiLayout::RebuildImmediate(UiRect& rect) {
    LayoutState& state = Ensure(rect.Owner().GetWorld());
    // Calls can nest, for example from a layout callback during the phase. The outermost call
    // alone clears the flag, also on an exception; otherwise an inner call would let marks through
    // while the outer pass still runs.
    const bool outer = !state.rebuilding;
    state.rebuilding = true;
    try {
        Rebuild(rect);
    } catch (...) {
        if (outer) state.rebuilding = false;
        throw;
    }
    if (outer) state.rebuilding = false;
}

void UiLayout::RebuildMarked(World& world) {
    LayoutState* state = Find(world);
    if (!state || state->roots.empty()) return;
    auto roots = std::move(state->roots);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    state->roots.clear();
    // Parents before children, so that a nested root sees its parent's final size.
    auto depth = [](const UiRect* r) {
        int d = 0;
        for (const engine::Transform* t = r->Transform().Parent(); t; t = t->Parent()) ++d;
        return d;
    };
    std::vector<UiRect*> live;
    for (const auto& h : roots)
        if (UiRect* r = h.Get(); r && r->Owner().ActiveInHierarchy()) live.push_back(r);
    // The sort is stable, so roots of equal depth are rebuilt in the order they were marked.
    std::stable_sort(live.begin(), live.end(),
                     [&](const UiRect* a, const UiRect* b) { return depth(a) < depth(b); });
    // Raw pointers serve for sorting, while no callbacks run. The rebuilds go back to handles,
    // because one root's layout may destroy another root that is still waiting.
    std::vector<Handle<UiRect>> handles;
    for (UiRect* r : live) handles.emplace_back(r);
    state->rebuilding = true;
    // One failing layout is logged and the other roots still get theirs.
    for (const auto& h : handles)
        if (UiRect* r = h.Get()) RunLogged([&] { Rebuild(*r); }, "layout rebuild");
    state->rebuilding = false;
}

int UiLayout::PendingCount(World& world) {
    LayoutState* state = Find(world);
    // Reads 0 during RebuildMarked, which empties the list before it starts.
    return state ? static_cast<int>(state->roots.size()) : 0;
}

bool UiLayout::IsRebuilding(World& world) {
    LayoutState* state = Find(world);
    return state && state->rebuilding;
}

}  // namespace engine
