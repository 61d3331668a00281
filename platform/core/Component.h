#pragma once
// Components: the behaviour attached to scene objects. `Component` is the base (owner,
// transform, messages by name, lifecycle hooks); `Behaviour` adds the enabled flag,
// routines and delayed calls by name. The world calls the hooks; see World.h for the frame
// order and for when each hook runs. A hook that throws is logged to the engine log
// (exception kind with its message) and the frame goes on.
//
// Cloning (World::Instantiate): a component type gets Clone() from its copy constructor
// through `Cloneable<Derived, Base>` or ENGINE_CLONEABLE(Type). The copy takes the
// component's fields, not its registrations (messages, invokables, routines, pending
// calls), which belong to the original object: register them in OnCreate, which runs for
// the clone too. Handles inside a cloned tree still point into the source tree unless the
// type overrides OnCloned and remaps them with the CloneMap.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/CloneMap.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// The hooks the world dispatches to many components at a time (every frame or on an
// application event). A component type that does not override one is left out of its
// dispatch: the world keeps one list of components per hook.
enum class DispatchHook : std::uint8_t {
    FixedStep,
    Update,
    LateUpdate,
    ApplicationPause,
    ApplicationFocus,
    ApplicationQuit,
    ImmediateGui,
};
inline constexpr int kDispatchHookCount = 7;
using HookMask = std::uint8_t;
inline constexpr HookMask kAllHooks = (1u << kDispatchHookCount) - 1;
constexpr HookMask HookBit(DispatchHook hook) {
    return static_cast<HookMask>(1u << static_cast<unsigned>(hook));
}

class Component : public Object {
  public:
    Component() = default;
    // A copy is unattached and carries no registrations (see the header comment).
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // The scene object this component is attached to. Valid for every component created
    // by AddComponent or Instantiate for as long as the component lives.
    SceneObject& Owner() const;
    engine::Transform& Transform() const;
    World& GetWorld() const;
    // The owner's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    Handle<Component> GetHandle() { return MakeHandle(this); }

    // A plain component counts as enabled: true while its object is active in the
    // hierarchy. Behaviour adds its own flag.
    virtual bool IsActiveAndEnabled() const;
    // True once World::Destroy was called for it (or for its object); it still lives
    // until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Send-message by name: SceneObject::SendMessage(name, text) calls fn(text). A second
    // registration under the same name replaces the first.
    void RegisterMessage(std::string name, std::function<void(const std::string&)> fn);
    void UnregisterMessage(const std::string& name);
    bool HandlesMessage(const std::string& name) const;

    // A fresh, unattached copy; nullptr for types that cannot be cloned (Instantiate then
    // fails with std::logic_error naming the type).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // The dispatched hooks this component's type overrides. Exact for components made by
    // AddComponent<T> (and their clones); every hook for one attached as a ready-made object.
    HookMask OverriddenHooks() const { return hooks_; }

    // True for a type that allows one instance per object (declare it with
    // ENGINE_ONE_PER_OBJECT): a second add of the same type to an object is refused.
    virtual bool OnePerObject() const { return false; }

  protected:
    // ---- Lifecycle hooks (all no-op by default). See World.h for the order.
    // Inside AddComponent / Instantiate, before anything else; also on inactive objects.
    virtual void OnCreate() {}
    // Each time the component becomes active and enabled (inside AddComponent when it
    // already is).
    virtual void OnEnable() {}
    // Once, in the start phase of the first frame in which it is active and enabled,
    // before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedStep() {}
    // Each time it stops being active and enabled, and before OnDestroy when it was.
    virtual void OnDisable() {}
    // Once, when its destroy runs (end of frame, DestroyImmediate or world teardown).
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnImmediateGui() {}
    // After Instantiate copied the whole tree and before any OnCreate of the clone: remap
    // handles that point into the source tree. `map` covers objects, transforms, components.
    virtual void OnCloned(const CloneMap& map) { (void)map; }

  private:
    friend class SceneObject;
    friend class World;
    friend class Behaviour;

    SceneObject* owner_ = nullptr;
    HookMask hooks_ = kAllHooks;
    // The type has its own IsActiveAndEnabled; otherwise the world checks enabled_ and the
    // owner's cached state without a virtual call.
    bool ownActiveCheck_ = true;
    bool enabled_ = true;          // Behaviour's flag; always true for a plain component
    bool created_ = false;         // OnCreate has run
    bool started_ = false;         // OnStart has run
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyRequested_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> messages_;
};

class Behaviour : public Component {
  public:
    Behaviour() = default;
    // Copies the enabled flag only (Component holds it).
    Behaviour(const Behaviour& other) : Component(other) {}

    bool IsEnabled() const { return enabled_; }
    // Runs OnEnable / OnDisable when the active-and-enabled state changes. Routines keep running.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const override;

