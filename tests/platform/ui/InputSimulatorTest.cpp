/*
 * Drives a simulated pointer over UI objects and checks which receivers are called and in what
 * order. A recorder component turns each callback into a string such as "Button.down", and Take
 * hands over the strings gathered so far and empties the log. The simulator finds the topmost
 * graphic under the pointer and looks from there up through the parents for a receiver, so an
 * object needs an image to be hit as well as a component to react. In touch mode a release also
 * makes the pointer leave; the hover test switches that mode off to move without pressing.
 */
#include "platform/ui/InputSimulator.h"

#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventReceivers.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiGroup.h"

using engine::Button;
using engine::InputSimulator;
using engine::PointerEvent;
using engine::SceneObject;
using engine::TextureImage;
using engine::UiRect;
using engine::Vector2;
using Events = std::vector<std::string>;

namespace {

// Records every pointer event it receives as "<object>.<event>".
class PointerRecorder : public engine::Cloneable<PointerRecorder>,
                        public engine::PointerEnterReceiver,
                        public engine::PointerExitReceiver,
                        public engine::PointerDownReceiver,
                        public engine::PointerUpReceiver,
                        public engine::PointerClickReceiver,
                        public engine::InitializeDragReceiver,
                        public engine::BeginDragReceiver,
                        public engine::DragReceiver,
                        public engine::EndDragReceiver,
                        public engine::DropReceiver,
                        public engine::ScrollReceiver {
public:
    explicit PointerRecorder(EventRecorder& events) : events_(&events) {}
    void OnPointerEnter(PointerEvent&) override { Rec("enter"); }
    void OnPointerExit(PointerEvent&) override { Rec("exit"); }
    void OnPointerDown(PointerEvent&) override { Rec("down"); }
    void OnPointerUp(PointerEvent&) override { Rec("up"); }
    // The count is part of the text, which lets a test tell the second tap of a pair ("click2")
    // from a fresh one ("click1").
    void OnPointerClick(PointerEvent& e) override { Rec("click" + std::to_string(e.clickCount)); }
    void OnInitializePotentialDrag(PointerEvent&) override { Rec("initDrag"); }
    void OnBeginDrag(PointerEvent&) override { Rec("beginDrag"); }
    void OnDrag(PointerEvent&) override { Rec("drag"); }
    void OnEndDrag(PointerEvent&) override { Rec("endDrag"); }
    void OnDrop(PointerEvent&) override { Rec("drop"); }
    // The cast drops any fraction, so the text stays short and exact: -3.0 is recorded as
    // "scroll-3".
    void OnScroll(PointerEvent& e) override { Rec("scroll" + std::to_string(static_cast<int>(e.scrollDelta.y))); }

private:
    // The object's name comes first because several recorders share one log, and the order between
    // objects is what the tests compare.
    void Rec(const std::string& what) { events_->Record(Name() + "." + what); }
    // Not owned: the recorder passed in has to outlive this component.
    EventRecorder* events_;
};

// Receives only clicks.
class ClickOnly : public engine::Cloneable<ClickOnly>, public engine::PointerClickReceiver {
public:
    explicit ClickOnly(EventRecorder& events) : events_(&events) {}
    void OnPointerClick(PointerEvent&) override { events_->Record(Name() + ".click"); }

private:
    EventRecorder* events_;
};

}  // namespace

class InputSimulatorTest : public UiFixture {
protected:
    // An image of 100 x 100 at the given offset from the screen's centre.
    SceneObject* Box(const std::string& name, Vector2 at, SceneObject* parent = nullptr) {
        SceneObject* o = MakeUi(name, at, {100, 100}, parent);
        o->AddComponent<TextureImage>();
        return o;
    }
};

