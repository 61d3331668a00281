/*
 * Drives a circle layout component on a 300 x 300 element and reads back the anchored positions of
 * its children. The tests either call RefreshLayout directly or run frames and let the component
 * notice a new child count by itself. Expected points lie 100 units from the centre, with
 * neighbours 30 degrees apart and the active children spread evenly about the start direction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/ui/UiRect.h"
#include "ui/layout/CircleLayoutGroup.h"

using engine::SceneObject;
using engine::UiRect;
using engine::Vector2;

class CircleLayoutGroupTest : public UiFixture {
  protected:
    CircleLayoutGroupTest() {
        circleObject = MakeUi("Circle", {0, 0}, {300, 300});
        circle = circleObject->AddComponent<CircleLayoutGroup>();
    }
    // Children are appended in creation order, so index i in Position stays the i-th child made,
    // also after one is deactivated.
    SceneObject* AddChild() {
        children.push_back(MakeUi("Child" + std::to_string(children.size()), {0, 0}, {10, 10}, circleObject));
        return children.back();
    }
    Vector2 Position(int i) const {
        return UiRect::Of(*children[static_cast<std::size_t>(i)])->AnchoredPosition();
    }
    // The positions come from sines and cosines, so they are compared with a tolerance instead of
    // exactly.
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    }

    SceneObject* circleObject;
    CircleLayoutGroup* circle;
    std::vector<SceneObject*> children;
};

TEST_F(CircleLayoutGroupTest, ThreeChildrenSitOnAnArcCentredOnTheStartDirection) {
    const float s = 86.60254f;  // 100 sin 60
    struct Case {
        // Each step turns the arc's centre by 90 degrees: 0 is right, 1 up, 2 left, 3 down.
        int startDirection;
        std::vector<Vector2> positions;  // in child order
    } cases[] = {
        {0, {{s, 50}, {100, 0}, {s, -50}}},     // 30, 0, -30 degrees: the first topmost
        {1, {{-50, s}, {0, 100}, {50, s}}},     // 120, 90, 60: the first leftmost
        {2, {{-s, 50}, {-100, 0}, {-s, -50}}},  // 150, 180, 210
        {3, {{-50, -s}, {0, -100}, {50, -s}}},  // 240, 270, 300
    };
    for (int i = 0; i < 3; ++i) AddChild();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDirection);
        circle->startDirection = c.startDirection;
        circle->RefreshLayout();
        for (int i = 0; i < 3; ++i) ExpectNear(Position(i), c.positions[static_cast<std::size_t>(i)]);
    }
}

TEST_F(CircleLayoutGroupTest, SizesTheChildrenOnlyWhenControllingThem) {
    AddChild();
    // The size is set while control is off, so the first refresh must leave the child at its own
    // 10 x 10.
    circle->childSize = {40, 30};
    circle->controlChildSize = false;
    circle->RefreshLayout();
    EXPECT_EQ(UiRect::Of(*children[0])->GetRect().Size(), (Vector2{10, 10}));
    circle->controlChildSize = true;
    circle->RefreshLayout();
    EXPECT_EQ(UiRect::Of(*children[0])->GetRect().Size(), (Vector2{40, 30}));
    ExpectNear(Position(0), {100, 0});  // one child sits on the start direction
}

TEST_F(CircleLayoutGroupTest, RefreshesOnItsFirstFrameAndWhenTheChildCountChanges) {
    circle->startDirection = 1;
    for (int i = 0; i < 3; ++i) AddChild();
    RunFrames(1);
    ExpectNear(Position(0), {-50, 86.60254f});
    EXPECT_EQ(circle->cacheChildCount, 3);

    // Deactivating changes no count: the others stay where they were.
    children[0]->SetActive(false);
    RunFrames(1);
    ExpectNear(Position(1), {0, 100});

    // Adding one re-lays out the active children (now three) on the next frame.
    AddChild();
    RunFrames(1);
    EXPECT_EQ(circle->cacheChildCount, 4);
    // Child 0 is inactive and takes no slot, so child 1 moves up to the first one at 120 degrees
    // and the new child 3 gets the last at 60.
    ExpectNear(Position(1), {-50, 86.60254f});
    ExpectNear(Position(3), {50, 86.60254f});

    // With automatic refresh off, the fifth child is neither counted nor placed and keeps the
    // position it was made with.
    circle->autoRefresh = false;
    AddChild();
    RunFrames(1);
    EXPECT_EQ(circle->cacheChildCount, 4);
    EXPECT_EQ(Position(4), (Vector2{0, 0}));
}

TEST_F(CircleLayoutGroupTest, NoActiveChildLeavesEverythingAlone) {
    AddChild()->SetActive(false);
    circle->RefreshLayout();
    // A layout that counted the inactive child would have moved it to {100, 0}, as for the single
    // child above.
    EXPECT_EQ(Position(0), (Vector2{0, 0}));
}
