#pragma once
// The world: owns the scene (scene objects in creation order and their components), the
// hidden template store, the routines and delayed calls, the frame clock, and runs the frame.
// Constructing a World makes it the process-wide current world (World::Current) until it is
// destroyed; static code such as find-by-name uses that. Main thread only.
//
// Sections: frame order / objects and lookup / templates and instantiation / destruction /
// the frame and its phases / application events / time.
//
// ---- Frame order of Step(dt) ----
//   1. clock: frame count + 1, delta = dt * time scale, times advance
//   2. FramePhase::PreUpdate hooks (services: network pump, asset downloads)
//   3. OnStart of every component that is active and enabled and has not started
//   4. fixed steps: OnFixedStep, once per whole fixed delta accumulated (scaled time; at
//      most MaximumDeltaTime worth of steps per frame, the excess is dropped)
//   5. OnUpdate (started, active and enabled components), then due delayed callbacks (DelayMs)
//   6. due delayed calls (CallLater), in due-time order
//   7. routines whose wait is over, in start order
//   8. OnLateUpdate
//   9. FramePhase::UiLayout hooks (marked layouts are rebuilt), then FramePhase::UiRebuild
//      hooks (dirty graphics fill their vertex lists)
//  10. FramePhase::ImagePass hooks
//  11. deferred destroys (OnDisable, OnDestroy, removal; children too)
// Objects are visited in creation order, components in their order on the object.
// Objects and components added while a phase iterates join from the next phase on;
// objects removed (DestroyImmediate) while it iterates get their hooks at once and are
// freed when the phase ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace engine {

enum class FramePhase { PreUpdate, UiRebuild, ImagePass, UiLayout };

class World {
  public:
    World();
    // Tears the world down: routines are ended, then OnDisable / OnDestroy run for every
    // scene object, then everything is freed (all handles empty). The previous current world
    // becomes current again.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world, or nullptr when there is none.
    static World* Current();
    // The current world; std::logic_error when there is none.
    static World& Require();

    // ---- Objects and lookup
    // A new active object with an identity transform, under parent (a root when nullptr).
    // Under a template object it becomes part of that template.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // First object in creation order with exactly this name that is active in the hierarchy
    // (and not a template); nullptr if none. An object whose destroy is pending is still found.
    SceneObject* Find(std::string_view name) const;
    // The same, inactive objects included (templates never).
    SceneObject* FindIncludingInactive(std::string_view name) const;
    // Scene objects in creation order (no templates).
    std::vector<SceneObject*> Objects() const;
    std::vector<SceneObject*> RootObjects() const;

    // ---- Templates and instantiation
    // A root object in the hidden template store: never found, never stepped, its
    // components get no hooks. Build its tree with CreateObject(name, template) and
    // AddComponent; clone it with Instantiate.
    SceneObject* CreateTemplate(std::string name);
    // Deep copy of source's tree (a template or a scene object): names, layers, active flags,
    // local placement, components through Clone() in order. The copy's root is named
    // source's name followed by "(Clone)" and is placed under parent (a root when nullptr).
    // Every component then gets OnCloned, then, object by object, OnCreate and (when active
    // and enabled) OnEnable. A component type without Clone() throws std::logic_error
    // before anything is made.
    SceneObject* Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
    // Clones the owner's tree and returns the copy of `component`.
    template <class T>
    T* Instantiate(const T& component, SceneObject* parent = nullptr) {
        CloneMap map;
        Instantiate(static_cast<const Component&>(component).Owner(), parent, &map);
        return dynamic_cast<T*>(map.Find(&component));
    }

