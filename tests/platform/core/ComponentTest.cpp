/*
 * Runs a world frame by frame and compares what its behaviours wrote to the fixture's recorder,
 * mostly as a name and the frame number. A frame adds 0.0625 s of scaled time, so a delay turns
 * into an exact frame to expect. The first two groups cover calls scheduled by name and callbacks
 * scheduled in milliseconds, including cancelling, destruction and errors. The last two cover what
 * AddComponent knows of a type: the hooks it overrides, and whether an object may hold more than
 * one of it.
 */
#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"

using engine::Behaviour;
using engine::LogKind;
using Events = std::vector<std::string>;

namespace {

// CallLater takes a name, not a function, so the type registers two names that tests can schedule
// side by side.
class Caller : public Behaviour {
  public:
    explicit Caller(EventRecorder& ev) : ev_(&ev) {}

  protected:
    void OnCreate() override {
        RegisterInvokable("Retry",
                          [this] { ev_->Record("Retry@" + std::to_string(engine::Time::FrameCount())); });
        RegisterInvokable("Other",
                          [this] { ev_->Record("Other@" + std::to_string(engine::Time::FrameCount())); });
    }

  private:
    // Not owned; it points to the fixture's recorder.
    EventRecorder* ev_;
};

}  // namespace

class DelayedCallTest : public WorldFixture {
  protected:
    // May use world and events because base class members are built before this initializer runs.
    Caller* caller = world.CreateObject("C")->AddComponent<Caller>(events);
};

TEST_F(DelayedCallTest, FiresInTheFirstFrameWhoseScaledTimeReachesTheDelay) {
    // Three steps make 0.1875, still short of 0.2, so the call waits for frame 4.
    caller->CallLater("Retry", 0.2);  // 0.25 is the first step time at or past 0.2
    // Two steps make exactly 0.125, and reaching the delay is enough. The step is a power of two,
    // so the sums carry no rounding error.
    caller->CallLater("Other", 0.125);
    EXPECT_TRUE(caller->IsCallPending("Retry"));
    RunFrames(5);
    EXPECT_EQ(events.Take(), (Events{"Other@2", "Retry@4"}));
    EXPECT_FALSE(caller->IsAnyCallPending());
}

TEST_F(DelayedCallTest, FiresWhileInactiveOrDisabled) {
    caller->CallLater("Retry", 0.0625);
    caller->SetEnabled(false);
    caller->Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"Retry@1"}));
}

TEST_F(DelayedCallTest, CancelByNameLeavesTheOthers) {
    caller->CallLater("Retry", 0.0625);
    caller->CallLater("Retry", 0.125);
    caller->CallLater("Other", 0.125);
    // Drops both pending Retry calls, the one due in frame 1 and the one due in frame 2.
    caller->CancelCall("Retry");
    EXPECT_FALSE(caller->IsCallPending("Retry"));
    EXPECT_TRUE(caller->IsCallPending("Other"));
    RunFrames(3);
    EXPECT_EQ(events.Take(), (Events{"Other@2"}));
    caller->CallLater("Other", 0.0625);
    caller->CancelAllCalls();
    RunFrames(2);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(DelayedCallTest, DroppedWithTheOwner) {
    caller->CallLater("Retry", 0.125);
    // The object goes at the end of frame 1, before the call falls due in frame 2.
    world.Destroy(&caller->Owner());
    RunFrames(3);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(DelayedCallTest, UnregisteredNameIsLoggedWhenDue) {
    // Scheduling accepts a name it does not know; the lookup, and so the error, comes when the
    // call is due.
    caller->CallLater("Missing", 0);
    RunFrames(1);
    const auto errors = log.OfKind(LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("\"Missing\""), std::string::npos);
}

TEST_F(DelayedCallTest, ACallScheduledByACallWaitsForTheNextFrame) {
    caller->RegisterInvokable("Chain", [this] {
        events.Record("Chain@" + std::to_string(engine::Time::FrameCount()));
        // With no delay the next link is due at once. Run in the same pass, all three would record
        // frame 1. The fourth frame shows that the chain has ended.
        if (engine::Time::FrameCount() < 3) caller->CallLater("Chain", 0);
    });
    caller->CallLater("Chain", 0);
    RunFrames(4);
    EXPECT_EQ(events.Take(), (Events{"Chain@1", "Chain@2", "Chain@3"}));
}

// ---- Delayed callbacks in milliseconds (DelayMs)

namespace {

// Records its own update so the tests can see where the callbacks run in the frame.
class Updater : public Behaviour {
  public:
    explicit Updater(EventRecorder& ev) : ev_(&ev) {}

  protected:
    void OnUpdate() override { ev_->Record("Update@" + std::to_string(engine::Time::FrameCount())); }
    void OnLateUpdate() override { ev_->Record("Late@" + std::to_string(engine::Time::FrameCount())); }

  private:
    EventRecorder* ev_;
};

}  // namespace

class DelayMsTest : public WorldFixture {
  protected:
    std::function<void()> Note(const std::string& what) {
        // The label is copied, but the frame number is read when the callback runs, so the record
        // tells when it fired.
        return [this, what] { events.Record(what + "@" + std::to_string(engine::Time::FrameCount())); };
    }
    Updater* owner = world.CreateObject("Owner")->AddComponent<Updater>(events);
};

TEST_F(DelayMsTest, RunsAfterTheUpdatesOfTheFirstFrameWhoseScaledTimeReachesIt) {
    owner->DelayMs(125, Note("Fire"));  // 0.125 s: two steps of 0.0625
    EXPECT_TRUE(owner->IsDelayPending());
    RunFrames(3);
    // Fire@2 stands between Update@2 and Late@2: callbacks run after the updates and before the
    // late updates.
    EXPECT_EQ(events.Take(),
              (Events{"Update@1", "Late@1", "Update@2", "Fire@2", "Late@2", "Update@3", "Late@3"}));
    EXPECT_FALSE(owner->IsDelayPending());
}

TEST_F(DelayMsTest, FollowsScaledTime) {
    // Each frame now adds 0.03125 s, so 0.125 s takes four frames instead of two.
    world.SetTimeScale(0.5f);
    owner->DelayMs(125, Note("Fire"));
    owner->Owner().SetActive(false);  // keep the updates out of the record
    RunFrames(3);
    EXPECT_TRUE(events.Events().empty());
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"Fire@4"}));
}