    // ---- Routines (see Routine.h). Starting one runs its first step inside this call.
    // On an object that is not active in the hierarchy (or a component being destroyed)
    // nothing runs: an error is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    // Ends the routine now (its frame is destroyed; from inside its own step: when the step
    // suspends). An empty or finished handle, or another component's routine, is ignored.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // ---- Delayed calls by name, on scaled time. They fire even while the object is
    // inactive or the component disabled, and are dropped when the component is destroyed.
    // Register the invokables in OnCreate; a second registration replaces the first.
    void RegisterInvokable(std::string name, std::function<void()> fn);
    // Calls the invokable `name` in the delayed-call phase of the first frame whose time
    // reaches now + seconds. A name that is not registered when the call comes due is
    // logged as an error and dropped.
    void CallLater(const std::string& name, double seconds);
    // Cancels every pending call of that name / all pending calls of this component.
    void CancelCall(const std::string& name);
    void CancelAllCalls();
    bool IsCallPending(const std::string& name) const;
    bool IsAnyCallPending() const;

    // ---- Delayed callbacks, on scaled time in milliseconds: fn runs once, in the update
    // phase (after every OnUpdate) of the first frame whose time reaches now + milliseconds
    // (0 or less: the next poll, which may be in this frame). Several due in one frame run
    // in due-time order, then in the order they were added. Like delayed calls by name they
    // run while the object is inactive or the component disabled, and are dropped (never
    // run) once the component is destroyed. CancelAllCalls does not touch them.
    void DelayMs(int milliseconds, std::function<void()> fn);
    bool IsDelayPending() const;

  private:
    friend class World;
    std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

namespace detail {

// Finds, at compile time, which dispatched hooks T (or a class between Component and T)
// overrides: &Probe::OnUpdate names the class that declared the member it finds. Deriving
// gives access to T's protected overrides; a hook the probe cannot see (a private
// override, an overload set) counts as overridden.
template <class T>
struct HookProbe : T {
    // Found is the type of &HookProbe::member; Signature the hook's function type.
    template <class Found, class Signature>
    static constexpr HookMask Bit(DispatchHook hook) {
        return std::is_same_v<Found, Signature Component::*> ? 0 : HookBit(hook);
    }
    static constexpr HookMask Mask() {
        HookMask mask = 0;
        // One check per hook: no override found, or one the probe cannot see.
#define ENGINE_PROBE_HOOK(member, signature, hook)                  \
    if constexpr (requires { &HookProbe::member; }) {               \
        mask |= Bit<decltype(&HookProbe::member), signature>(hook); \
    } else {                                                        \
        mask |= HookBit(hook);                                      \
    }
        ENGINE_PROBE_HOOK(OnFixedStep, void(), DispatchHook::FixedStep)
        ENGINE_PROBE_HOOK(OnUpdate, void(), DispatchHook::Update)
        ENGINE_PROBE_HOOK(OnLateUpdate, void(), DispatchHook::LateUpdate)
        ENGINE_PROBE_HOOK(OnApplicationPause, void(bool), DispatchHook::ApplicationPause)
        ENGINE_PROBE_HOOK(OnApplicationFocus, void(bool), DispatchHook::ApplicationFocus)
        ENGINE_PROBE_HOOK(OnApplicationQuit, void(), DispatchHook::ApplicationQuit)
        ENGINE_PROBE_HOOK(OnImmediateGui, void(), DispatchHook::ImmediateGui)
#undef ENGINE_PROBE_HOOK
        return mask;
    }
    // True unless the IsActiveAndEnabled it finds is Component's or Behaviour's.
    static constexpr bool OwnActiveCheck() {
        if constexpr (requires { &HookProbe::IsActiveAndEnabled; }) {
            using Found = decltype(&HookProbe::IsActiveAndEnabled);
            return !std::is_same_v<Found, bool (Component::*)() const> &&
                   !std::is_same_v<Found, bool (Behaviour::*)() const>;
        } else {
            return true;
        }
    }
};

// Final types cannot be probed: every hook, and their own active check.
template <class T>
constexpr HookMask OverriddenHooksOf() {
    if constexpr (std::is_final_v<T>) {
        return kAllHooks;
    } else {
        return HookProbe<T>::Mask();
    }
}
template <class T>
constexpr bool OwnActiveCheckOf() {
    if constexpr (std::is_final_v<T>) {
        return true;
    } else {
        return HookProbe<T>::OwnActiveCheck();
    }
}

}  // namespace detail

// CRTP helper: derive from Cloneable<MyType> (or Cloneable<MyType, MyBase>) to get a Clone()
// from MyType's copy constructor.
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

// The same inside a class body, for types with their own base chain.
#define ENGINE_CLONEABLE(Type) \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); }

// Inside a class body: the type allows one instance per object (see Component::OnePerObject).
#define ENGINE_ONE_PER_OBJECT \
    bool OnePerObject() const override { return true; }
