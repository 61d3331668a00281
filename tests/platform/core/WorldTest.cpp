/*
 * Drives a World one frame at a time and checks which hooks run, in what order and on which
 * objects. The tests share the fixture's world, its event recorder and its log: components write
 * hook names to the recorder, and Take returns what has gathered since the last Take or Clear.
 * Hooks for creating, enabling and disabling run inside the call that causes them, whereas start,
 * update and deferred destruction wait for RunFrames or Step. Many tests therefore clear the
 * events after their setup, so that only the behaviour under test is compared. Later tests cover
 * cloning, time, messages and the upkeep of cached state and dispatch lists.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures/HookRecorder.h"
#include "fixtures/WorldFixture.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using engine::Behaviour;
using engine::Component;
using engine::FramePhase;
using engine::Handle;
using engine::LogKind;
using engine::SceneObject;
using engine::World;
using Events = std::vector<std::string>;

namespace {

// Runs a callback from one of its hooks.
class Hooked : public Behaviour {
  public:
    // Each callback may stay empty, and the hooks test for that because calling an empty
    // std::function throws. Tests assign them after AddComponent returns, which is soon enough for
    // OnStart and OnUpdate, as those wait for a frame.
    std::function<void()> onUpdate, onStart, onDestroy, onDisable, onCreate;

  protected:
    void OnCreate() override {
        if (onCreate) onCreate();
    }
    void OnStart() override {
        if (onStart) onStart();
    }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

// Has no Cloneable base, which is what makes Instantiate refuse a tree that contains it.
class NotCloneable : public Behaviour {};

}  // namespace

class WorldTest : public WorldFixture {};

TEST_F(WorldTest, AddComponentRunsCreateAndEnableInsideTheCall_StartBeforeFirstUpdate) {
    SceneObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<HookRecorder>(events, "a");
    // Fixed steps depend on accumulated time, not on the frame count, so recording them would
    // clutter the exact event lists below.
    r->recordFixed = false;
    EXPECT_EQ(events.Take(), (Events{"a.OnCreate", "a.OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(events.Take(),
              (Events{"a.OnStart", "a.OnUpdate", "a.OnLateUpdate", "a.OnUpdate", "a.OnLateUpdate"}));
}

TEST_F(WorldTest, FrameRunsItsPhasesInTheDocumentedOrder) {
    // With the fixed step equal to the frame step, one frame holds exactly one OnFixedStep.
    world.SetFixedDeltaTime(kStep);
    SceneObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<HookRecorder>(events, "c");
    events.Clear();
    world.AddFramePhase(FramePhase::PreUpdate, [&] { events.Record("PreUpdate"); });
    world.AddFramePhase(FramePhase::UiRebuild, [&] { events.Record("UiRebuild"); });
    world.AddFramePhase(FramePhase::ImagePass, [&] { events.Record("ImagePass"); });
    r->RegisterInvokable("Later", [&] { events.Record("delayed call"); });
    r->CallLater("Later", 0);
    // The recorder is passed as a parameter, not captured. The lambda object is a temporary that
    // dies at the end of this statement, while the coroutine resumes later; a capture would dangle
    // by then, but the parameter is kept in the coroutine's own frame and refers to the fixture's
    // recorder.
    r->StartRoutine([](EventRecorder& ev) -> engine::Routine {
        co_await engine::NextFrame{};
        ev.Record("routine");
    }(events));
    // Requested before the frame starts, yet the object still gets every phase of that frame; its
    // disable and destroy hooks come last, after ImagePass.
    world.Destroy(o);
    RunFrames(1);
    EXPECT_EQ(events.Take(),
              (Events{"PreUpdate", "c.OnStart", "c.OnFixedStep", "c.OnUpdate", "delayed call", "routine",
                      "c.OnLateUpdate", "UiRebuild", "ImagePass", "c.OnDisable", "c.OnDestroy"}));
}

// OnCreate does not depend on activity, but OnEnable and OnStart do. SetActive(true) runs OnEnable
// before it returns, and OnStart then waits for the next frame.
TEST_F(WorldTest, InactiveObjectGetsCreateOnly_ActivationEnablesAndStartsNextFrame) {
    SceneObject* o = world.CreateObject("A");
    o->SetActive(false);
    o->AddComponent<HookRecorder>(events, "a")->recordFixed = false;
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"a.OnCreate"}));
    o->SetActive(true);
    EXPECT_EQ(events.Take(), (Events{"a.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"a.OnStart", "a.OnUpdate", "a.OnLateUpdate"}));
}

TEST_F(WorldTest, ParentActivityCascadesToChildrenAndReparenting) {
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent);
    child->AddComponent<HookRecorder>(events, "c");
    events.Clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Deactivating the parent leaves the child's own flag alone, so the child can come back by
    // itself when the parent does.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(events.Take(), (Events{"c.OnDisable"}));
    // The child was already inactive through its parent, so only its own flag changes. That flag
    // then keeps it off when the parent returns, and OnEnable waits until the child itself is
    // activated.
    child->SetActive(false);  // no change in the hierarchy: no hooks
    parent->SetActive(true);
    EXPECT_EQ(events.Take(), Events{});
    child->SetActive(true);
    EXPECT_EQ(events.Take(), (Events{"c.OnEnable"}));

    SceneObject* inactive = world.CreateObject("I");
    inactive->SetActive(false);
    // Moving an object can change its activity with no flag touched: under an inactive parent it
    // is disabled, and back at the top level it is enabled again.
    child->Transform().SetParent(&inactive->Transform());
    EXPECT_EQ(events.Take(), (Events{"c.OnDisable"}));
    child->Transform().SetParent(nullptr);
    EXPECT_EQ(events.Take(), (Events{"c.OnEnable"}));
}

TEST_F(WorldTest, DisablingStopsUpdatesAndBalancesEnableHooks) {
    SceneObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<HookRecorder>(events, "a");
    r->recordFixed = false;
    RunFrames(1);
    events.Clear();
    r->SetEnabled(false);
    // The repeated call changes nothing and must not run a second OnDisable, or enable and disable
    // hooks would no longer pair up.
    r->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"a.OnDisable"}));
    EXPECT_FALSE(r->IsActiveAndEnabled());
    r->SetEnabled(true);
    RunFrames(1);
    // OnStart is absent: it ran in the first frame and is not repeated when the component is
    // enabled again.
    EXPECT_EQ(events.Take(), (Events{"a.OnEnable", "a.OnUpdate", "a.OnLateUpdate"}));
}

// The throwing component comes before B in creation order, so B's events prove that the exception
// ended only that one hook. The thrower is not switched off either: two frames give two log
// entries, each naming the exception type and message, with the hook and the object in the stack
// trace.
TEST_F(WorldTest, HookThatThrowsIsLoggedWithItsKindAndTheFrameGoesOn) {
    SceneObject* o = world.CreateObject("Thrower");
    auto* bad = o->AddComponent<Hooked>();
    bad->onUpdate = [] { throw std::runtime_error("boom"); };
    world.CreateObject("B")->AddComponent<HookRecorder>(events, "b")->recordFixed = false;
    events.Clear();
    RunFrames(2);
    EXPECT_EQ(events.Take(),
              (Events{"b.OnStart", "b.OnUpdate", "b.OnLateUpdate", "b.OnUpdate", "b.OnLateUpdate"}));
    const auto lines = log.OfKind(LogKind::Exception);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "std::runtime_error: boom");
    EXPECT_NE(lines[0].stackTrace.find("OnUpdate"), std::string::npos);
    EXPECT_NE(lines[0].stackTrace.find("\"Thrower\""), std::string::npos);
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameAndIdempotent) {
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent);
    child->AddComponent<HookRecorder>(events, "c")->recordFixed = false;
    parent->AddComponent<HookRecorder>(events, "p")->recordFixed = false;
    // Raw pointers cannot tell that their object is gone, so the checks after the frame go through
    // handles, which turn false.
    Handle<SceneObject> hp = parent->GetHandle(), hc = child->GetHandle();
    auto* killer = world.CreateObject("K")->AddComponent<Hooked>();
    bool stillThere = false;
    killer->onUpdate = [&] {
        // The killer outlives its target and runs again in the second RunFrames, when the handle
        // is already empty.
        if (!hp) return;
        world.Destroy(hp.Get());
        world.Destroy(hp.Get());
        stillThere = world.Find("P") == parent && parent->IsDestroyRequested();
    };
    events.Clear();
    RunFrames(1);
    EXPECT_TRUE(stillThere);
    // Parent first (pre-order), all disables before the destroys.
    const Events e = events.Take();
    // The start and update events of the same frame come first, so only the last four are
    // compared. The child's recorder was added before the parent's, which shows that the tree
    // decides the order and not the order of adding.
    const Events tail(e.end() - 4, e.end());
    EXPECT_EQ(tail, (Events{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_EQ(world.FindIncludingInactive("C"), nullptr);
    // Destroying null must be accepted, and the frame after it must run normally.
    world.Destroy(static_cast<SceneObject*>(nullptr));
    RunFrames(1);
}

// Removing one component leaves the object and its other components in place. The request is
// deferred as it is for objects, so GetComponent still returns the component until the frame has
// run.
TEST_F(WorldTest, DestroyComponentRemovesOnlyIt) {
    SceneObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<HookRecorder>(events, "a");
    auto* other = o->AddComponent<Hooked>();
    Handle<HookRecorder> h = engine::MakeHandle(r);
    events.Clear();
    engine::Destroy(static_cast<Component*>(r));
    EXPECT_EQ(o->GetComponent<HookRecorder>(), r);  // until the end of the frame
    RunFrames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(o->GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(o->GetComponent<Hooked>(), other);
}

TEST_F(WorldTest, DestroyImmediateInsideAPhaseIsSafeAndSkipsTheVictim) {
    // Update order: v, then the killer k, then v2 (creation order).
    world.CreateObject("V")->AddComponent<HookRecorder>(events, "v")->recordFixed = false;
    SceneObject* k = world.CreateObject("K");
    auto* killer = k->AddComponent<Hooked>();
    SceneObject* victim = world.CreateObject("V2");
    victim->AddComponent<HookRecorder>(events, "v2")->recordFixed = false;
    // Uses up the start hooks, so the next frame shows only updates and the effects of the killer.
    RunFrames(1);
    events.Clear();
    // This callable is stored inside the killer, so the killer's memory has to last until the hook
    // returns; freeing it within the call would destroy the function being run. V2 comes later in
    // the same phase and must be skipped, which is why no v2.OnUpdate is expected.
    killer->onUpdate = [&] {
        world.DestroyImmediate(victim);
        world.DestroyImmediate(killer);  // itself, while its own hook runs
    };
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"v.OnUpdate", "v2.OnDisable", "v2.OnDestroy", "v.OnLateUpdate"}));
    EXPECT_EQ(world.Find("V2"), nullptr);
    EXPECT_EQ(k->GetComponent<Hooked>(), nullptr);
}

TEST_F(WorldTest, AddingWhilePhasesIterateJoinsFromTheNextPhase) {
    auto* spawner = world.CreateObject("S")->AddComponent<Hooked>();
    int spawned = 0;
    spawner->onUpdate = [&] {
        // The counter goes up on each update, so only the first one spawns; the second frame then
        // shows the new components alone.
        if (spawned++ > 0) return;
        spawner->Owner().AddComponent<HookRecorder>(events, "added")->recordFixed = false;
        world.CreateObject("New")->AddComponent<HookRecorder>(events, "new")->recordFixed = false;
    };
    RunFrames(1);
    // Created and enabled at once; no update in the frame they were added; late update only
    // for started components.
    EXPECT_EQ(events.Take(), (Events{"added.OnCreate", "added.OnEnable", "new.OnCreate", "new.OnEnable"}));
    RunFrames(1);
    // Phases run across all components before the next phase begins: both starts, then both
    // updates, then both late updates.
    EXPECT_EQ(events.Take(), (Events{"added.OnStart", "new.OnStart", "added.OnUpdate", "new.OnUpdate",
                                     "added.OnLateUpdate", "new.OnLateUpdate"}));
}

// The inactive Target is the oldest, so it separates the two searches: Find passes over it and
// returns the first active one, while FindIncludingInactive returns it. Names are case-sensitive.
// Child is hidden by its parent although its own flag is on, and templates are found by neither
// search.
TEST_F(WorldTest, FindIsActiveOnlyOrdinalAndFirstInCreationOrder) {
    SceneObject* inactive = world.CreateObject("Target");
    inactive->SetActive(false);
    SceneObject* first = world.CreateObject("Target");
    SceneObject* second = world.CreateObject("Target");
    SceneObject* hiddenParent = world.CreateObject("Hidden");
    world.CreateObject("Child", hiddenParent);
    hiddenParent->SetActive(false);
    world.CreateTemplate("Tmpl");

    EXPECT_EQ(world.Find("Target"), first);
    EXPECT_EQ(world.FindIncludingInactive("Target"), inactive);
    EXPECT_EQ(world.Find("target"), nullptr);
    EXPECT_EQ(world.Find("Child"), nullptr);
    EXPECT_NE(world.FindIncludingInactive("Child"), nullptr);
    EXPECT_EQ(world.Find("Tmpl"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("Tmpl"), nullptr);
    first->SetActive(false);
    EXPECT_EQ(world.Find("Target"), second);
}

namespace {

class Holder : public engine::Cloneable<Holder> {
  public:
    int value = 0;
    Handle<SceneObject> inside;   // remapped to the clone's counterpart
    Handle<SceneObject> outside;  // left pointing outside
    // Stays 0 on the template, where no hooks run, and reads 1 on a copy placed in the world.
    int created = 0;

  protected:
    // Without the remap, the clone's handle would still point at the button of the source tree. A
    // handle to something outside the cloned tree needs no such step, so outside is left alone.
    void OnCloned(const engine::CloneMap& map) override { inside = map.Remap(inside); }
    void OnCreate() override { ++created; }
};

}  // namespace

// The template tree carries one example of each thing to be copied: an inactive child, a layer, a
// position, plain data, and handles to targets inside and outside the tree. The copy must match it
// in all of these while being made of new objects, and its hooks run only because it lands in the
// world under an active parent.
TEST_F(WorldTest, InstantiateDeepClonesTheTreeAndRunsHooksOnTheCopy) {
    SceneObject* outsider = world.CreateObject("Outsider");
    SceneObject* tmpl = world.CreateTemplate("Window");
    SceneObject* panel = world.CreateObject("Panel", tmpl);
    SceneObject* button = world.CreateObject("Button", panel);
    button->SetActive(false);
    button->SetLayer(5);
    button->Transform().SetLocalPosition({1, 2, 3});
    auto* holder = tmpl->AddComponent<Holder>();
    holder->value = 42;
    holder->inside = button->GetHandle();
    holder->outside = outsider->GetHandle();
    panel->AddComponent<HookRecorder>(events, "panel");
    EXPECT_EQ(holder->created, 0);  // no hooks in the template store
    EXPECT_TRUE(events.Events().empty());

    SceneObject* parent = world.CreateObject("Canvas");
    SceneObject* copy = world.Instantiate(*tmpl, parent);
    EXPECT_EQ(copy->Name(), "Window(Clone)");
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->Transform().Parent(), &parent->Transform());
    // A path lookup from the copy reaches inactive objects too, as this button was cloned with its
    // flag off.
    SceneObject* copyButton = copy->Find("Panel/Button");
    ASSERT_NE(copyButton, nullptr);
    EXPECT_NE(copyButton, button);
    EXPECT_FALSE(copyButton->ActiveSelf());
    EXPECT_EQ(copyButton->Layer(), 5);
    EXPECT_EQ(copyButton->Transform().LocalPosition(), (engine::Vector3{1, 2, 3}));

    auto* copyHolder = copy->GetComponent<Holder>();
    ASSERT_NE(copyHolder, nullptr);
    EXPECT_NE(copyHolder, holder);
    EXPECT_EQ(copyHolder->value, 42);
    EXPECT_EQ(copyHolder->created, 1);
    EXPECT_TRUE(copyHolder->inside.Is(copyButton));
    EXPECT_TRUE(copyHolder->outside.Is(outsider));
    EXPECT_TRUE(holder->inside.Is(button));  // the source is untouched
    EXPECT_EQ(events.Take(), (Events{"panel.OnCreate", "panel.OnEnable"}));

    // A component of the tree can be the thing instantiated.
    Holder* another = world.Instantiate(*holder);
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, copyHolder);
    EXPECT_EQ(another->value, 42);
}

TEST_F(WorldTest, InstantiateOfAComponentWithoutCloneFailsBeforeMakingAnything) {
    SceneObject* src = world.CreateObject("Src");
    // The component that cannot be cloned sits on a child, not on the root. A clone that checked
    // as it went would already have made a copy of Src before failing, and the object count below
    // would show it.
    world.CreateObject("Kid", src)->AddComponent<NotCloneable>();
    const std::size_t before = world.Objects().size();
    EXPECT_THROW(world.Instantiate(*src), std::logic_error);
    EXPECT_EQ(world.Objects().size(), before);
}

// One component stays active, one is off through its object and one through its own enabled flag,
// so both ways of being off are shown to block these events.
TEST_F(WorldTest, ApplicationEventsReachActiveAndEnabledComponents) {
    world.CreateObject("A")->AddComponent<HookRecorder>(events, "a");
    SceneObject* off = world.CreateObject("Off");
    off->AddComponent<HookRecorder>(events, "off");
    off->SetActive(false);
    auto* disabled = world.CreateObject("D")->AddComponent<HookRecorder>(events, "d");
    disabled->SetEnabled(false);
    events.Clear();
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationFocus(false);
    world.RunImmediateGui();
    world.SendApplicationQuit();
    EXPECT_EQ(events.Take(),
              (Events{"a.OnApplicationPause(true)", "a.OnApplicationPause(false)",
                      "a.OnApplicationFocus(false)", "a.OnImmediateGui", "a.OnApplicationQuit"}));
}

// Steps are 0.0625 s, so two frames give 0.125. Two more at half scale add 2 * 0.03125, making
// 0.1875 scaled and 0.25 unscaled. These are exact binary fractions, so plain equality works
// without a tolerance.
TEST_F(WorldTest, TimeFollowsTheStepsAndTheScale) {
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    RunFrames(2);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    EXPECT_EQ(engine::Time::DeltaTime(), kStep);
    EXPECT_EQ(engine::Time::TimeSinceStart(), 0.125);
    engine::Time::SetTimeScale(0.5f);
    RunFrames(2);
    EXPECT_EQ(engine::Time::DeltaTime(), kStep / 2);
    EXPECT_EQ(engine::Time::UnscaledDeltaTime(), kStep);
    EXPECT_EQ(engine::Time::TimeSinceStart(), 0.1875);
    EXPECT_EQ(engine::Time::UnscaledTime(), 0.25);
    EXPECT_THROW(engine::Time::SetTimeScale(-1), std::invalid_argument);
    world.Step(-1.0f);  // a bad delta counts as zero
    EXPECT_EQ(engine::Time::TimeSinceStart(), 0.1875);
}

TEST_F(WorldTest, FixedStepsFollowTheAccumulatedTimeAndAreCapped) {
    world.SetFixedDeltaTime(0.03125f);
    world.CreateObject("A")->AddComponent<HookRecorder>(events, "a");
    RunFrames(3);  // 3 * 0.0625 = 6 fixed steps
    int fixed = 0;
    for (const auto& e : events.Take()) fixed += e == "a.OnFixedStep";
    EXPECT_EQ(fixed, 6);
    // Ten seconds would be 320 steps of 0.03125 s. The cap allows a third of a second, and 0.333 /
    // 0.03125 is about 10.67, so 10 whole steps run.
    world.Step(10.0f);  // capped at a third of a second worth of steps
    fixed = 0;
    for (const auto& e : events.Take()) fixed += e == "a.OnFixedStep";
    EXPECT_EQ(fixed, 10);
}

TEST_F(WorldTest, TeardownRunsDestroyHooksAndEmptiesHandles) {
    Handle<SceneObject> h;
    // The recorder must outlive the inner world, because that world's destructor runs the hooks
    // that write to it.
    EventRecorder ev;
    {
        World inner;
        // Constructing a world makes it the current one, and destroying it brings back the one
        // that was current before.
        EXPECT_EQ(World::Current(), &inner);
        SceneObject* o = inner.CreateObject("X");
        o->AddComponent<HookRecorder>(ev, "x");
        h = o->GetHandle();
        ev.Clear();
    }
    EXPECT_EQ(World::Current(), &world);
    EXPECT_EQ(ev.Take(), (Events{"x.OnDisable", "x.OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_TRUE(h == nullptr);
}

// The middle receiver throws so that the third can show that delivery goes on; the failure is
// logged as an exception and does not reach the sender. A message without a receiver is silent
// unless the third argument asks for an error. An inactive object receives nothing.
TEST_F(WorldTest, SendMessageDeliversToRegisteredComponentsOnly) {
    SceneObject* o = world.CreateObject("Relay");
    auto* a = o->AddComponent<Hooked>();
    auto* b = o->AddComponent<Hooked>();
    a->RegisterMessage("TriggerMethodBySDK", [&](const std::string& t) { events.Record("a:" + t); });
    b->RegisterMessage("TriggerMethodBySDK", [&](const std::string&) { throw std::runtime_error("bad"); });
    o->AddComponent<Hooked>()->RegisterMessage("TriggerMethodBySDK",
                                               [&](const std::string& t) { events.Record("c:" + t); });
    o->SendMessage("TriggerMethodBySDK", "hello");
    EXPECT_EQ(events.Take(), (Events{"a:hello", "c:hello"}));
    EXPECT_EQ(log.Count(LogKind::Exception), 1u);

    o->SendMessage("Unknown", "x");
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
    o->SendMessage("Unknown", "x", true);
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
    o->SetActive(false);
    o->SendMessage("TriggerMethodBySDK", "ignored");
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(WorldTest, HookOrderForStartAndDestroyOnTheSameFrame) {
    // Destroyed in the frame it was added: it never starts, but still gets its destroy hooks.
    SceneObject* o = world.CreateObject("A");
    o->AddComponent<HookRecorder>(events, "a")->recordFixed = false;
    world.DestroyImmediate(o);
    EXPECT_EQ(events.Take(), (Events{"a.OnCreate", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    // The component was still waiting for its start when it was destroyed, so a frame must not
    // reach it any more.
    RunFrames(1);
    EXPECT_TRUE(events.Events().empty());
}

// ---- Dispatch lists, the cached active state and the start phase -----------------------------

namespace {

// Counts the hooks it gets through an override two levels up.
class Counter : public Behaviour {
  public:
    // One counter for each kind of dispatch, so a component left out of a single list shows up as
    // one wrong number.
    int updates = 0, fixedSteps = 0, pauses = 0;

  protected:
    void OnUpdate() override { ++updates; }
    void OnFixedStep() override { ++fixedSteps; }
    void OnApplicationPause(bool) override { ++pauses; }
};
// Declares no hook itself: its overrides come from Counter, through the Cloneable base in between.
// Dispatch has to notice inherited overrides, not just those of the final class.
class CounterKind : public engine::Cloneable<CounterKind, Counter> {};

// Active and enabled only while open: a check of its own that the world is not told about.
class Gated : public Counter {
  public:
    bool open = false;
    // The qualified call keeps the usual object and enabled checks, so being open is an extra
    // condition and does not replace them.
    bool IsActiveAndEnabled() const override { return open && Counter::IsActiveAndEnabled(); }
    int starts = 0;

  protected:
    void OnStart() override { ++starts; }
};

// What the cached active-in-hierarchy must equal: the own flags up the parent chain.
bool WalkedActive(const SceneObject& o) {
    // A template counts as inactive even with its own flags on, so this is tested before the walk.
    if (o.IsTemplate()) return false;
    for (const engine::Transform* t = &o.Transform(); t; t = t->Parent())
        if (!t->Owner().ActiveSelf()) return false;
    return true;
}

}  // namespace

// Components arrive here in three ways: built by type, handed over ready-made and cloned. Each
// must end up in the same lists, so after two frames with one fixed step each and a single pause,
// all three show the same counts.
TEST_F(WorldTest, InheritedReadyMadeAndClonedComponentsGetTheHooksTheyOverride) {
    world.SetFixedDeltaTime(kStep);
    SceneObject* o = world.CreateObject("A");
    auto* inherited = world.CreateObject("Source")->AddComponent<CounterKind>();
    auto* readyMade = static_cast<Counter*>(o->AddComponent(std::make_unique<Counter>()));
    o->AddComponent<Hooked>();  // overrides OnUpdate only: left out of the other lists
    auto* clone = world.Instantiate(*inherited);
    RunFrames(2);
    world.SendApplicationPause(true);
    for (Counter* c : {static_cast<Counter*>(inherited), readyMade, static_cast<Counter*>(clone)}) {
        EXPECT_EQ(c->updates, 2);
        EXPECT_EQ(c->fixedSteps, 2);
        EXPECT_EQ(c->pauses, 1);
    }
}

TEST_F(WorldTest, ActiveInHierarchyFollowsEveryChangeOfFlagsAndParents) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* mid = world.CreateObject("Mid", root);
    SceneObject* leaf = world.CreateObject("Leaf", mid);
    SceneObject* other = world.CreateObject("Other");
    SceneObject* tmpl = world.CreateTemplate("T");
    world.CreateObject("TChild", tmpl);
    // The steps share one tree and depend on their order. For example, moving the middle under
    // Other makes it active again, and only then does deactivating Other have something to switch
    // off. Destroying the middle must stay last, since it takes the leaf with it and earlier steps
    // use both pointers.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"deactivate the root", [&] { root->SetActive(false); }},
        {"child made under an inactive parent", [&] { world.CreateObject("Late", leaf); }},
        {"move the middle out", [&] { mid->Transform().SetParent(&other->Transform()); }},
        {"deactivate the new parent", [&] { other->SetActive(false); }},
        {"move it back under the inactive root", [&] { mid->Transform().SetParent(&root->Transform()); }},
        {"reactivate the root", [&] { root->SetActive(true); }},
        {"clone a tree with an inactive middle",
         [&] {
             mid->SetActive(false);
             world.Instantiate(*root);
         }},
        {"clone under an inactive parent", [&] { world.Instantiate(*leaf, other); }},
        {"instantiate a template", [&] { world.Instantiate(*tmpl); }},
        {"destroy the inactive middle at once", [&] { world.DestroyImmediate(mid); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // Every object is compared after each step, not just the one touched, so a cached flag
        // left stale deep in a subtree is caught.
        for (SceneObject* o : world.Objects())
            EXPECT_EQ(o->ActiveInHierarchy(), WalkedActive(*o)) << what << ": " << o->Name();
        EXPECT_FALSE(tmpl->ActiveInHierarchy()) << what;
    }
}

TEST_F(WorldTest, ComponentsThatBecomeReadyLateStartInTheNextStartPhase) {
    // "early" comes first in frame order; the later one's OnStart activates its object.
    SceneObject* early = world.CreateObject("Early");
    early->SetActive(false);
    early->AddComponent<HookRecorder>(events, "early")->recordFixed = false;
    auto* late = world.CreateObject("Late")->AddComponent<Hooked>();
    // Runs inside the start phase, after Early's place in the order has passed. Early is enabled
    // at once but gets neither start nor updates in this frame.
    late->onStart = [&] { early->SetActive(true); };
    auto* disabled = world.CreateObject("Disabled")->AddComponent<HookRecorder>(events, "disabled");
    disabled->recordFixed = false;
    disabled->SetEnabled(false);
    late->onUpdate = [&] {
        // The count has already gone up when updates run, so this fires during the second frame.
        // The component is enabled in mid-phase and has to wait for the third frame's start phase.
        if (engine::Time::FrameCount() == 2) disabled->SetEnabled(true);
    };
    events.Clear();
    RunFrames(1);  // early is passed over before it becomes active
    EXPECT_EQ(events.Take(), (Events{"early.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(events.Take(),
              (Events{"early.OnStart", "early.OnUpdate", "disabled.OnEnable", "early.OnLateUpdate"}));
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"disabled.OnStart", "early.OnUpdate", "disabled.OnUpdate",
                                     "early.OnLateUpdate", "disabled.OnLateUpdate"}));
}

TEST_F(WorldTest, ComponentsThatLeaveBetweenFramesAreNoLongerVisited) {
    SceneObject* a = world.CreateObject("A");
    auto* gone = a->AddComponent<Counter>();
    auto* kept = a->AddComponent<Counter>();
    SceneObject* b = world.CreateObject("B");
    b->AddComponent<Counter>();
    RunFrames(1);  // the lists are built
    world.DestroyImmediate(gone);
    // Unlike the immediate removal above, this leaves B in the world for one more frame.
    world.Destroy(b);
    RunFrames(1);  // b is destroyed at the end of this one
    auto* added = a->AddComponent<Counter>();
    RunFrames(2);
    // Kept lives through 1 + 1 + 2 frames, and added joins for the last two. Only A remains in the
    // world, as B is gone.
    EXPECT_EQ(kept->updates, 4);
    EXPECT_EQ(added->updates, 2);
    EXPECT_EQ(world.Objects().size(), 1u);
}

// Changing open calls nothing on the world, so a remembered answer would go stale. The check must
// be asked again as frames run: opening gives one start and two updates, and closing stops the
// updates at 2.
TEST_F(WorldTest, ATypesOwnActiveCheckIsAskedEveryFrame) {
    auto* gated = world.CreateObject("G")->AddComponent<Gated>();
    RunFrames(2);
    EXPECT_EQ(gated->starts, 0);
    EXPECT_EQ(gated->updates, 0);
    gated->open = true;
    RunFrames(2);
    EXPECT_EQ(gated->starts, 1);
    EXPECT_EQ(gated->updates, 2);
    gated->open = false;
    RunFrames(1);
    EXPECT_EQ(gated->updates, 2);
}