    // ---- Destruction
    // Deferred to the end of the frame; idempotent; nullptr is ignored. Destroying an object
    // destroys its subtree. A destroyed component's routines and delayed calls end with it.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // The same at once (the memory is kept until a phase that iterates has ended).
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);

    // ---- The frame and its phases
    void Step(float dt);
    using PhaseToken = std::uint64_t;
    // Hooks the layers above register (UI rebuild, image passes, service pumps); run in
    // registration order at their place in the frame. A hook that throws is logged.
    PhaseToken AddFramePhase(FramePhase phase, std::function<void()> fn);
    void RemoveFramePhase(PhaseToken token);

    // ---- Application events, to every active and enabled component in object order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every active and enabled component, then the settings store is saved.
    void SendApplicationQuit();
    void RunImmediateGui();

    // ---- Time (see also engine::Time, which reads the current world)
    long long FrameCount() const { return frameCount_; }
    float DeltaTime() const;  // the fixed delta while fixed steps run
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    double TimeSinceStart() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float TimeScale() const { return timeScale_; }
    // Negative or NaN scales are refused (std::invalid_argument).
    void SetTimeScale(float scale);
    float FixedDeltaTime() const { return fixedDelta_; }
    // Must be positive (std::invalid_argument).
    void SetFixedDeltaTime(float seconds);
    float MaximumDeltaTime() const { return maximumDelta_; }
    void SetMaximumDeltaTime(float seconds);

    // ---- Keep-alive
    // While one is alive, objects and components destroyed (even DestroyImmediate) keep their
    // memory: they are freed when the outermost scope ends. Hold one around every call into
    // component code from outside a frame phase (UI event dispatch, a public method that
    // calls out), so a callback that destroys its own object cannot free the caller's `this`;
    // check IsAlive() (or an object handle) after the call-out before touching state.
    class KeepAliveScope {
      public:
        explicit KeepAliveScope(World& w) : w_(w) { ++w_.dispatchDepth_; }
        ~KeepAliveScope() {
            if (--w_.dispatchDepth_ == 0) w_.FlushGraveyard();
        }
        KeepAliveScope(const KeepAliveScope&) = delete;
        KeepAliveScope& operator=(const KeepAliveScope&) = delete;

      private:
        World& w_;
    };

  private:
    friend class SceneObject;
    friend class engine::Transform;
    friend class Component;
    friend class Behaviour;
    friend void detail::BeginWait(RoutineState&, detail::WaitRequest);
    friend std::weak_ptr<RoutineState> detail::StartNested(RoutineState&, Routine);

    struct DelayedCall {
        Behaviour* owner;
        Handle<Component> ownerHandle;
        std::string name;
        double due;
        std::uint64_t sequence;
    };
    struct DelayedCallback {
        Handle<Component> owner;
        std::function<void()> fn;
        double due;
        std::uint64_t sequence;
    };
    struct PhaseHook {
        PhaseToken token;
        FramePhase phase;
        std::function<void()> fn;
    };
    using DispatchScope = KeepAliveScope;

    SceneObject* Instantiate(const SceneObject& source, SceneObject* parent, CloneMap* map);
    SceneObject* NewObject(std::string name, SceneObject* parent, bool isTemplate);

    // Hook dispatch with the engine-log error policy.
    template <class F>
    void Guarded(Component& c, const char* hook, F&& f) {
        DispatchScope scope(*this);
        try {
            f();
        } catch (...) {
            LogHookError(c, hook);
        }
    }
    static void LogHookError(const Component& c, const char* hook);
    // c.IsActiveAndEnabled(), without the virtual call for types that keep the built-in one.
    static bool ActiveAndEnabled(const Component& c) {
        return c.ownActiveCheck_ ? c.IsActiveAndEnabled()
                                 : c.enabled_ && c.owner_ && c.owner_->ActiveInHierarchy();
    }
    void RunCreateAndEnable(Component& c);
    void NotifyActiveChanged(Component& c);  // enable/disable after a state change
    // Runs change (a re-parent or active flag change), then the enable/disable hooks and
    // routine stops of every object in root's subtree whose active-in-hierarchy changed.
    void ChangeHierarchy(SceneObject& root, const std::function<void()>& change);
    // The scene's components in frame order (objects in creation order, components in their
    // order on the object): all of them, or those whose type overrides one dispatched hook.
    // Built when first asked for after a component joined or left the scene. A phase holds
    // the list it started with, so components that join meanwhile wait for the next phase;
    // the memory of those that leave is kept until the outermost dispatch ends.
    using ComponentList = std::vector<Component*>;
    std::shared_ptr<const ComponentList> Dispatchees(int list);
    static constexpr int kAllComponents = kDispatchHookCount;
    std::shared_ptr<const ComponentList> Dispatchees(DispatchHook hook) {
        return Dispatchees(static_cast<int>(hook));
    }
    void InvalidateDispatchLists();
    // Calls f on every started (or, for events, created) component of the hook's list that
    // is alive, not destroyed, active and enabled.
    template <class F>
    void DispatchToActive(const ComponentList& list, bool startedOnly, const char* hook, F&& f);
    void ForEachActiveComponent(DispatchHook hook, const char* name,
                                const std::function<void(Component&)>& f);

    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void RunDestroyHooks(SceneObject& object);
    void RunPendingDestroys();
    void FlushGraveyard();

    // Routines
    RoutineHandle StartRoutineOn(Behaviour& owner, Routine routine);
    void StopRoutine(Behaviour& owner, const RoutineHandle& handle);
    void StopRoutinesOf(const Behaviour& owner);
    void EndRoutine(const std::shared_ptr<RoutineState>& state);
    void Resume(const std::shared_ptr<RoutineState>& state);
    bool IsWaitOver(const RoutineState& state) const;
    void RunRoutines();

    // Delayed calls
    void CallLater(Behaviour& owner, const std::string& name, double seconds);
    void CancelCalls(const Behaviour& owner, const std::string* name);
    bool IsCallPending(const Behaviour& owner, const std::string* name) const;
    void RunDelayedCalls();
    // Delayed callbacks
    void DelayMs(Behaviour& owner, int milliseconds, std::function<void()> fn);
    bool IsDelayPending(const Behaviour& owner) const;
    void DropDelayedCallbacks(const Behaviour& owner);  // when the owner is destroyed
    void RunDelayedCallbacks();

    void RunPhaseHooks(FramePhase phase);

    World* previous_;
    std::vector<std::unique_ptr<SceneObject>> objects_;    // scene objects, creation order
    std::vector<std::unique_ptr<SceneObject>> templates_;  // template objects, creation order
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Handle<Object>> pendingDestroys_;
    std::vector<std::shared_ptr<RoutineState>> routines_;  // start order
    std::vector<DelayedCall> delayedCalls_;
    std::vector<DelayedCallback> delayedCallbacks_;
    std::vector<PhaseHook> phaseHooks_;
    std::shared_ptr<const ComponentList> dispatchLists_[kDispatchHookCount + 1];
    // Set when a component may have become ready for OnStart (created, enabled, activated):
    // the start phase walks the scene only then.
    bool startScanNeeded_ = false;
    std::uint64_t nextCallSequence_ = 0;
    PhaseToken nextPhaseToken_ = 1;
    int dispatchDepth_ = 0;
    bool tearingDown_ = false;

    long long frameCount_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float timeScale_ = 1;
    float fixedDelta_ = 0.02f;
    float maximumDelta_ = 1.0f / 3.0f;
    double fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
};

// Convenience forms on the object's own world (or the current world for Instantiate).
inline void Destroy(SceneObject* object) {
    if (object) object->GetWorld().Destroy(object);
}
void Destroy(Component* component);
inline SceneObject* Instantiate(const SceneObject& source, SceneObject* parent = nullptr) {
    return source.GetWorld().Instantiate(source, parent);
}

}  // namespace engine
