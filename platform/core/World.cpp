/*
 * Runs a tree of scene objects and their components frame by frame, from creation and cloning
 * through to destruction. Step moves the clocks on and then calls, in a fixed order, phase hooks,
 * first starts, fixed steps, updates, delayed work, routines, late updates and the queued
 * destroys. Hooks may create, disable or destroy nearly anything while a loop is running, so loops
 * work on snapshots, handles or shared lists and check each item again just before using it.
 * Destroyed objects and components are first marked dead and parked in graveyard_, so raw pointers
 * held by a running loop can still be tested until the graveyard is flushed. Component lists for
 * each hook are cached and must be invalidated whenever the components of non-template objects
 * change.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/Checked.h"
#include "platform/core/ExceptionText.h"
#include "platform/io/EngineLog.h"
#include "platform/io/SettingsStore.h"

namespace engine {

namespace {

// Worlds form a chain: each one remembers the world that was current before it and puts it back
// when destroyed. They must therefore be destroyed in the reverse order of their construction.
World* g_current = nullptr;

// Pre-order list of an object's subtree.
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    // A parent always lands before its children. Instantiate needs this to find a clone's parent
    // already made, and ChangeHierarchy to refresh active flags from the top down.
    out.push_back(&root);
    for (Transform* child : root.Transform().Children()) CollectSubtree(child->Owner(), out);
}

std::string Where(const Component& c, std::string_view hook) {
    return TypeName(typeid(c)) + "." + std::string(hook) + " on \"" + c.Name() + "\"";
}

// Pops the entries whose time has come and runs each, in due-time order, then in the order
// they were added. An entry removed by an earlier one is skipped; one added meanwhile
// waits for the next poll.
template <class Entry, class Run>
void RunDue(std::vector<Entry>& entries, double now, Run run) {
    // Holds keys, not iterators, because run may add or remove entries. Sorting the pairs breaks
    // ties by sequence: with (2.0, 5), (1.0, 7) and (1.0, 6) due, the order is 6, 7, 5.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Entry& e : entries)
        if (e.due <= now) due.emplace_back(e.due, e.sequence);
    std::sort(due.begin(), due.end());
    for (const auto& [when, sequence] : due) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.sequence == sequence; });
        if (it == entries.end()) continue;
        // The entry is moved out and erased before it runs, so whatever run does to the vector
        // cannot invalidate it, and it cannot fire twice.
        Entry entry = std::move(*it);
        entries.erase(it);
        run(entry);
    }
}

}  // namespace

// ---- Construction and teardown -------------------------------------------------------------

World::World() : previous_(g_current) { g_current = this; }

// Tears down in dependency order: routines and delayed work first, then the live trees with their
// hooks, then the templates, and the graveyard after them. The previous world becomes current
// again only at the very end, so hooks called from here still see this world through Current().
World::~World() {
    tearingDown_ = true;
    // Routines first: their frames may hold handles and callbacks into the objects.
    std::vector<std::shared_ptr<RoutineState>> routines = std::move(routines_);
    routines_.clear();
    for (auto& s : routines) {
        s->ended = true;
        // A coroutine may only be destroyed while suspended, so a running one is left alone. The
        // handle is cleared before destroy(), so that destructors in the frame which come back
        // here find nothing left to destroy.
        if (s->coroutine && !s->running) std::exchange(s->coroutine, {}).destroy();
    }
    routines.clear();
    delayedCalls_.clear();
    delayedCallbacks_.clear();
    pendingDestroys_.clear();
    // Every scene tree, root by root; hooks may create objects, which are taken too.
    for (int guard = 0; !objects_.empty() && guard < 1000000; ++guard) {
        // Starting from the root takes the whole tree in one call. The loop counter puts a bound
        // on hooks that keep creating new objects.
        DestroyNow(objects_.front()->Transform().Root().Owner());
    }
    // Templates never got OnCreate or OnEnable, so there are no matching hooks to call; ending
    // their lives is enough.
    for (auto& t : templates_) {
        t->EndLife();
        t->transform_.EndLife();
        for (auto& c : t->components_) c->EndLife();
    }
    templates_.clear();
    objects_.clear();
    FlushGraveyard();
    for (auto& s : routines_) s->ended = true;
    routines_.clear();
    phaseHooks_.clear();
    g_current = previous_;
}

World* World::Current() { return g_current; }

// For callers that cannot work without a world; Current() returns null instead of throwing.
World& World::Require() {
    if (!g_current) throw std::logic_error("there is no current world");
    return *g_current;
}

void World::FlushGraveyard() {
    // Destructors of freed objects may free further objects; loop until quiet.
    while (!graveyard_.empty()) {
        // The batch is moved into a local vector because destructors may push to graveyard_ while
        // it is being emptied.
        std::vector<std::unique_ptr<Object>> dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

// ---- Objects and lookup --------------------------------------------------------------------

SceneObject* World::NewObject(std::string name, SceneObject* parent, bool isTemplate) {
    // The parent is checked before anything is allocated, so a throw here leaves the world as it
    // was.
    if (parent) {
        if (!parent->IsAlive()) throw std::logic_error("CreateObject: the parent was destroyed");
        if (&parent->GetWorld() != this)
            throw std::logic_error("CreateObject: the parent belongs to another world");
    }
    auto object = std::make_unique<SceneObject>(*this, std::move(name), isTemplate);
    SceneObject* raw = object.get();
    (isTemplate ? templates_ : objects_).push_back(std::move(object));
    if (parent) {
        // Both directions of the link are set before the refresh, because the active state depends
        // on the parent: a child of an inactive object starts inactive in the hierarchy. The
        // dispatch lists stay valid, as the new object has no components yet.
        raw->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&raw->transform_);
        raw->RefreshActiveInHierarchy();
    }
    return raw;
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    // A child of a template is itself a template, so it stays out of objects_, the name searches
    // and the dispatch lists.
    return NewObject(std::move(name), parent, parent && parent->IsTemplate());
}

SceneObject* World::CreateTemplate(std::string name) { return NewObject(std::move(name), nullptr, true); }

// Returns the first match in creation order, so with duplicate names the oldest active object
// wins. The search is linear and does not cover templates.
SceneObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->Name() == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* World::FindIncludingInactive(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->Name() == name) return o.get();
    return nullptr;
}

std::vector<SceneObject*> World::Objects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> World::RootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->Transform().Parent()) out.push_back(o.get());
    return out;
}

// ---- Instantiation -------------------------------------------------------------------------

SceneObject* World::Instantiate(const SceneObject& source, SceneObject* parent) {
    return Instantiate(source, parent, nullptr);
}

// Works in passes: clone all components, build the object tree, call OnCloned everywhere, then run
// OnCreate and OnEnable. The hooks wait until the whole tree stands, so that each one can reach
// any part of the copy.
SceneObject* World::Instantiate(const SceneObject& source, SceneObject* parent, CloneMap* mapOut) {
    if (!source.IsAlive()) throw std::logic_error("Instantiate: the source was destroyed");
    if (&source.GetWorld() != this)
        throw std::logic_error("Instantiate: the source belongs to another world");
    DispatchScope scope(*this);

    // Copy every component first, so that a type without Clone() fails before anything exists.
    struct Node {
        const SceneObject* source;
        std::size_t parentIndex;
        std::vector<std::pair<const Component*, std::unique_ptr<Component>>> components;
    };
    std::vector<Node> nodes;
    std::vector<SceneObject*> subtree;
    CollectSubtree(const_cast<SceneObject&>(source), subtree);
    for (SceneObject* o : subtree) {
        Node node{o, 0, {}};
        if (o != &source) {
            const SceneObject* p = &o->Transform().Parent()->Owner();
            // The parent is already in nodes because the subtree is in pre-order. For A with
            // children B and C, and D under B, the nodes are A, B, D, C with parent indices 0, 0,
            // 1, 0; the root's own index is not used.
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (nodes[i].source == p) node.parentIndex = i;
        }
        for (const auto& c : o->components_) {
            if (c->destroyed_) continue;
            std::unique_ptr<Component> copy = c->Clone();
            // No object has been created at this point, so the throw only discards the copies made
            // so far.
            if (!copy)
                throw std::logic_error("Instantiate: component type " + TypeName(typeid(*c)) + " on \"" +
                                       o->Name() + "\" cannot be cloned");
            node.components.emplace_back(c.get(), std::move(copy));
        }
        nodes.push_back(std::move(node));
    }

    CloneMap localMap;
    CloneMap& map = mapOut ? *mapOut : localMap;
    std::vector<SceneObject*> clones;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& node = nodes[i];
        SceneObject* cloneParent = i == 0 ? parent : clones[node.parentIndex];
        std::string name = i == 0 ? node.source->Name() + "(Clone)" : node.source->Name();
        // Whether the clone is a template depends on its new parent, not on the source. A template
        // instantiated without a parent thus gives a live object.
        SceneObject* clone =
            NewObject(std::move(name), cloneParent, cloneParent && cloneParent->IsTemplate());
        clone->layer_ = node.source->layer_;
        clone->activeSelf_ = node.source->activeSelf_;
        clone->RefreshActiveInHierarchy();  // its parent, made before it, is up to date
        clone->transform_.localPosition_ = node.source->transform_.localPosition_;
        clone->transform_.localRotation_ = node.source->transform_.localRotation_;
        clone->transform_.localScale_ = node.source->transform_.localScale_;
        // The map pairs originals with their copies. OnCloned receives it once it is complete, so
        // a component can look up the counterpart of any object, transform or component in the
        // subtree.
        map.Add(*node.source, *clone);
        map.Add(node.source->transform_, clone->transform_);
        for (auto& [src, copy] : node.components) {
            copy->owner_ = clone;
            map.Add(*src, *copy);
            clone->components_.push_back(std::move(copy));
        }
        clones.push_back(clone);
        // The components were put into the object directly, so cached lists lack them. Templates
        // need no invalidation because the lists are built from objects_ alone.
        if (!clone->IsTemplate()) InvalidateDispatchLists();
    }
    SceneObject* root = clones.front();
    // Handles, since a hook of one clone may destroy another; those then come back null and are
    // skipped.
    std::vector<Handle<Component>> all;
    for (SceneObject* o : clones)
        for (const auto& c : o->components_) all.push_back(c->GetHandle());
    for (auto& h : all)
        if (Component* c = h.Get()) Guarded(*c, "OnCloned", [&] { c->OnCloned(map); });
    if (root->IsTemplate()) return root;  // copied into a template: no lifecycle hooks
    for (auto& h : all)
        if (Component* c = h.Get()) RunCreateAndEnable(*c);
    return root;
}

// ---- Hooks -----------------------------------------------------------------------------------

void World::LogHookError(const Component& c, const char* hook) {
    // Must be called from inside a catch handler, because it logs the exception being handled at
    // that moment.
    LogException(std::current_exception(), Where(c, hook));
}

void World::RunCreateAndEnable(Component& c) {
    if (c.owner_->IsTemplate() || c.created_) return;
    DispatchScope scope(*this);
    Guarded(c, "OnCreate", [&] { c.OnCreate(); });
    // Set only after OnCreate has returned. While it is false, NotifyActiveChanged does nothing,
    // so toggling the component inside its own OnCreate cannot bring OnEnable forward.
    c.created_ = true;
    startScanNeeded_ = true;
    // OnCreate may have destroyed the component, in which case OnEnable is left out.
    if (c.IsAlive()) NotifyActiveChanged(c);
}

// Compares the present state with enableNotified_, which records the last hook sent, so OnEnable
// and OnDisable strictly alternate and calling this again without a change does nothing. The flag
// is switched before the hook runs, so a nested call from inside the hook does not send it a
// second time.
void World::NotifyActiveChanged(Component& c) {
    if (!c.created_ || c.destroyed_ || !c.owner_ || c.owner_->IsTemplate()) return;
    if (!c.started_) startScanNeeded_ = true;
    const bool active = c.IsActiveAndEnabled();
    if (active && !c.enableNotified_) {
        c.enableNotified_ = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!active && c.enableNotified_) {
        c.enableNotified_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// Wraps a change that can alter active states below root. It records the state of each object,
// applies the change, refreshes the flags and only then calls hooks, so the hooks see the finished
// hierarchy and not a half-updated one.
void World::ChangeHierarchy(SceneObject& root, const std::function<void()>& change) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<std::pair<Handle<SceneObject>, bool>> before;
    before.reserve(subtree.size());
    for (SceneObject* o : subtree) before.emplace_back(o->GetHandle(), o->ActiveInHierarchy());
    change();
    for (SceneObject* o : subtree) o->RefreshActiveInHierarchy();  // pre-order: parents first
    DispatchScope scope(*this);
    for (auto& [handle, wasActive] : before) {
        SceneObject* o = handle.Get();
        // Objects whose state is the same as before are skipped, for example a child that was
        // switched off itself while its parent is toggled.
        if (!o || o->ActiveInHierarchy() == wasActive) continue;
        const bool nowActive = !wasActive;
        std::vector<Handle<Component>> components;
        for (const auto& c : o->components_) components.push_back(c->GetHandle());
        for (auto& h : components)
            if (Component* c = h.Get()) NotifyActiveChanged(*c);
        // Routines end when their object becomes inactive in the hierarchy, also on components
        // that were already disabled. Delayed calls and callbacks are kept.
        if (!nowActive) {
            for (auto& h : components)
                if (auto* b = dynamic_cast<Behaviour*>(h.Get())) StopRoutinesOf(*b);
        }
    }
}

// Returns the cached list for one hook, building it on first use in object creation order and then
// component order. It is shared so that a caller can finish its pass on the list it holds even if
// the cache is dropped meanwhile; components added during the pass are met in a later one.
std::shared_ptr<const World::ComponentList> World::Dispatchees(int list) {
    std::shared_ptr<const ComponentList>& cached = dispatchLists_[list];
    if (!cached) {
        const bool all = list == kAllComponents;
        const HookMask bit = all ? 0 : HookBit(static_cast<DispatchHook>(list));
        auto built = std::make_shared<ComponentList>();
        // Inactive components are listed too, so enabling or disabling one needs no rebuild;
        // activity is checked at dispatch time.
        for (const auto& o : objects_)
            for (const auto& c : o->components_)
                if (all || (c->hooks_ & bit)) built->push_back(c.get());
        cached = std::move(built);
    }
    return cached;
}

void World::InvalidateDispatchLists() {
    // Drops only the cache's own reference; a pass in progress keeps its list alive.
    for (auto& list : dispatchLists_) list.reset();
}

// Each component is checked right before its call, because an earlier hook in the same pass may
// have disabled or destroyed it. With startedOnly the component must have reached OnStart,
// otherwise having been created is enough.
template <class F>
void World::DispatchToActive(const ComponentList& list, bool startedOnly, const char* hook, F&& f) {
    for (Component* c : list) {
        if (!c->IsAlive() || !(startedOnly ? c->started_ : c->created_) || c->destroyed_ ||
            !ActiveAndEnabled(*c))
            continue;
        Guarded(*c, hook, [&] { f(*c); });
    }
}

void World::ForEachActiveComponent(DispatchHook hook, const char* name,
                                   const std::function<void(Component&)>& f) {
    DispatchScope scope(*this);
    // The temporary shared pointer lives until the end of this statement, which keeps the list
    // alive for the whole pass.
    DispatchToActive(*Dispatchees(hook), false, name, f);
}

// ---- Destruction -----------------------------------------------------------------------------

void World::Destroy(SceneObject* object) {
    // Only queues the object; the work happens in RunPendingDestroys at the end of Step. The
    // destroyRequested_ flag keeps repeated requests from queueing it twice.
    if (!object || !object->IsAlive() || object->destroyRequested_) return;
    if (&object->GetWorld() != this) throw std::logic_error("Destroy: the object belongs to another world");
    object->destroyRequested_ = true;
    pendingDestroys_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->destroyRequested_) return;
    if (&component->GetWorld() != this)
        throw std::logic_error("Destroy: the component belongs to another world");
    component->destroyRequested_ = true;
    pendingDestroys_.emplace_back(component);
}

void World::DestroyImmediate(SceneObject* object) {
    if (object && object->IsAlive()) DestroyNow(*object);
}

void World::DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) DestroyNow(*component);
}

void World::RunPendingDestroys() {
    DispatchScope scope(*this);
    while (!pendingDestroys_.empty()) {
        // Destroy hooks may queue more requests, so the batch is taken out first and the outer
        // loop goes on until nothing new arrives.
        std::vector<Handle<Object>> batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& h : batch) {
            Object* o = h.Get();
            // Already gone, for example a child that was queued along with its parent and went
            // down with it.
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o)) {
                DestroyNow(*so);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyNow(*c);
            }
        }
    }
}

// Runs two full passes over the subtree: OnDisable for each component that had OnEnable, then
// OnDestroy for each one that was created. No OnDestroy therefore runs before the whole subtree
// has been disabled.
void World::RunDestroyHooks(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Handle<Component>> components;
    for (SceneObject* o : subtree) {
        // Marked before any hook runs, so name searches skip these objects and a nested DestroyNow
        // on one of them returns at once.
        o->destroying_ = true;
        for (const auto& c : o->components_) components.push_back(c->GetHandle());
    }
    for (auto& h : components) {
        Component* c = h.Get();
        if (c && c->enableNotified_) {
            c->enableNotified_ = false;
            Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    for (auto& h : components) {
        Component* c = h.Get();
        if (!c || c->destroyed_) continue;
        c->destroyed_ = true;
        // Stopped ahead of OnDestroy, so no routine step or delayed call can reach the component
        // after that hook.
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            StopRoutinesOf(*b);
            CancelCalls(*b, nullptr);
            DropDelayedCallbacks(*b);
        }
        if (c->created_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
}

void World::DestroyNow(SceneObject& object) {
    if (!object.IsAlive() || object.destroying_) return;
    DispatchScope scope(*this);
    Handle<SceneObject> handle = object.GetHandle();
    RunDestroyHooks(object);
    // A hook may have destroyed an ancestor, which takes this object along. Its life has then
    // ended already and nothing is left to do.
    if (!handle) return;

    // The subtree as it is now (hooks may have added children: they go too, without hooks).
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    if (Transform* parent = object.transform_.parent_) {
        auto& siblings = parent->children_;
        // Unlinked from the surviving parent first, so that parent keeps no pointer to a transform
        // about to be freed.
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform_));
        object.transform_.parent_ = nullptr;
    }
    for (SceneObject* o : subtree) {
        o->RefreshActiveInHierarchy();  // as seen through pointers still held this phase
        o->destroying_ = true;
        for (auto& c : o->components_) {
            // Repeated for components that arrived during the hooks and were not covered by
            // RunDestroyHooks.
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                StopRoutinesOf(*b);
                CancelCalls(*b, nullptr);
                DropDelayedCallbacks(*b);
            }
            c->destroyed_ = true;
            c->EndLife();
        }
        // The transform is a member of the object but has a life of its own, so it must be ended
        // separately.
        o->transform_.EndLife();
        o->EndLife();
    }
    auto& list = object.IsTemplate() ? templates_ : objects_;
    for (auto it = list.begin(); it != list.end();) {
        // Both conditions matter: an object that is destroying_ but still alive belongs to an
        // outer DestroyNow whose hooks are still running, and that call will remove it.
        if ((*it)->destroying_ && !(*it)->IsAlive()) {
            if (!object.IsTemplate()) InvalidateDispatchLists();
            // Parked instead of freed, because loops further up the call stack may still hold raw
            // pointers to the object or its components.
            graveyard_.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

void World::DestroyNow(Component& component) {
    if (!component.IsAlive() || component.destroyed_) return;
    DispatchScope scope(*this);
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.destroyed_) return;  // its OnDisable destroyed it
    component.destroyed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        StopRoutinesOf(*b);
        CancelCalls(*b, nullptr);
        DropDelayedCallbacks(*b);
    }
    if (component.created_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    // Life ends after OnDestroy, so the component's handles still resolve inside that hook.
    component.EndLife();
    auto& list = component.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            if (!component.owner_->IsTemplate()) InvalidateDispatchLists();
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Destroy(Component* component) {
    if (component && component->IsAlive()) component->GetWorld().Destroy(component);
}

// ---- Routines --------------------------------------------------------------------------------

RoutineHandle World::StartRoutineOn(Behaviour& owner, Routine routine) {
    if (!routine.handle_) return {};
    if (!owner.IsAlive() || owner.destroyed_ || !owner.owner_ || !owner.owner_->ActiveInHierarchy()) {
        EngineLog::Error("Routine could not start: \"" + owner.Name() + "\" is inactive or destroyed (" +
                         TypeName(typeid(owner)) + ")");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->coroutine = routine.Release();
    state->owner = &owner;
    state->world = this;
    state->coroutine.promise().state = state.get();
    // Registered before its first step, so that StopRoutinesOf can find it if that step
    // deactivates or destroys the owner.
    routines_.push_back(state);
    // The first step runs right here, before the caller gets its handle. A routine that never
    // waits has already finished by then, and its handle refers to an ended state.
    Resume(state);
    return RoutineHandle(state);
}

void World::StopRoutine(Behaviour& owner, const RoutineHandle& handle) {
    auto s = handle.state_.lock();
    // Does nothing for an expired handle, a routine of another owner or one that has ended
    // already.
    if (s && s->owner == &owner && !s->ended) EndRoutine(s);
}

void World::StopRoutinesOf(const Behaviour& owner) {
    // Collected first, since EndRoutine erases from routines_ and would invalidate the loop.
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& s : routines_)
        if (s->owner == &owner && !s->ended) mine.push_back(s);
    for (auto& s : mine) EndRoutine(s);
}

// Pass a shared pointer held outside routines_: the erase below would destroy an element passed by
// reference while it is still in use. Calling this a second time is fine, and Resume does so to
// finish a stop that was asked for during a step.
void World::EndRoutine(const std::shared_ptr<RoutineState>& state) {
    state->ended = true;
    auto it = std::find(routines_.begin(), routines_.end(), state);
    if (it != routines_.end()) routines_.erase(it);
    // The nested routine it awaits is part of it (a finished parent has none left running).
    if (auto nested = std::exchange(state->nested, {}).lock(); nested && !nested->ended) EndRoutine(nested);
    if (state->running) {
        state->stopRequested = true;  // destroyed when its step suspends
        return;
    }
    // The handle is cleared before the frame goes, so destructors that lead back here do not
    // destroy it again.
    if (state->coroutine) std::exchange(state->coroutine, {}).destroy();
}

void World::Resume(const std::shared_ptr<RoutineState>& state) {
    // The running check keeps a routine from being resumed from within its own step.
    if (state->ended || state->running || !state->coroutine) return;
    DispatchScope scope(*this);
    state->running = true;
    state->coroutine.resume();
    state->running = false;
    auto& promise = state->coroutine.promise();
    const bool finished = state->coroutine.done();
    // Read before EndRoutine below, which destroys the frame and the promise in it.
    if (promise.error) {
        LogException(promise.error, "routine of " + Where(*state->owner, "StartRoutine"));
        promise.error = nullptr;
    }
    if (finished || state->stopRequested) {
        // Only a routine that ran to its end wakes its waiters at once. After a stop they find the
        // other routine ended at the next RunRoutines.
        const bool natural = finished && !state->stopRequested;
        EndRoutine(state);
        if (!natural) return;
        // Routines waiting for this one go on right away, in start order.
        std::vector<std::shared_ptr<RoutineState>> waiters;
        for (auto& w : routines_) {
            if (const auto* rw = std::get_if<detail::RoutineWait>(&w->wait); rw && rw->other.lock() == state)
                waiters.push_back(w);
        }
        // The waiters were collected beforehand because resuming them can add to or erase from
        // routines_.
        for (auto& w : waiters) Resume(w);
    }
}

bool World::IsWaitOver(const RoutineState& s) const {
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, detail::FrameWait>) {
                // The strict comparison holds a routine until a later frame than the one its wait
                // began in. The timed waits below use it as well, so even a wait of zero seconds
                // takes a frame.
                return frameCount_ > s.waitFrame;
            } else if constexpr (std::is_same_v<W, detail::ScaledWait>) {
                // Scaled waits follow time_ and stand still at time scale 0; realtime waits follow
                // the unscaled clock and go on.
                return frameCount_ > s.waitFrame && time_ >= s.waitUntil;
            } else if constexpr (std::is_same_v<W, detail::RealtimeWait>) {
                return frameCount_ > s.waitFrame && unscaledTime_ >= s.waitUntil;
            } else if constexpr (std::is_same_v<W, detail::AsyncWait>) {
                return w.operation && w.operation->done;
            } else {
                auto other = w.other.lock();
                return !other || other->ended;
            }
        },
        s.wait);
}

void World::RunRoutines() {
    DispatchScope scope(*this);
    // Routines started during this pass are not in the copy. They have had their first step
    // already and are polled from the next frame on.
    std::vector<std::shared_ptr<RoutineState>> snapshot = routines_;
    for (auto& s : snapshot)
        if (!s->ended && !s->running && IsWaitOver(*s)) Resume(s);
}

// ---- Delayed calls ---------------------------------------------------------------------------

void World::CallLater(Behaviour& owner, const std::string& name, double seconds) {
    if (!owner.IsAlive() || owner.destroyed_) return;
    if (!(seconds > 0)) seconds = 0;  // negative and NaN delays mean "as soon as possible"
    // The due time is on the scaled clock. The raw owner pointer is there for comparing in
    // CancelCalls and IsCallPending, while running the call goes through the handle, which turns
    // null once the owner is gone.
    delayedCalls_.push_back(
        DelayedCall{&owner, owner.GetHandle(), name, time_ + seconds, nextCallSequence_++});
}

// A null name cancels all calls of the owner, whatever their names.
void World::CancelCalls(const Behaviour& owner, const std::string* name) {
    std::erase_if(delayedCalls_,
                  [&](const DelayedCall& c) { return c.owner == &owner && (!name || c.name == *name); });
}

bool World::IsCallPending(const Behaviour& owner, const std::string* name) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(),
                       [&](const DelayedCall& c) { return c.owner == &owner && (!name || c.name == *name); });
}

void World::RunDelayedCalls() {
    if (delayedCalls_.empty()) return;
    DispatchScope scope(*this);
    RunDue(delayedCalls_, time_, [&](const DelayedCall& call) {
        auto* owner = dynamic_cast<Behaviour*>(call.ownerHandle.Get());
        if (!owner) return;
        std::function<void()> fn;
        // The name is looked up when the call is due, and the last registration of it wins. The
        // function is copied, so it may change invokables_ while it runs. The owner need not be
        // active.
        for (const auto& [name, f] : owner->invokables_)
            if (name == call.name) fn = f;
        if (!fn) {
            EngineLog::Error("CallLater: \"" + call.name + "\" is not registered on " +
                             TypeName(typeid(*owner)) + " of \"" + owner->Name() + "\"");
            return;
        }
        Guarded(*owner, call.name.c_str(), fn);
    });
}

// ---- Delayed callbacks -----------------------------------------------------------------------

void World::DelayMs(Behaviour& owner, int milliseconds, std::function<void()> fn) {
    if (!owner.IsAlive() || owner.destroyed_ || !fn) return;
    // 250 ms become 0.25 s of scaled time. Zero or less is due at the next poll, which for a
    // callback added in OnUpdate is later in the same frame.
    const double seconds = milliseconds > 0 ? milliseconds / 1000.0 : 0.0;
    delayedCallbacks_.push_back(
        DelayedCallback{owner.GetHandle(), std::move(fn), time_ + seconds, nextCallSequence_++});
}

void World::DropDelayedCallbacks(const Behaviour& owner) {
    std::erase_if(delayedCallbacks_, [&](const DelayedCallback& c) {
        const Component* o = c.owner.Get();
        // Entries whose owner is already gone are cleared out along the way.
        return !o || o == &owner;
    });
}

bool World::IsDelayPending(const Behaviour& owner) const {
    return std::any_of(delayedCallbacks_.begin(), delayedCallbacks_.end(),
                       [&](const DelayedCallback& c) { return c.owner.Get() == &owner; });
}

void World::RunDelayedCallbacks() {
    // Callbacks of destroyed owners go first, so that what they captured is released.
    std::erase_if(delayedCallbacks_, [](const DelayedCallback& c) { return !c.owner; });
    if (delayedCallbacks_.empty()) return;
    DispatchScope scope(*this);
    RunDue(delayedCallbacks_, time_, [&](const DelayedCallback& call) {
        Component* owner = call.owner.Get();
        if (!owner || owner->destroyed_) return;  // destroyed by an earlier callback
        Guarded(*owner, "DelayMs callback", call.fn);
    });
}

// ---- The frame -------------------------------------------------------------------------------

World::PhaseToken World::AddFramePhase(FramePhase phase, std::function<void()> fn) {
    // Tokens only count up, so each names one hook even after others have been removed and
    // positions have shifted.
    const PhaseToken token = nextPhaseToken_++;
    phaseHooks_.push_back(PhaseHook{token, phase, std::move(fn)});
    return token;
}

void World::RemoveFramePhase(PhaseToken token) {
    std::erase_if(phaseHooks_, [&](const PhaseHook& h) { return h.token == token; });
}

void World::RunPhaseHooks(FramePhase phase) {
    // Works from a copy of the tokens, so hooks added by a hook wait until the phase comes round
    // again.
    std::vector<PhaseToken> tokens;
    for (const PhaseHook& h : phaseHooks_)
        if (h.phase == phase) tokens.push_back(h.token);
    for (PhaseToken token : tokens) {
        auto it = std::find_if(phaseHooks_.begin(), phaseHooks_.end(),
                               [&](const PhaseHook& h) { return h.token == token; });
        if (it == phaseHooks_.end()) continue;  // removed by an earlier hook
        std::function<void()> fn = it->fn;      // the hook may remove itself
        RunLogged(fn, "frame phase hook");
    }
}

// Advances the world by one frame. The order is part of the contract: OnStart comes before any
// fixed step or update of a component, delayed work and routines run between OnUpdate and
// OnLateUpdate, and destroys come last.
void World::Step(float dt) {
    // A NaN or infinite step would spoil the running clocks for good, so it counts as no time
    // passing; the frame itself still runs.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    DispatchScope scope(*this);
    ++frameCount_;
    unscaledDelta_ = dt;
    delta_ = dt * timeScale_;
    time_ += delta_;
    unscaledTime_ += dt;

    RunPhaseHooks(FramePhase::PreUpdate);

    if (startScanNeeded_) {
        startScanNeeded_ = false;  // set again by whatever becomes ready meanwhile
        // Components created by an OnStart are not in this list. Their creation sets
        // startScanNeeded_ again, so the next frame starts them.
        const auto all = Dispatchees(kAllComponents);
        for (Component* c : *all) {
            if (!c->IsAlive() || !c->created_ || c->started_ || c->destroyed_) continue;
            if (!ActiveAndEnabled(*c)) {
                // A type's own check may turn true without telling the world: look again.
                if (c->ownActiveCheck_) startScanNeeded_ = true;
                continue;
            }
            // Set before the hook, so a component gets OnStart only once.
            c->started_ = true;
            Guarded(*c, "OnStart", [&] { c->OnStart(); });
        }
    }

    fixedAccumulator_ += delta_;
    // Limits how much a slow frame may catch up. With a fixed delta of 0.25 and a maximum of 1.0,
    // at most 4 steps run; a maximum below the fixed delta still allows one.
    const int maxSteps = std::max(1, SaturatingCast<int>(maximumDelta_ / fixedDelta_));
    int steps = 0;
    std::shared_ptr<const ComponentList> fixedList;  // one for all fixed steps of the frame
    if (fixedAccumulator_ >= fixedDelta_) fixedList = Dispatchees(DispatchHook::FixedStep);
    while (fixedAccumulator_ >= fixedDelta_ && steps < maxSteps) {
        fixedAccumulator_ -= fixedDelta_;
        ++steps;
        // While this is set, DeltaTime() returns the fixed delta, so the same code gives correct
        // results in both kinds of step.
        inFixedStep_ = true;
        DispatchToActive(*fixedList, true, "OnFixedStep", [](Component& c) { c.OnFixedStep(); });
        inFixedStep_ = false;
    }
    // Drops whole steps that did not fit and keeps the fraction. With a fixed delta of 0.25, a
    // maximum of 1.0 and 1.6 s gathered, 4 steps leave 0.6, which becomes 0.1; otherwise the
    // backlog would carry over to later frames.
    if (fixedAccumulator_ >= fixedDelta_)
        fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(fixedDelta_));

    DispatchToActive(*Dispatchees(DispatchHook::Update), true, "OnUpdate",
                     [](Component& c) { c.OnUpdate(); });
    // Callbacks run before named calls, so a zero-delay CallLater made by a callback still runs in
    // this frame.
    RunDelayedCallbacks();

    RunDelayedCalls();
    RunRoutines();

    DispatchToActive(*Dispatchees(DispatchHook::LateUpdate), true, "OnLateUpdate",
                     [](Component& c) { c.OnLateUpdate(); });

    RunPhaseHooks(FramePhase::UiLayout);
    RunPhaseHooks(FramePhase::UiRebuild);
    RunPhaseHooks(FramePhase::ImagePass);
    // Last of all, so objects passed to Destroy during the frame stay usable through the late
    // updates and the layout, rebuild and image phases.
    RunPendingDestroys();
}

// ---- Application events ----------------------------------------------------------------------

void World::SendApplicationPause(bool paused) {
    // Reaches components that were created but have not had OnStart yet, unlike the frame updates.
    ForEachActiveComponent(DispatchHook::ApplicationPause, "OnApplicationPause",
                           [&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachActiveComponent(DispatchHook::ApplicationFocus, "OnApplicationFocus",
                           [&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    ForEachActiveComponent(DispatchHook::ApplicationQuit, "OnApplicationQuit",
                           [](Component& c) { c.OnApplicationQuit(); });
    // Saved after the hooks, so settings they change on quitting are included.
    SettingsStore::Save();
}

void World::RunImmediateGui() {
    // Not part of Step; the caller decides when, and how often per frame, this pass runs.
    ForEachActiveComponent(DispatchHook::ImmediateGui, "OnImmediateGui",
                           [](Component& c) { c.OnImmediateGui(); });
}

// ---- Time ------------------------------------------------------------------------------------

float World::DeltaTime() const { return inFixedStep_ ? fixedDelta_ : delta_; }

void World::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is refused too. Zero is allowed and pauses
    // scaled time: fixed steps and timed delays stop while OnUpdate goes on with a delta of 0.
    if (!(scale >= 0) || !std::isfinite(scale))
        throw std::invalid_argument("time scale must be finite and not negative");
    timeScale_ = scale;
}

void World::SetFixedDeltaTime(float seconds) {
    // Step divides by this value and subtracts it from the accumulator, which would never go down
    // with zero.
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw std::invalid_argument("fixed delta must be positive");
    fixedDelta_ = seconds;
}

void World::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw std::invalid_argument("maximum delta must be positive");
    maximumDelta_ = seconds;
}

}  // namespace engine
