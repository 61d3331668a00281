/*
 * Tests how a UiTrigger turns input into listener calls: a handler such as OnPointerDown runs the
 * entries of its kind in the triggers list. EntryFor gives the entry of a kind, adding it if need
 * be, while FindEntry gives null when there is none. Some tests go through simulated input and
 * others call the handlers directly; both compare the log, which Take() empties. Records made by
 * Listen hold a tag and the number of the kind.
 */
#include <gtest/gtest.h>

#include "fixtures/MessageSink.h"
#include "fixtures/UiFixture.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiTrigger.h"

using engine::InputEvent;
using engine::PointerEvent;
using engine::SceneObject;
using engine::UiTrigger;
using Kind = engine::UiTrigger::Kind;
using Events = std::vector<std::string>;

namespace {

// A subclass that adds to some handlers and keeps the base behaviour of one of them.
class CountingTrigger : public UiTrigger {
public:
    explicit CountingTrigger(EventRecorder& events) : events_(&events) {}
    CountingTrigger(const CountingTrigger&) = default;
    ENGINE_CLONEABLE(CountingTrigger)

    void OnPointerDown(PointerEvent& event) override {
        // The base call runs the entries, so they are logged before "sub.down".
        UiTrigger::OnPointerDown(event);
        events_->Record("sub.down");
    }
    // Replaces the entries' handling altogether.
    void OnPointerUp(PointerEvent&) override { events_->Record("sub.up"); }

private:
    // Not owned: a copied trigger logs into the same recorder, which has to outlive both.
    EventRecorder* events_;
};

}  // namespace

class UiTriggerTest : public UiFixture {
protected:
    SceneObject* Target(const std::string& name) {
        // The target reaches 50 pixels to each side of the screen centre, so a pointer moved by 30
        // is still over it.
        SceneObject* o = MakeUi(name, {0, 0}, {100, 100});
        o->AddComponent<engine::TextureImage>();
        return o;
    }
    // Adds a code listener for each kind that records "<tag>.<kind number>".
    void Listen(UiTrigger& trigger, const std::vector<Kind>& kinds, const std::string& tag) {
        // Kind and tag are captured by value because the listeners run after this call has
        // returned.
        for (Kind k : kinds)
            trigger.EntryFor(k).AddListener([this, k, tag](InputEvent&) {
                events.Record(tag + "." + std::to_string(static_cast<int>(k)));
            });
    }
};

TEST_F(UiTriggerTest, EachKindRunsOnlyItsOwnEntriesThroughTheInput) {
    SceneObject* o = Target("T");
    auto* trigger = o->AddComponent<UiTrigger>();
    Listen(*trigger,
           {Kind::PointerEnter, Kind::PointerExit, Kind::PointerDown, Kind::PointerUp, Kind::PointerClick,
            Kind::InitializePotentialDrag, Kind::BeginDrag, Kind::Drag, Kind::EndDrag, Kind::Drop,
            Kind::Scroll, Kind::Select, Kind::Deselect, Kind::Submit, Kind::Cancel},
           "t");
    input.Tap(Screen({0, 0}));
    // enter, down, select (a press selects nothing here: no control), initDrag, up, click, exit
    EXPECT_EQ(events.Take(), (Events{"t.0", "t.4", "t.11", "t.5", "t.6", "t.1"}));

    // The kinds in turn are enter 0, down 4, potential drag 11, begin 12, drag 2, up 5, click 6,
    // drop 3, end 13 and exit 1. The click and the drop come before the end of the drag.
    input.Press(Screen({0, 0}));
    input.MoveTo(Screen({30, 0}));
    input.Release();
    EXPECT_EQ(events.Take(),
              (Events{"t.0", "t.4", "t.11", "t.12", "t.2", "t.5", "t.6", "t.3", "t.13", "t.1"}))
        << "drag, then the release over itself clicks and drops on it";

    input.Scroll(Screen({0, 0}), {0, 3});
    // Checks the last record alone, since moving onto the target may log an enter before the
    // scroll.
    EXPECT_EQ(events.Take().back(), "t.9");

    input.SetSelected(o);
    input.Submit();
    input.Cancel();
    input.SetSelected(nullptr);
    EXPECT_EQ(events.Take(), (Events{"t.7", "t.14", "t.15", "t.8"}));
}

