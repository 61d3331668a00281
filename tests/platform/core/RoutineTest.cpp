/*
 * Runs coroutines on a Host component and checks when each step happens and when the coroutine's
 * locals are freed. Routines write to an event recorder, often with the frame number attached, and
 * the tests compare the recorded list after stepping frames. StartRoutine runs the first step at
 * once; when later steps come depends on what was awaited. Guard's destructor writes "freed",
 * which shows the order in which coroutine frames die. Take also empties the recorder, so the next
 * check sees just the events since then.
 */
#include "platform/core/Routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "fixtures/WorldFixture.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Time.h"

using engine::Behaviour;
using engine::LogKind;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitSeconds;
using engine::WaitSecondsRealtime;
using Events = std::vector<std::string>;

namespace {

class Host : public Behaviour {};

// Records its destruction, to see that a stopped routine's locals are destroyed.
struct Guard {
    // Not owned: the recorder has to outlive the coroutine frame that holds this guard.
    EventRecorder* ev;
    std::string name;
    ~Guard() { ev->Record(name + " freed"); }
};

// The frame count is read at the call, so the text tells in which frame a step ran, as in "r
// step@1".
std::string FrameTag(const std::string& what) { return what + "@" + std::to_string(engine::Time::FrameCount()); }

// Writes a start line, one step line per awaited frame, and an end line in the same frame as the
// last step. The name is taken by value because the coroutine outlives the call; the recorder is a
// reference and has to live as long as the routine.
Routine Steps(EventRecorder& ev, std::string name, int frames) {
    // Destroyed when the body is left, so "freed" comes after "end", or alone if the routine is
    // stopped midway.
    Guard guard{&ev, name};
    ev.Record(FrameTag(name + " start"));
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
        ev.Record(FrameTag(name + " step"));
    }
    ev.Record(FrameTag(name + " end"));
}

// The using declarations make Complete and SetProgress public, so that a test can drive the
// operation by hand.
class TestOperation : public engine::AsyncOperation {
public:
    using AsyncOperation::Complete;
    using AsyncOperation::SetProgress;
};

}  // namespace

