/*
 * Drives an effect component that, after a countdown started by each enable, hides or destroys its
 * own object, and that switches listed children on at once or after a delay. The tests configure
 * an inactive object, activate it and then step the world in frames of 0.0625 s, so a delay in
 * seconds becomes an exact frame number, such as 1 s at frame 16. Whether the object still exists
 * is read through a handle, and the release callback given to Init writes into the fixture's event
 * list. Hiding leaves the effect reusable without a release, while destruction ends it and
 * releases it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "ui/effects/DestroySelf.h"

using engine::SceneObject;

// Tests set any child lists between MakeEffect and the activation, since the enable is what reads
// them and starts the countdown.
class DestroySelfTest : public WorldFixture {
  protected:
    // An inactive effect object; Enable() switches it on.
    DestroySelf* MakeEffect(float destroyTime, bool isDestroy) {
        fxObject = world.CreateObject("Fx");
        // The object is made inactive before the component is added, so that no enable runs while
        // the fields are still at their defaults.
        fxObject->SetActive(false);
        auto* fx = fxObject->AddComponent<DestroySelf>();
        fx->DestoryTime = destroyTime;
        fx->IsDestory = isDestroy;
        fx->Init("fx", [this] { events.Record("released"); });
        // The raw pointer dangles once the object is destroyed, whereas the handle turns false, so
        // later checks go through the handle.
        handle = fxObject->GetHandle();
        return fx;
    }
    // An inactive child of the effect object.
    engine::Handle<engine::Transform> Child(const std::string& name) {
        SceneObject* child = world.CreateObject(name, fxObject);
        child->SetActive(false);
        return engine::MakeHandle(&child->Transform());
    }
    // An empty handle counts as off. ActiveSelf reads the child's own switch, so the answer does
    // not depend on whether the effect object above it is active.
    static bool On(const engine::Handle<engine::Transform>& t) { return t && t->Owner().ActiveSelf(); }

    // The first frame (counted from now) after which the object is hidden or gone; -1 when
    // it still shows after `limit` frames.
    int FramesUntilGone(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step(kStep);
            // The handle is tested first because a destroyed object has no active state left to
            // read.
            if (!handle || !handle->ActiveSelf()) return frame;
        }
        return -1;
    }

    SceneObject* fxObject = nullptr;
    engine::Handle<SceneObject> handle;
};

TEST_F(DestroySelfTest, CountdownIsTheDestroyTimeInTruncatedSinglePrecisionMilliseconds) {
    struct Case {
        float seconds;
        int milliseconds;
    } cases[] = {
        {1.5f, 1500},
        {0.7f, 700},  // 0.7f x 1000 is 700 in single precision (699.99998... in double)
        {0.0015f, 1},
        {0, 0},
        {-2, -2000},
        {3e9f, INT_MAX},  // saturated, not undefined
        {std::numeric_limits<float>::infinity(), INT_MAX},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DestroySelf::DestroyMilliseconds(c.seconds), c.milliseconds);
    }
}

TEST_F(DestroySelfTest, DestroyTimeDecidesWhenTheObjectHidesOrGoes) {
    struct Case {
        float destroyTime;
        bool isDestroy;
        int goneAfter;  // frames of 0.0625 s after the enable; -1: never
        float timeScale = 1;
    } cases[] = {
        {1.5f, false, 24},                                        // 1500 ms: frame 24 is the first at 1.5 s
        {1.5f, true, 24},  {1.0f, true, 16},  {0.03f, false, 1},  // due within the first frame
        {0, true, -1},                                            // 0 or less: never
        {-1, false, -1},   {1e10f, true, -1},                     // saturated to the largest delay
        {1.5f, true, 12, 2},                                      // scaled time at double speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.destroyTime << (c.isDestroy ? " destroy" : " hide") << " x"
                                          << c.timeScale);
        world.SetTimeScale(c.timeScale);
        MakeEffect(c.destroyTime, c.isDestroy);
        fxObject->SetActive(true);
        // Two hundred frames are at least 12.5 s, far beyond the longest finite countdown in the
        // table, so -1 means that nothing happened within that span.
        EXPECT_EQ(FramesUntilGone(200), c.goneAfter);
        world.SetTimeScale(1);
        if (c.goneAfter > 0) {
            EXPECT_EQ(static_cast<bool>(handle), !c.isDestroy) << "destroyed only with IsDestory";
            // Hiding must leave the event list empty, because the release belongs to destruction
            // alone.
            EXPECT_EQ(events.Take(),
                      c.isDestroy ? std::vector<std::string>{"released"} : std::vector<std::string>{});
        }
        // Hidden and still visible effects are left over here. Destroying them records a release
        // of their own, which is cleared below so that it does not leak into the next case.
        if (handle) world.Destroy(handle.Get());
        world.Step(kStep);
        events.Clear();
    }
}

// The second enable comes 8 frames after the first, so its 1 s countdown ends at frame 24 overall,
// 16 frames from there. If the first countdown still acted, the object would hide after 8 frames
// and the result would be 8.
TEST_F(DestroySelfTest, OnlyTheLatestEnablesCountdownActs) {
    MakeEffect(1.0f, false);
    fxObject->SetActive(true);
    RunFrames(4);
    fxObject->SetActive(false);
    RunFrames(4);
    fxObject->SetActive(true);  // 8 frames after the first enable
    EXPECT_EQ(FramesUntilGone(40), 16) << "the first countdown (due at frame 16) does nothing";
}

TEST_F(DestroySelfTest, CountdownThatRunsOutWhileHiddenStillActs) {
    DestroySelf* fx = MakeEffect(1.0f, true);
    fxObject->SetActive(true);
    RunFrames(4);
    fxObject->SetActive(false);
    // With the 4 visible frames this makes 15, one short of the 16 that 1 s takes. Hiding alone
    // does not cancel the countdown; a newer enable is what makes it void.
    RunFrames(11);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(fx->IsOver());
    world.Step(kStep);  // frame 16 after the enable
    EXPECT_FALSE(handle);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"released"});
}

TEST_F(DestroySelfTest, HidingKeepsTheEffectNotOverAndThePoolCanUseItAgain) {
    DestroySelf* fx = MakeEffect(0.5f, false);
    auto spark = Child("Spark");
    fx->m_EnableList = {spark};
    fxObject->SetActive(true);
    EXPECT_TRUE(On(spark));
    EXPECT_EQ(FramesUntilGone(20), 8);
    EXPECT_FALSE(fx->IsOver());
    EXPECT_TRUE(events.Events().empty());

    // The child is switched off by hand, as it would otherwise still be on from the first use and
    // the next check would prove nothing.
    spark->Owner().SetActive(false);
    fxObject->SetActive(true);  // the pool takes it again
    EXPECT_TRUE(On(spark));
    EXPECT_EQ(FramesUntilGone(20), 8);
}

TEST_F(DestroySelfTest, DestructionEndsTheEffectAndReleasesItOnce) {
    DestroySelf* fx = MakeEffect(1.0f, true);
    // This second Init replaces the callback set in MakeEffect. The new one reads IsOver while it
    // runs, which shows that the effect is marked over before its release is called.
    fx->Init("fx", [this, fx] { events.Record(fx->IsOver() ? "released over" : "released running"); });
    fxObject->SetActive(true);
    RunFrames(2);
    world.Destroy(fxObject);  // before the countdown
    world.Step(kStep);
    // The countdown would have been due at frame 16, and these frames run well past it, so a
    // second release would show up in the list.
    RunFrames(30);  // the dropped countdown never runs
    EXPECT_EQ(events.Take(), std::vector<std::string>{"released over"});
}

TEST_F(DestroySelfTest, InitStartsANewEffect) {
    DestroySelf* fx = MakeEffect(0, false);
    EXPECT_FALSE(fx->IsOver());
    EXPECT_EQ(fx->mMyName, "fx");
    EXPECT_EQ(fx->MyGo.Get(), fxObject);
    EXPECT_EQ(fx->MyTrans.Get(), &fxObject->Transform());
}

TEST_F(DestroySelfTest, ChildrenSwitchOnAtTheEnableOrInTheFirstFrameThatSeesTheirDelay) {
    struct Case {
        float timeScale;
        // The loop below appends one group and a space per frame, hence nine groups and a trailing
        // space.
        const char* timeline;  // per frame: which delayed children are on (q, a, b)
    } cases[] = {
        // The check of frame n sees n x 0.0625 s: 0.25 s at frame 4, 0.5 s at frame 8 (both
        // entries due then switch on together).
        {1, "... ... ... q.. q.. q.. q.. qab qab "},
        // Scaled time at double speed: n x 0.125 s.
        {2, "... q.. q.. qab qab qab qab qab qab "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        world.SetTimeScale(c.timeScale);
        DestroySelf* fx = MakeEffect(0, false);
        auto always = Child("Always");
        auto atOnce = Child("AtOnce");
        auto negative = Child("Negative");
        auto quarter = Child("Quarter");
        auto halfA = Child("HalfA");
        auto halfB = Child("HalfB");
        fx->m_EnableList = {always, {}};  // an empty entry is skipped
        // The delays are out of order on purpose, so the result cannot depend on sorted entries.
        // Zero and negative delays switch on within the enable itself. The empty entry falls due
        // at 0.3 s and must neither fail nor hold up the others.
        fx->m_ActiveList = {{0.5f, halfA},  {0, atOnce}, {0.25f, quarter},
                            {-1, negative}, {0.3f, {}},  {0.5f, halfB}};

        world.Step(kStep);  // the enable comes between frames, after a frame of 0.0625 s
        fxObject->SetActive(true);
        EXPECT_TRUE(On(always));
        EXPECT_TRUE(On(atOnce));
        EXPECT_TRUE(On(negative));
        std::string timeline;
        for (int frame = 1; frame <= 9; ++frame) {
            world.Step(kStep);
            timeline +=
                std::string(On(quarter) ? "q" : ".") + (On(halfA) ? "a" : ".") + (On(halfB) ? "b" : ".") + " ";
        }
        EXPECT_EQ(timeline, c.timeline);
        // The children hang under the effect object and go with it, so each case starts from
        // fresh, switched-off ones.
        world.Destroy(fxObject);
        world.Step(kStep);
    }
}

// A delay of 0.5 s is 8 frames. Had the first 6 frames counted, the child would come on 2 frames
// after the second enable; it has to stay off for 7 and come on in the 8th.
TEST_F(DestroySelfTest, HidingStopsTheDelayedSwitchingAndTheNextEnableStartsItAfresh) {
    DestroySelf* fx = MakeEffect(0, false);
    auto late = Child("Late");
    fx->m_ActiveList = {{0.5f, late}};
    world.Step(kStep);
    fxObject->SetActive(true);
    RunFrames(6);
    fxObject->SetActive(false);
    fxObject->SetActive(true);
    RunFrames(7);
    EXPECT_FALSE(On(late)) << "counted from the second enable";
    world.Step(kStep);
    EXPECT_TRUE(On(late));
}

TEST_F(DestroySelfTest, EveryEnableSwitchesTheChildrenOnAgain) {
    DestroySelf* fx = MakeEffect(0, false);
    auto spark = Child("Spark");
    auto late = Child("Late");
    fx->m_EnableList = {spark};
    fx->m_ActiveList = {{0.125f, late}};
    world.Step(kStep);
    fxObject->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(On(spark) && On(late));
    fxObject->SetActive(false);
    // Hiding the effect object leaves the children's own switches on, so both are reset by hand to
    // let the second enable be seen at work.
    spark->Owner().SetActive(false);
    late->Owner().SetActive(false);
    fxObject->SetActive(true);
    EXPECT_TRUE(On(spark));
    EXPECT_FALSE(On(late));
    RunFrames(2);
    EXPECT_TRUE(On(late));
}

TEST_F(DestroySelfTest, ClonesSwitchOnTheirOwnChildrenAndBelongToNoPoolUntilInit) {
    SceneObject* templ = world.CreateTemplate("FxTemplate");
    SceneObject* spark = world.CreateObject("Spark", templ);
    spark->SetActive(false);
    SceneObject* late = world.CreateObject("Late", templ);
    late->SetActive(false);
    auto* fx = templ->AddComponent<DestroySelf>();
    fx->m_EnableList = {engine::MakeHandle(&spark->Transform())};
    // One frame of delay: the clone's child is still off right after Instantiate and on after the
    // first step.
    fx->m_ActiveList = {{0.0625f, engine::MakeHandle(&late->Transform())}};
    fx->DestoryTime = 0.25f;
    fx->IsDestory = true;
    fx->Init("template", [this] { events.Record("template released"); });

    world.Step(kStep);
    SceneObject* clone = world.Instantiate(*templ);
    auto* copy = clone->GetComponent<DestroySelf>();
    // The clone's enable runs inside Instantiate and reaches the clone's own child, while the
    // template's child stays off.
    EXPECT_TRUE(clone->Find("Spark")->ActiveSelf());
    EXPECT_FALSE(spark->ActiveSelf());
    RunFrames(1);
    EXPECT_TRUE(clone->Find("Late")->ActiveSelf());
    EXPECT_FALSE(late->ActiveSelf());
    EXPECT_EQ(copy->DestoryTime, 0.25f);
    EXPECT_FALSE(copy->IsOver());

    engine::Handle<SceneObject> cloneHandle = clone->GetHandle();
    // With the frame above this makes 4, the 0.25 s of the countdown. The handle was taken
    // beforehand because the clone pointer is not usable after this.
    RunFrames(3);
    EXPECT_FALSE(cloneHandle);
    EXPECT_TRUE(events.Events().empty()) << "the template's release callback is not the clone's";
}