TEST_F(InputSimulatorTest, TheTopmostGraphicIsTheLastDrawnOnTheHighestCanvas) {
    SceneObject* under = Box("Under", {0, 0});
    SceneObject* over = Box("Over", {20, 0});
    // Under spans x -50 to 50 and Over -30 to 70, so a point at 30 lies in both.
    auto hits = input.RaycastAll(Screen({30, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), over);
    EXPECT_EQ(hits[1].object.Get(), under);

    over->Transform().SetAsFirstSibling();
    EXPECT_EQ(input.RaycastAll(Screen({30, 0}))[0].object.Get(), under) << "sibling order is drawing order";

    SceneObject* popupRoot = world.CreateObject("Popup");
    popupRoot->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    popupRoot->GetComponent<engine::Canvas>()->SetScreenSize({1000, 800});
    Box("Dialog", {0, 0}, popupRoot);
    // Makes the first canvas the last sibling, so that Dialog can win only through its sorting
    // order of 5 and not through its place in the hierarchy.
    canvasObject->Transform().SetAsLastSibling();
    EXPECT_EQ(input.RaycastAll(Screen({30, 0}))[0].object->Name(), "Dialog") << "a higher sorting order wins";
    EXPECT_TRUE(input.RaycastAll(Screen({300, 0})).empty());
}

TEST_F(InputSimulatorTest, TapSendsEnterDownUpClickExitToTheNearestReceivers) {
    SceneObject* button = Box("Button", {0, 0});
    button->AddComponent<PointerRecorder>(events);
    SceneObject* label = Box("Label", {0, 0}, button);  // drawn on top, receives nothing itself
    (void)label;
    // The label is what the pointer hits, but it has no receiver, so the events climb to its
    // parent.
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(events.Take(), (Events{"Button.enter", "Button.down", "Button.initDrag", "Button.up", "Button.click1",
                                      "Button.exit"}));
    input.Tap(Screen({0, 0}));
    // Index 4 is the click within the six events of one tap; the log was emptied after the first
    // tap.
    EXPECT_EQ(events.Take()[4], "Button.click2") << "a second tap within 0.3 s counts";
    // A frame lasts 0.0625 s, so five of them exceed the 0.3 s limit and the count starts again at
    // 1.
    RunFrames(5);  // 0.3125 s
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(events.Take()[4], "Button.click1");
}

TEST_F(InputSimulatorTest, ReleasingOffThePressedObjectGivesNoClick) {
    SceneObject* a = Box("A", {-100, 0});
    a->AddComponent<PointerRecorder>(events);
    SceneObject* b = Box("B", {100, 0});
    b->AddComponent<PointerRecorder>(events);
    input.dragThreshold = 1000;  // a slide, not a drag
    input.Press(Screen({-100, 0}));
    // The move is 200 long, well below the raised threshold, so it changes what is hovered and
    // starts no drag.
    input.MoveTo(Screen({100, 0}));
    // A took the press and therefore gets the up, but the pointer is over B by now, so neither of
    // them is clicked.
    input.Release();
    EXPECT_EQ(events.Take(), (Events{"A.enter", "A.down", "A.initDrag", "A.exit", "B.enter", "A.up", "B.exit"}));
}

TEST_F(InputSimulatorTest, DragPastTheThresholdBeginsDragsDropsAndEnds) {
    SceneObject* source = Box("Source", {-100, 0});
    source->AddComponent<PointerRecorder>(events);
    SceneObject* target = Box("Target", {100, 0});
    target->AddComponent<PointerRecorder>(events);
    input.Press(Screen({-100, 0}));
    input.MoveTo(Screen({-95, 0}));  // below the threshold of 10
    // Now 200 from the press point. The hover changes first, then the drag begins, and this same
    // move already sends its first drag event.
    input.MoveTo(Screen({100, 0}));
    input.MoveTo(Screen({101, 0}));
    // The source gets its up without a click. The drop goes to the object under the pointer and
    // comes before the source's endDrag.
    input.Release();
    EXPECT_EQ(events.Take(), (Events{"Source.enter", "Source.down", "Source.initDrag", "Source.exit", "Target.enter",
                                      "Source.beginDrag", "Source.drag", "Source.drag", "Source.up", "Target.drop",
                                      "Source.endDrag", "Target.exit"}));
}

TEST_F(InputSimulatorTest, APressReceiverThatIsNotTheDragReceiverLosesTheClickWhenADragBegins) {
    SceneObject* list = Box("List", {0, 0});
    list->AddComponent<PointerRecorder>(events);
    auto* item = Box("Item", {0, 0}, list)->AddComponent<Button>();
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });
    // Two objects share this gesture: the button takes the press, while the drag falls to List,
    // the nearest parent that handles drags. That is why List records neither a down nor an up.
    input.Press(Screen({0, 0}));
    EXPECT_TRUE(item->IsPointerDown());
    // A move of 30 passes the threshold of 10 yet stays inside both boxes, which reach to 50. List
    // is therefore still under the pointer at the release and gets the drop too.
    input.MoveTo(Screen({0, 30}));
    EXPECT_FALSE(item->IsPointerDown()) << "the drag took the press: the button got its pointer up";
    input.Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events.Take(), (Events{"List.enter", "List.initDrag", "List.beginDrag", "List.drag", "List.drop",
                                      "List.endDrag", "List.exit"}));
}

