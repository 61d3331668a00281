/*
 * Exercises a scroll pane through its setters, pointer drags, the wheel and scrollbars, watching
 * the content's position and the number of change events. The content can travel 800 units, its
 * 1000 less the view's 200, and its y is (1 - position) * 800. The listener set up in the fixture
 * counts events in raised, which tests set back to 0 before a step they measure. Inertia,
 * spring-back and the discovery of outside changes happen as frames run, so RunFrames has to
 * follow before their results can be read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/UiFixture.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextureImage.h"

using engine::SceneObject;
using engine::Scrollbar;
using engine::ScrollPane;
using engine::UiRect;
using engine::Vector2;
using Movement = engine::ScrollPane::MovementType;

// A 200 x 200 view at the screen's centre over a 200 x 1000 content whose top-left corner
// sits at the view's top-left (vertical normalized position 1).
class ScrollPaneTest : public UiFixture {
protected:
    ScrollPaneTest() {
        view = MakeUi("View", {0, 0}, {200, 200});
        view->AddComponent<engine::TextureImage>();  // what the pointer hits
        pane = view->AddComponent<ScrollPane>();
        SceneObject* c = MakeUi("Content", {0, 0}, {200, 1000}, view);
        box = c->GetComponent<UiRect>();
        // Anchors and pivot all sit at the top left, so y is 0 at the top and grows as the content
        // moves up to show its lower parts.
        box->SetAnchorMin({0, 1});
        box->SetAnchorMax({0, 1});
        box->SetPivot({0, 1});
        box->SetAnchoredPosition({0, 0});
        pane->content = engine::Handle<UiRect>(box);
        pane->horizontal = false;
        pane->onValueChanged.AddListener([this](Vector2 p) {
            ++raised;
            last = p;
        });
        // Lets the pane take in its content before a test begins.
        RunFrames(1);
    }

    // Presses at the centre and moves by the distances, one move per frame, then releases.
    // The first move passes the drag threshold and begins the drag: the content follows
    // from the second on.
    void Drag(const std::vector<float>& dys, bool release = true) {
        // The pointer's total offset, since each move is given as a position: {20, 20, 20, 20}
        // visits y 20, 40, 60 and 80, and the content follows by 60.
        float y = 0;
        input.Press(Screen({0, 0}));
        input.MoveTo(Screen({0, 0}));
        for (float dy : dys) {
            y += dy;
            input.MoveTo(Screen({0, y}));
            RunFrames(1);
        }
        if (release) input.Release();
    }
    float Y() const { return box->AnchoredPosition().y; }

    SceneObject* view = nullptr;
    ScrollPane* pane = nullptr;
    UiRect* box = nullptr;
    int raised = 0;
    Vector2 last{-1, -1};
};

TEST_F(ScrollPaneTest, NormalizedPositionsSetAndReadBackWithOneEventEach) {
    EXPECT_EQ(pane->VerticalNormalizedPosition(), 1.0f) << "the top";
    EXPECT_EQ(raised, 0) << "nothing moved in the first frame";
    struct Case {
        float set;
        float y;
    };
    // For example, 0.25 gives (1 - 0.25) * 800 = 600. Each value differs from the one before it,
    // so each set has a change to report.
    for (const Case& c : {Case{0, 800}, Case{0.5f, 400}, Case{0.25f, 600}, Case{1, 0}}) {
        raised = 0;
        pane->SetVerticalNormalizedPosition(c.set);
        EXPECT_EQ(Y(), c.y) << c.set;
        EXPECT_EQ(pane->VerticalNormalizedPosition(), c.set);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(last.y, c.set);
        RunFrames(2);
        EXPECT_EQ(raised, 1) << "no second event for the same move";
    }
    pane->SetVerticalNormalizedPosition(1);
    // The single event expected here is the one left from the loop's last case; neither of these
    // two setters adds to it.
    pane->SetNormalizedPosition({0, 1});
    EXPECT_EQ(raised, 1) << "setting where it is raises nothing";
    // NaN leaves the content where it stands, at the top.
    pane->SetVerticalNormalizedPosition(std::nanf(""));
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ScrollPaneTest, DragsFollowThePointerWithAndWithoutInertia) {
    struct Case {
        bool inertia;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.inertia ? "inertia" : "no inertia");
        pane->inertia = c.inertia;
        pane->SetVerticalNormalizedPosition(0.5f);  // y 400: room both ways
        raised = 0;
        Drag({20, 20, 20, 20});
        // 400 plus the three moves of 20 that follow the start of the drag.
        EXPECT_EQ(Y(), 460.0f) << "the content follows the pointer";
        EXPECT_EQ(raised, 3) << "one event per drag step";
        raised = 0;
        RunFrames(1);
        if (!c.inertia) {
            RunFrames(20);
            EXPECT_EQ(Y(), 460.0f);
            EXPECT_EQ(raised, 0);
            EXPECT_EQ(pane->Velocity(), Vector2{});
        } else {
            EXPECT_GT(pane->Velocity().y, 0.0f);
            EXPECT_GT(Y(), 460.0f) << "keeps going the way it was dragged";
            float before = Y();
            // Both counts start at 1 for the frame already run above, in which the content moved.
            int frames = 1, moving = 1;
            // The limit of 200 ends the loop even if the speed should not reach zero.
            while (pane->Velocity().y != 0 && frames < 200) {
                RunFrames(1);
                EXPECT_GE(Y(), before);
                moving += Y() > before;
                before = Y();
                ++frames;
            }
            EXPECT_LT(frames, 200) << "inertia dies out";
            EXPECT_EQ(raised, moving) << "one event per frame of motion";
            const float rest = Y();
            RunFrames(5);
            EXPECT_EQ(Y(), rest);
        }
    }
}

TEST_F(ScrollPaneTest, InertiaIsTheSameEveryRunAndStopMovementEndsIt) {
    auto run = [&] {
        pane->SetVerticalNormalizedPosition(0.5f);
        Drag({15, 15, 15});
        std::vector<float> ys;
        for (int i = 0; i < 6; ++i) {
            RunFrames(1);
            ys.push_back(Y());
        }
        return ys;
    };
    const auto first = run();
    // Six frames may not be enough for the glide to end, so the leftover speed is cleared before
    // the second run.
    pane->StopMovement();
    const auto second = run();
    // Compared exactly, without a tolerance: the same input and the same frames have to give the
    // same floats.
    EXPECT_EQ(first, second);
    pane->StopMovement();
    const float stopped = Y();
    raised = 0;
    RunFrames(5);
    EXPECT_EQ(Y(), stopped);
    EXPECT_EQ(raised, 0);
}

TEST_F(ScrollPaneTest, ElasticEdgesStretchUnderTheDragAndSpringBack) {
    // At the top, pulling down (content moves down, y below 0) goes past the edge.
    Drag({-50, -50, -50}, false);
    // Read while the pointer is still down, before the spring can act. Following in full, the
    // content would stand at -100, from two moves of -50.
    const float stretched = Y();
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -100.0f) << "the content follows only in part past the edge";
    input.Release();
    float before = Y();
    // Sixteen frames of 0.0625 s make one second.
    for (int i = 0; i < 16; ++i) {
        RunFrames(1);
        EXPECT_GE(Y(), before) << "returns without overshoot";
        EXPECT_LE(Y(), 0.0f);
        before = Y();
    }
    EXPECT_EQ(Y(), 0.0f) << "back at the edge within a second";
    EXPECT_EQ(pane->Velocity(), Vector2{});
}

TEST_F(ScrollPaneTest, ClampedAndUnrestrictedEdges) {
    pane->movementType = Movement::Clamped;
    Drag({-50, -50});
    EXPECT_EQ(Y(), 0.0f) << "clamped: never past the top";
    RunFrames(4);
    EXPECT_EQ(Y(), 0.0f);

    pane->movementType = Movement::Unrestricted;
    // Without inertia the result is just the two followed moves of -50, with no glide added to it.
    pane->inertia = false;
    Drag({-50, -50, -50});
    EXPECT_EQ(Y(), -100.0f);
    RunFrames(8);
    EXPECT_EQ(Y(), -100.0f) << "no return";
}

TEST_F(ScrollPaneTest, TheWheelMovesTheContentAlongItsAxis) {
    pane->SetVerticalNormalizedPosition(0.5f);
    raised = 0;
    input.Scroll(Screen({0, 0}), {0, 30});
    EXPECT_EQ(Y(), 370.0f) << "turned up: the content moves down";
    EXPECT_EQ(raised, 1);
    // A horizontal turn counts with its own sign, 370 - 40 = 330, whereas a vertical one is
    // reversed: the 30 above gave 400 - 30.
    input.Scroll(Screen({0, 0}), {-40, 5});
    EXPECT_EQ(Y(), 330.0f) << "a vertical-only view takes the larger horizontal turn";
    pane->scrollSensitivity = 2;
    // Ten down at a sensitivity of 2 moves the content up by 20, from 330 to 350.
    input.Scroll(Screen({0, 0}), {0, -10});
    EXPECT_EQ(Y(), 350.0f);

    pane->movementType = Movement::Clamped;
    pane->SetVerticalNormalizedPosition(1);
    raised = 0;
    input.Scroll(Screen({0, 0}), {0, 30});
    EXPECT_EQ(Y(), 0.0f) << "clamped at the top";
    EXPECT_EQ(raised, 0);
}

TEST_F(ScrollPaneTest, ScrollbarsFollowTheContentMoveItAndCanBeLetGo) {
    SceneObject* barObject = MakeUi("Bar", {150, 0}, {20, 200});
    auto* bar = barObject->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    // Linking brings the bar's size and value up to date at once, with no frame in between.
    pane->SetVerticalScrollbar(bar);
    EXPECT_EQ(pane->VerticalScrollbar(), bar);
    EXPECT_FLOAT_EQ(bar->Size(), 0.2f) << "view 200 of content 1000";
    EXPECT_EQ(bar->Value(), 1.0f);

    pane->SetVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(bar->Value(), 0.25f);
    Drag({40});
    EXPECT_FLOAT_EQ(bar->Value(), pane->VerticalNormalizedPosition());

    raised = 0;
    // The other direction: 0.75 on the bar puts the content at (1 - 0.75) * 800 = 200.
    bar->SetValue(0.75f);
    EXPECT_EQ(Y(), 200.0f);
    EXPECT_EQ(raised, 1);

    // Past the edge the handle shrinks by the overshoot.
    pane->StopMovement();
    pane->SetVerticalNormalizedPosition(1);
    // Written straight to the rect, behind the pane's back, so the bar learns of it in the next
    // frame. With the content 50 too low, less than 200 of it is in view.
    box->SetAnchoredPosition({0, -50});
    RunFrames(1);
    EXPECT_LT(bar->Size(), 0.2f);
    RunFrames(20);

    // Letting go cuts both directions: the bar loses its listener, and the pane's later move to
    // 0.5 leaves the bar at 0.1.
    pane->SetVerticalScrollbar(nullptr);
    EXPECT_EQ(pane->VerticalScrollbar(), nullptr);
    EXPECT_EQ(bar->onValueChanged.ListenerCount(), 0u);
    const float y = Y();
    bar->SetValue(0.1f);
    EXPECT_EQ(Y(), y) << "a bar let go moves nothing";
    pane->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(bar->Value(), 0.1f);
}

TEST_F(ScrollPaneTest, AContentChangedFromOutsideRaisesOneEventInTheNextFrame) {
    raised = 0;
    // With the pivot at the top, the content shrinks from below and its position stays 1. The
    // event is due to the new size, not to a move.
    box->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, 600);
    EXPECT_EQ(raised, 0);
    RunFrames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(last.y, 1.0f);
    RunFrames(3);
    EXPECT_EQ(raised, 1);

    // A content shorter than the view sits at the top (its pivot) and springs back there.
    box->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, 100);
    box->SetAnchoredPosition({0, 60});
    RunFrames(30);
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ScrollPaneTest, ADisabledOrContentlessPaneIgnoresInput) {
    pane->SetEnabled(false);
    Drag({30, 30});
    EXPECT_EQ(Y(), 0.0f);
    input.Scroll(Screen({0, 0}), {0, 30});
    EXPECT_EQ(Y(), 0.0f);
    pane->SetEnabled(true);
    // Just the pane's handle is emptied. The box lives on, so Y can still show that nothing moved
    // it.
    pane->content = {};
    Drag({30, 30});
    input.Scroll(Screen({0, 0}), {0, 30});
    RunFrames(2);
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(pane->NormalizedPosition(), Vector2{});
}

TEST_F(ScrollPaneTest, AHorizontalPaneCountsFromTheLeft) {
    box->SetSizeDelta({1000, 200});
    pane->horizontal = true;
    pane->vertical = false;
    RunFrames(1);
    EXPECT_EQ(pane->HorizontalNormalizedPosition(), 0.0f);
    // Position 1 is the right end, reached by moving the content 800 to the left, hence the
    // negative x.
    pane->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(box->AnchoredPosition().x, -800.0f);
    pane->SetNormalizedPosition({0.5f, 0});
    EXPECT_EQ(box->AnchoredPosition(), (Vector2{-400, 0})) << "the locked axis stays";
    input.Scroll(Screen({0, 0}), {0, 30});
    EXPECT_EQ(box->AnchoredPosition().x, -430.0f) << "the wheel's vertical turn scrolls sideways";
}

TEST_F(ScrollPaneTest, AClonedPaneDrivesItsOwnBarAndADestroyedOneNothing) {
    // The bar is a child of the view, so cloning the view copies both, and the copied pane has a
    // bar of its own to refer to.
    SceneObject* barObject = MakeUi("Bar", {0, 0}, {20, 200}, view);
    auto* bar = barObject->AddComponent<Scrollbar>();
    pane->SetVerticalScrollbar(bar);
    SceneObject* copy = world.Instantiate(*view, canvasObject);
    auto* copiedPane = copy->GetComponent<ScrollPane>();
    auto* copiedBar = copy->Transform().Find("Bar")->Owner().GetComponent<Scrollbar>();
    ASSERT_EQ(copiedPane->VerticalScrollbar(), copiedBar);
    copiedBar->SetValue(0);
    EXPECT_EQ(copiedPane->content->AnchoredPosition().y, 800.0f);
    EXPECT_EQ(Y(), 0.0f) << "the original stays";

    // Destroys the component alone; the view, its content and the bar stay, so the bar can still
    // be moved.
    world.Destroy(view->GetComponent<ScrollPane>());
    RunFrames(1);
    bar->SetValue(0.5f);  // its old listener finds no pane
    EXPECT_EQ(Y(), 0.0f);
}