TEST_F(UiTriggerTest, MoveAndUpdateSelectedEntriesRunWhenCalled) {
    auto* trigger = Target("T")->AddComponent<UiTrigger>();
    Listen(*trigger, {Kind::Move, Kind::UpdateSelected}, "t");
    engine::MoveEvent move;
    move.moveDir = engine::MoveEvent::Direction::Up;
    InputEvent plain;
    trigger->OnMove(move);
    trigger->OnUpdateSelected(plain);
    EXPECT_EQ(events.Take(), (Events{"t.16", "t.10"}));
}

TEST_F(UiTriggerTest, TemplateListenersRunBeforeCodeListenersAndOutliveRemoveAll) {
    SceneObject* sink = world.CreateObject("Sink");
    sink->AddComponent<MessageSink>(events, "Hit");
    auto* trigger = Target("T")->AddComponent<UiTrigger>();
    trigger->EntryFor(Kind::PointerClick).AddListener([&](InputEvent& e) {
        events.Record("code");
        // Listeners are handed the base type; the cast holds because a click carries a
        // PointerEvent, and would not for a plain InputEvent.
        EXPECT_EQ(static_cast<PointerEvent&>(e).clickCount, 1) << "listeners see the pointer event itself";
    });
    trigger->EntryFor(Kind::PointerClick).AddPersistentListener(sink->GetHandle(), "Hit", "click");
    // A second entry of the same kind also runs, after the first.
    trigger->triggers.push_back({Kind::PointerClick, {}});
    trigger->triggers.back().callback.AddPersistentListener(sink->GetHandle(), "Hit", "second");
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(events.Take(), (Events{"Sink.Hit(click)", "code", "Sink.Hit(second)"}));

    trigger->EntryFor(Kind::PointerClick).RemoveAllListeners();
    RunFrames(6);  // past the double-click window
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(events.Take(), (Events{"Sink.Hit(click)", "Sink.Hit(second)"}));
}

TEST_F(UiTriggerTest, AClonedTriggerKeepsTemplateListenersPointedIntoTheClone) {
    SceneObject* root = Target("Root");
    SceneObject* sink = world.CreateObject("Sink", root);
    sink->AddComponent<MessageSink>(events, "Hit");
    auto* trigger = root->AddComponent<UiTrigger>();
    trigger->EntryFor(Kind::PointerDown).AddPersistentListener(sink->GetHandle(), "Hit", "down");
    trigger->EntryFor(Kind::PointerDown).AddListener([&](InputEvent&) { events.Record("code"); });

    // The sink is a child of the root, so it is cloned along and the listener is pointed at the
    // new one; the new names tell the two sinks apart in the log.
    auto* copy = world.Instantiate(*trigger);
    copy->Owner().SetName("Copy");
    copy->Owner().Transform().GetChild(0).Owner().SetName("CopySink");
    PointerEvent e;
    copy->OnPointerDown(e);
    EXPECT_EQ(events.Take(), (Events{"CopySink.Hit(down)"})) << "the clone has no code listeners";
}

TEST_F(UiTriggerTest, SubclassesExtendOrReplaceHandlersAndDisabledTriggersGetNothing) {
    SceneObject* o = Target("T");
    auto* trigger = o->AddComponent<CountingTrigger>(events);
    Listen(*trigger, {Kind::PointerDown, Kind::PointerUp}, "t");
    input.Tap(Screen({0, 0}));
    // The override for the release leaves out the base call, so the entry's "t.5" is missing here.
    EXPECT_EQ(events.Take(), (Events{"t.4", "sub.down", "sub.up"}));

    trigger->SetEnabled(false);
    input.Tap(Screen({0, 0}));
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(UiTriggerTest, AListenerThatAddsEntriesDoesNotBreakTheRun) {
    auto* trigger = Target("T")->AddComponent<UiTrigger>();
    // Twenty pushes from inside the callback can move the list's storage while one of its entries
    // is running. The run has to survive that, and so do the listener's captures, which the loop
    // still reads after each push.
    trigger->EntryFor(Kind::PointerDown).AddListener([&](InputEvent&) {
        events.Record("first");
        for (int i = 0; i < 20; ++i) trigger->triggers.push_back({Kind::PointerDown, {}});
    });
    PointerEvent e;
    trigger->OnPointerDown(e);
    EXPECT_EQ(events.Take(), (Events{"first"}));
    EXPECT_EQ(trigger->FindEntry(Kind::PointerUp), nullptr);
}