TEST_F(DelayMsTest, RunsWhileTheObjectIsInactiveOrTheComponentDisabled) {
    // 62 ms is just under one step of 62.5 ms, so it is due in the first frame.
    owner->DelayMs(62, Note("Inactive"));
    owner->Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"Inactive@1"}));
    owner->Owner().SetActive(true);
    owner->SetEnabled(false);
    // A delay of zero does not run on the spot but in the next frame.
    owner->DelayMs(0, Note("Disabled"));
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"Disabled@2"}));
}

TEST_F(DelayMsTest, DroppedWithItsOwnerAndItsCapturesReleased) {
    // Counts the callback's copies: two owners while it is pending, one once its captures are
    // released.
    auto token = std::make_shared<int>(0);
    owner->DelayMs(125, [this, token] { events.Record("Fire"); });
    owner->Owner().SetActive(false);
    // Destroys the component alone; its object stays in the world.
    world.Destroy(owner);
    RunFrames(1);
    EXPECT_EQ(token.use_count(), 1);  // the pending callback is gone by the next poll
    RunFrames(3);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(DelayMsTest, TwoDueInOneFrameRunInDueOrderThenInTheOrderAdded) {
    owner->Owner().SetActive(false);
    // 70 and 120 ms both fall between the first step, 62.5 ms, and the second, 125 ms, so all
    // three are due in frame 2. First overtakes Second by its due time, and the tie at 120 ms
    // keeps the order added.
    owner->DelayMs(120, Note("Second"));
    owner->DelayMs(70, Note("First"));
    owner->DelayMs(120, Note("Third"));
    RunFrames(2);
    EXPECT_EQ(events.Take(), (Events{"First@2", "Second@2", "Third@2"}));
}

TEST_F(DelayMsTest, ACallbackThatDestroysAnotherOwnerDropsItsCallbacks) {
    auto* other = world.CreateObject("Other")->AddComponent<Updater>(events);
    owner->Owner().SetActive(false);
    other->Owner().SetActive(false);
    owner->DelayMs(0, [this, other] {
        events.Record("Kill");
        // Both callbacks are due in this frame and this one was added first. The other owner
        // vanishes at once, in the middle of the pass, so its callback must be dropped although it
        // is already due.
        world.DestroyImmediate(&other->Owner());
    });
    other->DelayMs(0, Note("Never"));
    RunFrames(2);
    EXPECT_EQ(events.Take(), (Events{"Kill"}));
}

TEST_F(DelayMsTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    owner->Owner().SetActive(false);
    // The exception must be caught around this one callback, or the next would be lost with it.
    owner->DelayMs(0, [] { throw std::runtime_error("boom"); });
    owner->DelayMs(0, Note("After"));
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"After@1"}));
    EXPECT_EQ(log.Count(LogKind::Exception), 1u);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(DelayMsTest, CancelAllCallsLeavesCallbacksAlone) {
    owner->Owner().SetActive(false);
    owner->DelayMs(0, Note("Fire"));
    // Reaches calls made with CallLater only; DelayMs callbacks are kept apart from them.
    owner->CancelAllCalls();
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"Fire@1"}));
}

// ---- Which dispatched hooks a type overrides --------------------------------------------------