class RoutineTest : public WorldFixture {
protected:
    Host* host = world.CreateObject("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsOncePerFrame) {
    RoutineHandle h = host->StartRoutine(Steps(events, "r", 2));
    EXPECT_EQ(events.Take(), (Events{"r start@0"}));
    EXPECT_TRUE(h.IsRunning());
    // Two waits need two frames; the third shows that nothing runs after the end.
    RunFrames(3);
    EXPECT_EQ(events.Take(), (Events{"r step@1", "r step@2", "r end@2", "r freed"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutineWithoutWaitsFinishesInsideStart) {
    RoutineHandle h = host->StartRoutine(Steps(events, "r", 0));
    EXPECT_EQ(events.Take(), (Events{"r start@0", "r end@0", "r freed"}));
    // The routine was over before StartRoutine returned, so the handle it gave back is empty from
    // the start.
    EXPECT_FALSE(h);
}

TEST_F(RoutineTest, SecondsWaitsResumeInTheFirstFrameThatReachesTheTarget) {
    struct Case {
        double seconds;
        bool realtime;
        float timeScale;
        // Frame in which the wait has to resume, or -1 if it must not do so within the twelve
        // steps run below.
        long long frame;
    };
    // A step is 0.0625 seconds. A wait of 0.3 is not over at frame 4 (0.25) but at frame 5
    // (0.3125). At half speed a frame adds 0.03125, so 0.25 takes eight frames.
    const Case cases[] = {
        {0.25, false, 1.0f, 4},   // exactly reached at 4 * 0.0625
        {0.3, false, 1.0f, 5},    // first frame past it
        {0.0, false, 1.0f, 1},    // never in the same frame
        {0.25, false, 0.5f, 8},   // scaled time runs at half speed
        {0.25, true, 0.5f, 4},    // real time does not
        {0.25, false, 0.0f, -1},  // paused: never
        // A NaN wait is one of 0; an infinite one never ends.
        {std::nan(""), false, 1.0f, 1},
        {std::nan(""), true, 1.0f, 1},
        {INFINITY, false, 1.0f, -1},
        {INFINITY, true, 1.0f, -1},
        {-1.0, true, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.realtime ? " realtime" : " scaled") << " x" << c.timeScale);
        // Each case gets a world of its own, so its clocks start at zero and no time scale carries
        // over to the next case.
        engine::World w;
        w.SetTimeScale(c.timeScale);
        auto* b = w.CreateObject("H")->AddComponent<Host>();
        long long resumed = -1;
        // The lambda has parameters and no captures on purpose: arguments are kept in the
        // coroutine frame, whereas captures live in the lambda object, a temporary that is gone
        // when this statement ends and the routine is still suspended. The other routine lambdas
        // here follow the same rule.
        b->StartRoutine([](double s, bool real, long long& out) -> Routine {
            if (real) {
                co_await WaitSecondsRealtime{s};
            } else {
                co_await WaitSeconds{s};
            }
            out = engine::Time::FrameCount();
        }(c.seconds, c.realtime, resumed));
        for (int i = 0; i < 12 && resumed < 0; ++i) w.Step(kStep);
        EXPECT_EQ(resumed, c.frame);
    }
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineResumesRightAfterItEnds) {
    RoutineHandle inner = host->StartRoutine(Steps(events, "inner", 2));
    host->StartRoutine([](EventRecorder& ev, RoutineHandle other) -> Routine {
        co_await other;
        ev.Record(FrameTag("outer after inner"));
        co_await other;  // already over: no wait
        ev.Record(FrameTag("outer again"));
    }(events, inner));
    RunFrames(3);
    // The waiter resumes in the same frame 2, but after "inner freed": the awaited routine's
    // locals are gone before anyone waiting on it goes on.
    EXPECT_EQ(events.Take(), (Events{"inner start@0", "inner step@1", "inner step@2", "inner end@2", "inner freed",
                                     "outer after inner@2", "outer again@2"}));
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndTheParentWaitsForIt) {
    host->StartRoutine([](EventRecorder& ev) -> Routine {
        ev.Record(FrameTag("parent begin"));
        co_await Steps(ev, "child", 1);
        ev.Record(FrameTag("parent after child"));
        co_await Steps(ev, "quick", 0);  // finishes inside its start: the parent goes straight on
        ev.Record(FrameTag("parent end"));
    }(events));
    // The child's start belongs to the parent's first step, so it is recorded before StartRoutine
    // returns.
    EXPECT_EQ(events.Take(), (Events{"parent begin@0", "child start@0"}));
    RunFrames(2);
    // The child ends in frame 1 and the rest of the parent follows in that frame, because "quick"
    // has nothing to wait for. The second frame adds nothing.
    EXPECT_EQ(events.Take(), (Events{"child step@1", "child end@1", "child freed", "parent after child@1",
                                     "quick start@1", "quick end@1", "quick freed", "parent end@1"}));
}

TEST_F(RoutineTest, StoppingAParentStopsItsNestedRoutinesButNotOnesAwaitedByHandle) {
    // parent awaits a nested "mid", which awaits a nested "leaf"; a sibling routine started
    // on its own is awaited by handle inside "mid" only after the leaf.
    RoutineHandle sibling = host->StartRoutine(Steps(events, "sibling", 3));
    RoutineHandle parent = host->StartRoutine([](EventRecorder& ev) -> Routine {
        Guard guard{&ev, "parent"};
        co_await [](EventRecorder& ev) -> Routine {
            Guard guard{&ev, "mid"};
            co_await Steps(ev, "leaf", 5);
            ev.Record("mid after leaf");
        }(ev);
        ev.Record("parent after mid");
    }(events));
    events.Clear();
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"sibling step@1", "leaf step@1"}));

    host->StopRoutine(parent);
    EXPECT_EQ(events.Take(), (Events{"leaf freed", "mid freed", "parent freed"}));  // innermost first
    EXPECT_FALSE(parent);
    RunFrames(4);
    EXPECT_EQ(events.Take(), (Events{"sibling step@2", "sibling step@3", "sibling end@3", "sibling freed"}));

    // Awaited by handle: the waiter's stop leaves the awaited routine running.
    RoutineHandle own = host->StartRoutine(Steps(events, "own", 2));
    // Awaiting a handle, not a Routine, makes the waiter an onlooker and not a parent, so stopping
    // it must not reach "own".
    RoutineHandle waiter = host->StartRoutine([](RoutineHandle other) -> Routine { co_await other; }(own));
    host->StopRoutine(waiter);
    RunFrames(2);
    // Five frames have run by now, so "own" starts at 5 and takes its two steps at 6 and 7.
    EXPECT_EQ(events.Take(), (Events{"own start@5", "own step@6", "own step@7", "own end@7", "own freed"}));
}