TEST_F(InputSimulatorTest, EnterAndExitWalkUpToTheCommonAncestor) {
    SceneObject* panel = Box("Panel", {0, 0});
    panel->AddComponent<PointerRecorder>(events);
    // Panel now spans x -200 to 200, so both children lie within it and the last move, to 500,
    // lies outside.
    UiRect::Of(*panel)->SetSizeDelta({400, 100});
    Box("Left", {-100, 0}, panel)->AddComponent<PointerRecorder>(events);
    Box("Right", {100, 0}, panel)->AddComponent<PointerRecorder>(events);
    input.touchMode = false;
    input.MoveTo(Screen({-100, 0}));
    // Panel is the common ancestor of Left and Right, so crossing from one to the other neither
    // exits nor enters it.
    input.MoveTo(Screen({100, 0}));
    input.MoveTo(Screen({500, 0}));
    EXPECT_EQ(events.Take(), (Events{"Left.enter", "Panel.enter", "Left.exit", "Right.enter", "Right.exit", "Panel.exit"}));
}

TEST_F(InputSimulatorTest, DisabledReceiversAndBlockingGroupsGetNothing) {
    SceneObject* box = Box("Box", {0, 0});
    auto* recorder = box->AddComponent<PointerRecorder>(events);
    recorder->SetEnabled(false);
    input.Tap(Screen({0, 0}));
    EXPECT_TRUE(events.Take().empty());
    recorder->SetEnabled(true);
    // The recorder is enabled again, so the group alone has to keep this tap away.
    box->AddComponent<engine::UiGroup>()->SetBlocksRaycasts(false);
    input.Tap(Screen({0, 0}));
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(InputSimulatorTest, ScrollGoesToTheNearestScrollReceiver) {
    SceneObject* box = Box("Box", {0, 0});
    box->AddComponent<PointerRecorder>(events);
    // The child covers the box and is hit first; the scroll has to climb one level to find its
    // receiver.
    Box("Child", {0, 0}, box);
    input.Scroll(Screen({0, 0}), {0, -3});
    EXPECT_EQ(events.Take(), (Events{"Box.scroll-3"}));
}

TEST_F(InputSimulatorTest, ButtonsClickOnlyWhileInteractableAndPressSelectsThem) {
    SceneObject* o = Box("Button", {0, 0});
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(input.Selected(), o);
    EXPECT_TRUE(button->HasSelection());
    // Submit needs no pointer position: it acts on the selected object, which is the button since
    // the tap.
    input.Submit();
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    // The button's own flag is on again, so the refusal that follows can come only from the group
    // on the canvas.
    button->SetInteractable(true);
    canvasObject->AddComponent<engine::UiGroup>()->SetInteractable(false);
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2) << "a canvas group above forbids interaction";
    // The box ends at x 50, so this press misses it.
    input.Tap(Screen({400, 0}));
    EXPECT_EQ(input.Selected(), nullptr) << "a press on nothing selectable deselects";
    EXPECT_FALSE(button->HasSelection());
}
