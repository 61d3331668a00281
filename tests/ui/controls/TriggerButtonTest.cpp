/*
 * Drives a button that tells single click, double click, long press and drag apart, and checks
 * which reports come out and in what order. Input goes through simulated presses and moves on a
 * controlled clock, and each callback adds a short string to a shared event log that a test then
 * takes and compares. Press times decide between the click kinds and the long press, while a drag
 * rules out clicks. A second fixture adds a drop target, where the dragged button and the target
 * must both agree before anything is reported.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "fixtures/GestureFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/SpriteImage.h"
#include "ui/controls/TriggerButton.h"

using engine::PointerEvent;
using engine::SceneObject;
using engine::SpriteImage;
using engine::UiTrigger;
using Events = std::vector<std::string>;

// One button of 200 x 80 at the screen's centre, so points up to 100 px left or right of the
// centre hit it. Take empties the event log, so each check sees just what came since the last one.
class TriggerButtonTest : public GestureFixture {
  protected:
    TriggerButtonTest() {
        buttonObject = MakeUi("Button", {0, 0}, {200, 80});
        image = buttonObject->AddComponent<SpriteImage>();
        button = buttonObject->AddComponent<TriggerButton>();
        Watch(*button, "");
        RunTimedFrames(1);
    }

    // Records the four gestures as "<prefix>once", "<prefix>double", "<prefix>long@<frames
    // since the press>" and "<prefix>longEnd".
    void Watch(TriggerButton& b, const std::string& prefix) {
        b.OnOnceClick().AddListener([this, prefix] { events.Record(prefix + "once"); });
        b.OnDoubleClick().AddListener([this, prefix] { events.Record(prefix + "double"); });
        // The frame number in the text pins down when the long press came: "long@13" means 13
        // frames after the press.
        b.OnLongPress().AddListener([this, prefix] {
            events.Record(prefix + "long@" + std::to_string(engine::Time::FrameCount() - pressFrame));
        });
        b.OnLongPressEnd().AddListener([this, prefix] { events.Record(prefix + "longEnd"); });
    }
    void Press(engine::Vector2 fromCentre) {
        pressFrame = engine::Time::FrameCount();
        input.Press(Screen(fromCentre));
    }
    // Moves in steps of at most 20 px within one frame, so enter and exit follow the path
    // and no long press comes meanwhile.
    void DragTo(engine::Vector2 from, engine::Vector2 to) {
        // The added 1 gives at least one step, even for a move of no length. 40 px give 3 steps of
        // about 13 px, 300 px give 16 steps of 18.75 px.
        const int steps = 1 + static_cast<int>((to - from).Magnitude() / 20);
        for (int i = 1; i <= steps; ++i) {
            input.MoveTo(Screen(engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps)));
        }
    }
    static std::string Name(SceneObject* o) { return o ? o->Name() : "none"; }

    SceneObject* buttonObject;
    SpriteImage* image;
    TriggerButton* button;
    long long pressFrame = 0;
};

// The first tap is reported as "once" immediately, without waiting for a second one, so a pair
// reads "once", "double". A double click uses the pair up.
TEST_F(TriggerButtonTest, TapsPairIntoADoubleClickOnlyWithin400MillisecondsPressToPress) {
    struct Case {
        const char* what;
        std::vector<double> gaps;  // seconds between one press and the next
        Events expected;
    } cases[] = {
        {"300 ms: a single click, then a double click", {0.3}, {"once", "double"}},
        {"450 ms: two single clicks", {0.45}, {"once", "once"}},
        {"399 ms still pairs", {0.399}, {"once", "double"}},
        {"400 ms does not", {0.4}, {"once", "once"}},
        {"60.2 s: two single clicks, the whole interval counts", {60.2}, {"once", "once"}},
        {"a third tap starts a new pair", {0.3, 0.3}, {"once", "double", "once"}},
        {"a late second tap becomes the first of a new pair", {0.5, 0.2}, {"once", "once", "double"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the last tap, so that the first tap of a case cannot pair with one from the case
        // before.
        button->ResetTime();
        input.Tap(Screen({0, 0}));
        for (double gap : c.gaps) {
            Wait(gap);
            input.Tap(Screen({0, 0}));
        }
        EXPECT_EQ(events.Take(), c.expected);
        Wait(1);
    }
}

// The interval must come from a clock that setting the device time does not move; measured by wall
// clock, the taps would lie more than an hour apart.
TEST_F(TriggerButtonTest, AWallClockJumpBetweenTapsChangesNothing) {
    // The device clock set an hour forward between two taps 300 ms apart: still a double click.
    input.Tap(Screen({0, 0}));
    engine::Clock::SetUtcForTest(engine::Clock::UtcNow() + std::chrono::hours(1));
    Wait(0.3);
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(events.Take(), (Events{"once", "double"}));
}

TEST_F(TriggerButtonTest, HoldingFiresTheLongPressOnceAndNoClick) {
    // Comparisons with NaN are false, so no held time counts as having reached the threshold and
    // the release stays a click.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        bool longPressAllowed;
        float threshold;
        double tapBefore;  // seconds from a tap's press to the held press; 0: no tap
        int heldFrames;
        Events expected;
    } cases[] = {
        // 800 ms lies between frame 12 (750 ms) and frame 13 (812.5 ms).
        {"1 s hold: long press at 812.5 ms, its end on release", true, 800, 0, 16, {"long@13", "longEnd"}},
        {"3 s hold: still one long press", true, 800, 0, 48, {"long@13", "longEnd"}},
        {"750 ms: a single click", true, 800, 0, 12, {"once"}},
        {"1 s with long press not allowed: a single click", false, 800, 0, 16, {"once"}},
        // The second press of a pair that turns into a long press is no double click.
        {"a tap, then 200 ms later a hold: no double click", true, 800, 0.2, 16, {"once", "long@13", "longEnd"}},
        // A NaN threshold is never reached.
        {"NaN threshold, one frame: a single click", true, nan, 0, 1, {"once"}},
        {"NaN threshold, 3 s hold: a single click", true, nan, 0, 48, {"once"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button->IsCanLongPass = c.longPressAllowed;
        button->mDurationThreshold = c.threshold;
        // The held press comes 200 ms after this tap, within the 400 ms of a pair, so it would be
        // a double click if it were released early.
        if (c.tapBefore > 0) {
            input.Tap(Screen({0, 0}));
            Wait(c.tapBefore);
        }
        Press({0, 0});
        // A frame lasts 62.5 ms: 16 frames are 1 s and 48 are 3 s.
        RunTimedFrames(c.heldFrames);
        input.Release();
        EXPECT_EQ(events.Take(), c.expected);
        Wait(1);
    }
}

// Three kinds of callback are told apart by name: the trigger's entries, the delegates with the
// event and those without. On each move the entry runs first, then OnDragDel, then OnDragDel_Pure.
TEST_F(TriggerButtonTest, ADragNeverEndsInAClickAndRunsTheDelegatesOnlyWhenDraggable) {
    // The trigger's own begin and end entries never run; its drag entries run with the delegates.
    button->EntryFor(UiTrigger::Kind::BeginDrag).AddListener([this](engine::InputEvent&) {
        events.Record("entry:begin");
    });
    button->EntryFor(UiTrigger::Kind::Drag).AddListener([this](engine::InputEvent&) {
        events.Record("entry:drag");
    });
    button->EntryFor(UiTrigger::Kind::EndDrag).AddListener([this](engine::InputEvent&) {
        events.Record("entry:end");
    });
    button->BeginDragParamDel = [this](PointerEvent&) { events.Record("beginParam"); };
    button->OnDragDel = [this](PointerEvent&) { events.Record("drag"); };
    button->OnDragDel_Pure = [this] { events.Record("dragPure"); };
    button->EndDragDel = [this](PointerEvent&) { events.Record("end"); };
    button->EndDragParamDel = [this](PointerEvent&) { events.Record("endParam"); };

    struct Case {
        const char* what;
        bool draggable;
        int heldFrames;  // before the drag
        Events expected;
    } cases[] = {
        {"not draggable: nothing at all", false, 0, {}},
        {"draggable",
         true,
         0,
         {"begin", "beginParam", "entry:drag", "drag", "dragPure", "entry:drag", "drag", "dragPure",
          "entry:drag", "drag", "dragPure", "end", "endParam"}},
        // After a long press only the end of the drag is reported.
        {"held to a long press first", true, 16, {"long@13", "longEnd", "end", "endParam"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty Action makes the button undraggable again; CanDrag follows the delegate, as
        // checked below.
        button->SetBeginDragDel(c.draggable ? TriggerButton::Action([this] { events.Record("begin"); })
                                            : TriggerButton::Action());
        EXPECT_EQ(button->CanDrag, c.draggable);
        Press({0, 0});
        RunTimedFrames(c.heldFrames);
        DragTo({0, 0}, {40, 0});  // past the 10 px threshold at the first step
        input.Release();
        EXPECT_EQ(events.Take(), c.expected);
        EXPECT_FALSE(button->mIsOnDrag);
        EXPECT_FALSE(button->mFirstTime.has_value());  // the end of a drag clears the click times
        Wait(1);
    }
}

TEST_F(TriggerButtonTest, SettingTheDragAndDropDelegatesSetsTheirFlags) {
    button->SetBeginDragDel([] {});
    EXPECT_TRUE(button->CanDrag);
    button->SetBeginDragDel(nullptr);
    EXPECT_FALSE(button->CanDrag);
    button->SetOnDropDel([](SceneObject*, int) {});
    EXPECT_TRUE(button->CanDrop);
    button->SetOnDropDel(nullptr);
    EXPECT_FALSE(button->CanDrop);
}

// Disabling blocks clicks both through the input and by direct calls, but a long press that
// arrives through a child is still reported.
TEST_F(TriggerButtonTest, ADisabledButtonReportsNoClicksAndItsImageStopsTakingHits) {
    // A label inside the button still takes hits and passes them up to the trigger.
    SceneObject* inner = MakeUi("Inner", {0, 0}, {40, 40}, buttonObject);
    inner->AddComponent<SpriteImage>();
    button->SetEnabled(false);
    EXPECT_FALSE(button->Enabled());
    EXPECT_EQ(button->BtnImage(), image);
    EXPECT_FALSE(image->RaycastTarget());

    // The inner image covers 20 px to each side of the centre, so at 80 px just the button's own
    // image could be hit.
    input.Tap(Screen({80, 0}));  // over the button's own image only: no hit
    input.Tap(Screen({0, 0}));   // over the inner image
    Wait(0.3);
    input.Tap(Screen({0, 0}));
    // Called directly, past the input, to show that the methods themselves check the enabled
    // state.
    button->DoubleClick();
    button->OnceClick();
    EXPECT_EQ(events.Take(), Events{});

    Press({0, 0});
    RunTimedFrames(16);
    input.Release();
    EXPECT_EQ(events.Take(), (Events{"long@13", "longEnd"}));

    button->SetEnabled(true);
    EXPECT_TRUE(image->RaycastTarget());
    // Puts more than 400 ms between the earlier taps and the next one, so that it can come out
    // only as a single click.
    Wait(1);
    input.Tap(Screen({80, 0}));
    EXPECT_EQ(events.Take(), Events{"once"});
}

// Adds a target centred 300 px to the right. The button ends at x = 100 and the target begins at
// 200, so a drag leaves the one before it enters the other.
class TriggerButtonDropTest : public TriggerButtonTest {
  protected:
    TriggerButtonDropTest() {
        targetObject = MakeUi("Target", {300, 0}, {200, 80});
        targetObject->AddComponent<SpriteImage>();
        target = targetObject->AddComponent<TriggerButton>();
        // The prefix makes any click or long press reported by the target show up in the log,
        // where the exact comparisons would catch it.
        Watch(*target, "target:");
        target->OnDropItemIndex = 7;
        target->SetOnDropDel([this](SceneObject* o, int index) {
            events.Record("drop:" + Name(o) + "," + std::to_string(index));
        });
        target->OnDragAttach = [this](SceneObject* o, int index) {
            events.Record("attach:" + Name(o) + "," + std::to_string(index));
        };
    }
    SceneObject* targetObject;
    TriggerButton* target;
};

// The target asks the dragged object for its gesture button and for its CanDrag flag; if either is
// lacking, both the attach and the drop report stay out.
TEST_F(TriggerButtonDropTest, ADraggableButtonDroppedOnATargetReportsTheTargetAndItsIndex) {
    // An element that can be dragged but has no gesture button.
    SceneObject* plain = MakeUi("Plain", {0, 200}, {200, 80});
    plain->AddComponent<SpriteImage>();
    plain->AddComponent<UiTrigger>();
    struct Case {
        const char* what;
        bool fromPlain;
        bool sourceDraggable;
        Events expected;
    } cases[] = {
        // The exit after the release comes once nothing is dragged any more.
        {"draggable source", false, true, {"attach:Target,7", "drop:Target,7"}},
        {"source not draggable: ignored", false, false, {}},
        {"source without a gesture button: ignored", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button->SetBeginDragDel(c.sourceDraggable ? TriggerButton::Action([] {}) : TriggerButton::Action());
        const engine::Vector2 from = c.fromPlain ? engine::Vector2{0, 200} : engine::Vector2{0, 0};
        Press(from);
        DragTo(from, {300, 0});
        input.Release();
        EXPECT_EQ(events.Take(), c.expected);
        Wait(1);
    }
}

// Calls the target's handlers directly with a hand-made event. The drop looks at the dragged
// object alone, while enter and exit also need the dragging flag; the exit passes a null object,
// logged as "none".
TEST_F(TriggerButtonDropTest, ADropNeedsNoDragUnderWayButTheAttachReportsDo) {
    // A drop handed over by a caller, with the dragged object but no drag.
    button->SetBeginDragDel([] {});
    PointerEvent event;
    event.pointerDrag = buttonObject->GetHandle();
    for (bool dragging : {false, true}) {
        SCOPED_TRACE(dragging ? "dragging" : "not dragging");
        event.dragging = dragging;
        target->OnDrop(event);
        target->OnPointerEnter(event);
        target->OnPointerExit(event);
        const Events expected = dragging ? Events{"drop:Target,7", "attach:Target,7", "attach:none,7"}
                                         : Events{"drop:Target,7"};
        EXPECT_EQ(events.Take(), expected);
    }
}

// CanDrop gates the trigger's entries as well as the delegates. The flag is switched here with the
// delegates left in place, so the second half works without setting them again.
TEST_F(TriggerButtonDropTest, ATargetThatTakesNoDropsIgnoresDropsAndItsEnterAndExitEntries) {
    button->SetBeginDragDel([] {});
    target->EntryFor(UiTrigger::Kind::PointerEnter).AddListener([this](engine::InputEvent&) {
        events.Record("entry:enter");
    });
    target->EntryFor(UiTrigger::Kind::Drop).AddListener([this](engine::InputEvent&) {
        events.Record("entry:drop");
    });
    target->CanDrop = false;
    Press({0, 0});
    DragTo({0, 0}, {300, 0});
    input.Release();
    EXPECT_EQ(events.Take(), Events{});

    target->CanDrop = true;
    Wait(1);
    Press({0, 0});
    DragTo({0, 0}, {300, 0});
    input.Release();
    // For both enter and drop, the trigger's entry runs before the matching delegate.
    EXPECT_EQ(events.Take(), (Events{"entry:enter", "attach:Target,7", "entry:drop", "drop:Target,7"}));
}

// The button is source and target at once. Entering itself gives no attach report, since that
// would offer it its own place, but leaving and dropping are reported as for any target.
TEST_F(TriggerButtonTest, ADraggedButtonOverItsOwnElementReportsOnlyLeavingIt) {
    button->SetBeginDragDel([] {});
    button->SetOnDropDel([this](SceneObject* o, int index) {
        events.Record("drop:" + Name(o) + "," + std::to_string(index));
    });
    button->OnDropItemIndex = 3;
    button->OnDragAttach = [this](SceneObject* o, int index) {
        events.Record("attach:" + Name(o) + "," + std::to_string(index));
    };
    Press({0, 0});
    DragTo({0, 0}, {40, 0});  // dragging, still over itself
    EXPECT_EQ(events.Take(), Events{});
    // The edge lies at x = 100, so 160 is outside the button and nothing else is there to enter.
    DragTo({40, 0}, {160, 0});  // leaves its element
    EXPECT_EQ(events.Take(), Events{"attach:none,3"});
    DragTo({160, 0}, {0, 0});  // comes back over it
    EXPECT_EQ(events.Take(), Events{});
    input.Release();
    EXPECT_EQ(events.Take(), Events{"drop:Button,3"});
}

TEST_F(TriggerButtonTest, AnEnabledLongPressStillFiresButADragSuppressesIt) {
    // A long press that comes while dragging is swallowed, and its end still reported.
    button->SetBeginDragDel([this] { events.Record("begin"); });
    Press({0, 0});
    DragTo({0, 0}, {40, 0});
    // The threshold is passed at frame 13 with the drag under way: no "long@13" appears, yet the
    // release still reports "longEnd".
    RunTimedFrames(16);
    input.Release();
    EXPECT_EQ(events.Take(), (Events{"begin", "longEnd"}));
}

// Values and listeners stored by target and name are copied, while functions set from code are
// not. CanDrag is a stored flag, so the copy is draggable although its begin delegate is empty.
TEST_F(TriggerButtonTest, ACloneKeepsSettingsAndTemplateListenersButNotCodeDelegates) {
    button->mDurationThreshold = 500;
    button->OnDropItemIndex = 4;
    button->SetBeginDragDel([] {});
    button->OnOnceClick().AddPersistentListener(buttonObject->GetHandle(), "Clicked");
    SceneObject* copy = world.Instantiate(*buttonObject);
    auto* b = copy->GetComponent<TriggerButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mDurationThreshold, 500);
    EXPECT_EQ(b->OnDropItemIndex, 4);
    EXPECT_TRUE(b->CanDrag);
    EXPECT_FALSE(static_cast<bool>(b->BeginDragDel()));
    EXPECT_EQ(b->OnOnceClick().PersistentListenerCount(), 1u);
    // The listener that the fixture added through Watch stays with the original, so the copy
    // cannot write to this test's log.
    EXPECT_EQ(b->OnOnceClick().ListenerCount(), 0u);
    // The copy must find its own image; with the original's, disabling the copy would turn off
    // hits on the wrong button.
    EXPECT_EQ(b->BtnImage(), copy->GetComponent<SpriteImage>());
}