TEST_F(RoutineTest, NestedRoutineThatStopsItsParentInItsFirstStepEndsWithIt) {
    struct Ctx {
        Host* host;
        // Empty until StartRoutine returns, by which time the parent has run its first step. The
        // routines therefore take Ctx by reference and read the handle a frame later.
        RoutineHandle parent;
    } ctx{host, {}};
    ctx.parent = host->StartRoutine([](EventRecorder& ev, Ctx& ctx) -> Routine {
        co_await NextFrame{};  // so that ctx.parent is set
        co_await [](EventRecorder& ev, Ctx& ctx) -> Routine {
            Guard guard{&ev, "child"};
            // The child is executing at this point, and a coroutine frame may be destroyed only
            // while suspended, so the child lives on to its next co_await. After that neither it
            // nor the parent may resume.
            ctx.host->StopRoutine(ctx.parent);
            co_await NextFrame{};
            ev.Record("child resumed");
        }(ev, ctx);
        ev.Record("parent resumed");
    }(events, ctx));
    RunFrames(3);
    EXPECT_EQ(events.Take(), (Events{"child freed"}));
    EXPECT_FALSE(ctx.parent);
}

TEST_F(RoutineTest, WaitsOnAsyncOperationUntilItCompletes) {
    // Shared, because the routine keeps its own reference while it waits. "done" is passed by
    // plain reference and is needed only in the first step.
    auto op = std::make_shared<TestOperation>();
    TestOperation done;
    done.Complete();
    host->StartRoutine([](EventRecorder& ev, std::shared_ptr<TestOperation> op, TestOperation& done) -> Routine {
        co_await done;  // already done: no wait
        ev.Record(FrameTag("past done op"));
        co_await op;
        ev.Record(FrameTag("op done"));
    }(events, op, done));
    EXPECT_EQ(events.Take(), (Events{"past done op@0"}));
    RunFrames(2);
    // Progress short of completion must not wake the waiter; the empty event list after the next
    // frame shows that.
    op->SetProgress(0.5f);
    EXPECT_EQ(op->Progress(), 0.5f);
    RunFrames(1);
    EXPECT_TRUE(events.Events().empty());
    int completed = 0;
    op->OnCompleted([&] { ++completed; });
    op->Complete();
    // Complete runs the callback itself, while the waiting routine goes on only in the next frame,
    // the fourth.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(op->Progress(), 1.0f);
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"op done@4"}));
    op->OnCompleted([&] { ++completed; });  // already done: runs at once
    EXPECT_EQ(completed, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    RoutineHandle h = host->StartRoutine(Steps(events, "r", 10));
    events.Clear();
    host->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"r step@1"}));
    host->SetEnabled(true);
    host->Owner().SetActive(false);
    // Deactivation frees the routine inside SetActive, without waiting for a frame.
    EXPECT_EQ(events.Take(), (Events{"r freed"}));
    EXPECT_FALSE(h);
    // Activating the object again does not bring the stopped routine back.
    host->Owner().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(RoutineTest, StartOnInactiveObjectRunsNothingAndLogs) {
    host->Owner().SetActive(false);
    RoutineHandle h = host->StartRoutine(Steps(events, "r", 1));
    EXPECT_FALSE(h);
    // Not even "r freed" appears, since the Guard is a local of a body that was never entered.
    EXPECT_EQ(events.Take(), (Events{}));  // never started: its frame is freed without running
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
}

TEST_F(RoutineTest, DestroyingTheComponentOrStoppingEndsItsRoutines) {
    RoutineHandle a = host->StartRoutine(Steps(events, "a", 10));
    RoutineHandle b = host->StartRoutine(Steps(events, "b", 10));
    RoutineHandle c = host->StartRoutine(Steps(events, "c", 10));
    events.Clear();
    host->StopRoutine(a);
    host->StopRoutine(a);  // idempotent
    EXPECT_EQ(events.Take(), (Events{"a freed"}));
    EXPECT_TRUE(b.IsRunning());

    auto* other = world.CreateObject("Other")->AddComponent<Host>();
    other->StopRoutine(b);  // not its routine: ignored
    EXPECT_TRUE(b.IsRunning());

    world.Destroy(host);
    RunFrames(1);  // b and c still step in this frame, then go with the component
    EXPECT_EQ(events.Take(), (Events{"b step@1", "c step@1", "b freed", "c freed"}));
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
}