namespace {

using engine::DispatchHook;
using engine::HookBit;
using engine::HookMask;

class Plain : public Behaviour {};
class Updates : public Behaviour {
  protected:
    void OnUpdate() override {}
};
class UpdatesToo : public Updates {};  // inherits the override
// An override that cannot be seen still has to set its bit, as the table below expects.
class PausesPrivately : public Behaviour {
    void OnApplicationPause(bool) override {}  // private: the probe cannot see it
};
// A final type cannot be derived from, and its mask is expected to hold all hooks although it
// overrides one. Where the overrides are not known, the mask names too many rather than too few.
class Sealed final : public Behaviour {
  protected:
    void OnFixedStep() override {}
};
class FixedAndLate : public engine::Cloneable<FixedAndLate> {
  protected:
    void OnFixedStep() override {}
    void OnLateUpdate() override {}
};

}  // namespace

class OverriddenHooksTest : public WorldFixture {};

TEST_F(OverriddenHooksTest, AddComponentKnowsTheOverridesOfItsType) {
    engine::SceneObject* o = world.CreateObject("O");
    const HookMask fixedAndLate = HookBit(DispatchHook::FixedStep) | HookBit(DispatchHook::LateUpdate);
    // Braced initializers run from first to last, so the object "Source" exists by the time the
    // clone case looks it up. Moving that case further up would break it.
    const struct {
        const char* type;
        HookMask found;
        HookMask expected;
    } cases[] = {
        {"no override", o->AddComponent<Plain>()->OverriddenHooks(), 0},
        {"own override", o->AddComponent<Updates>()->OverriddenHooks(), HookBit(DispatchHook::Update)},
        {"inherited override", o->AddComponent<UpdatesToo>()->OverriddenHooks(),
         HookBit(DispatchHook::Update)},
        {"private override", o->AddComponent<PausesPrivately>()->OverriddenHooks(),
         HookBit(DispatchHook::ApplicationPause)},
        {"final type", o->AddComponent<Sealed>()->OverriddenHooks(), engine::kAllHooks},
        {"ready-made object", o->AddComponent(std::make_unique<Plain>())->OverriddenHooks(),
         engine::kAllHooks},
        {"two overrides", world.CreateObject("Source")->AddComponent<FixedAndLate>()->OverriddenHooks(),
         fixedAndLate},
        {"clone", world.Instantiate(*world.Find("Source")->GetComponent<FixedAndLate>())->OverriddenHooks(),
         fixedAndLate},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.type;
}

// ---- Types that allow one instance per object -------------------------------------------------

namespace {

// Records its creation, to see that a refused one never gets its hooks.
class Single : public Behaviour {
  public:
    ENGINE_ONE_PER_OBJECT

    explicit Single(EventRecorder* ev = nullptr) : ev_(ev) {}
    // May be null, for tests that do not look at the record.
    EventRecorder* ev_;

  protected:
    void OnCreate() override {
        if (ev_) ev_->Record("created");
    }
};
class SingleToo : public Single {};  // a type of its own: one of each may sit side by side

}  // namespace

class OnePerObjectTest : public WorldFixture {};

TEST_F(OnePerObjectTest, ASecondAddIsRefusedWithOneErrorAndTheFirstStays) {
    struct Case {
        const char* what;
        bool isTemplate;
        bool readyMade;
    } cases[] = {
        {"typed add", false, false},
        {"ready-made component", false, true},
        {"on a template", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and recorder are shared by all three cases; without clearing, the single error
        // expected below would add up.
        log.Clear();
        engine::SceneObject* o = c.isTemplate ? world.CreateTemplate("T") : world.CreateObject("O");
        Single* first = o->AddComponent<Single>(&events);
        ASSERT_NE(first, nullptr);
        // Drops what creating the first one recorded, so that any entry left at the end comes from
        // the refused one.
        events.Clear();
        engine::Component* second = c.readyMade ? o->AddComponent(std::make_unique<Single>(&events))
                                                : o->AddComponent<Single>(&events);
        EXPECT_EQ(second, nullptr);
        // Compares pointers: the survivor is the first instance itself, not a replacement.
        EXPECT_EQ(o->GetComponents<Single>(), std::vector<Single*>{first});
        EXPECT_EQ(log.Count(LogKind::Error), 1u);
        EXPECT_TRUE(log.Contains("allows one per object"));
        EXPECT_EQ(events.Take(), Events{});
    }
}

TEST_F(OnePerObjectTest, OtherTypesAndAReplacementOfADestroyedOneAreAdded) {
    engine::SceneObject* o = world.CreateObject("O");
    Single* first = o->AddComponent<Single>();
    EXPECT_NE(o->AddComponent<SingleToo>(), nullptr);  // a derived type counts on its own
    EXPECT_NE(o->AddComponent<Plain>(), nullptr);
    EXPECT_NE(o->AddComponent<Plain>(), nullptr);  // types without the rule: as many as asked
    EXPECT_NE(world.CreateObject("Other")->AddComponent<Single>(), nullptr);

    world.Destroy(first);  // goes at the end of the frame; a replacement may come at once
    EXPECT_NE(o->AddComponent<Single>(), nullptr);
    RunFrames(1);
    // GetComponents also returns derived types, while the rule of one per object counts each type
    // apart. Three were added and the first is gone, which leaves two.
    EXPECT_EQ(o->GetComponents<Single>().size(), 2u);  // the replacement and the SingleToo
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}