TEST_F(RoutineTest, StoppingFromInsideItsOwnStepEndsItWhenTheStepSuspends) {
    host->StartRoutine([](EventRecorder& ev, Host* self) -> Routine {
        Guard g{&ev, "self"};
        co_await NextFrame{};
        // The step that is running can't be destroyed beneath itself, so the stop takes effect at
        // the next co_await: the line after this one is still recorded, "never" is not.
        self->StopAllRoutines();
        ev.Record("after stop, same step");
        co_await NextFrame{};
        ev.Record("never");
    }(events, host));
    RunFrames(3);
    EXPECT_EQ(events.Take(), (Events{"after stop, same step", "self freed"}));
}

TEST_F(RoutineTest, ExceptionInAStepEndsOnlyThatRoutineAndIsLogged) {
    host->StartRoutine([](EventRecorder& ev) -> Routine {
        Guard g{&ev, "bad"};
        co_await NextFrame{};
        throw std::runtime_error("step failed");
    }(events));
    RoutineHandle good = host->StartRoutine(Steps(events, "good", 2));
    // Drops the start line of "good"; "bad" records nothing before its first wait.
    events.Clear();
    RunFrames(3);
    // "bad" was started first and fails first in frame 1. Unwinding destroys its Guard, and "good"
    // still takes its step in that same frame.
    EXPECT_EQ(events.Take(), (Events{"bad freed", "good step@1", "good step@2", "good end@2", "good freed"}));
    const auto lines = log.OfKind(LogKind::Exception);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "std::runtime_error: step failed");
}

TEST_F(RoutineTest, WaiterOfAStoppedRoutineGoesOnInTheNextRoutinePhase) {
    RoutineHandle inner = host->StartRoutine(Steps(events, "inner", 10));
    auto* waiterHost = world.CreateObject("W")->AddComponent<Host>();
    waiterHost->StartRoutine([](EventRecorder& ev, RoutineHandle other) -> Routine {
        co_await other;
        ev.Record(FrameTag("waiter resumed"));
    }(events, inner));
    RunFrames(1);
    events.Clear();
    host->StopRoutine(inner);
    EXPECT_EQ(events.Take(), (Events{"inner freed"}));
    // The stop came between frames 1 and 2. It does not resume the waiter inside StopRoutine,
    // which the check above shows, but leaves it to frame 2.
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"waiter resumed@2"}));
}

TEST_F(RoutineTest, WorldTeardownFreesRoutinesSuspendedMidWait) {
    // Declared outside the block so that it outlives the world, whose destruction makes the guards
    // write to it.
    EventRecorder ev;
    {
        engine::World w;
        auto* b = w.CreateObject("H")->AddComponent<Host>();
        // Destroyed before the world, as locals go in reverse order; the routine's own copy of the
        // pointer keeps the operation alive until its frame is freed.
        auto op = std::make_shared<TestOperation>();
        b->StartRoutine([](EventRecorder& e, std::shared_ptr<TestOperation> o) -> Routine {
            Guard g{&e, "waiting on op"};
            co_await o;
        }(ev, op));
        b->StartRoutine([](EventRecorder& e) -> Routine {
            Guard g{&e, "waiting seconds"};
            co_await WaitSeconds{100};
        }(ev));
        w.Step(kStep);
    }
    EXPECT_EQ(ev.Take(), (Events{"waiting on op freed", "waiting seconds freed"}));
}

TEST_F(RoutineTest, StepThatDestroysItsOwnObjectAtOnceEndsSafely) {
    host->StartRoutine([](EventRecorder& ev, Host* self) -> Routine {
        Guard g{&ev, "r"};
        co_await NextFrame{};
        // Destroys the host in the middle of its own step. The coroutine frame has to survive
        // until the step suspends, so the next line still runs. Nothing after this call may use
        // self, which is gone.
        self->GetWorld().DestroyImmediate(&self->Owner());
        ev.Record("rest of the step");
        co_await NextFrame{};
        ev.Record("never");
    }(events, host));
    RunFrames(3);
    EXPECT_EQ(events.Take(), (Events{"rest of the step", "r freed"}));
    EXPECT_EQ(world.Find("Host"), nullptr);
}
