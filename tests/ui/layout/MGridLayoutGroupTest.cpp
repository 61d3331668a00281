/*
 * Checks where a grid layout group puts its children and which size it reports. Each case builds a
 * group with Make, sets its properties and calls Rebuild, since the setters by themselves move
 * nothing. Positions are then read as distances from the group's edges, computed from world
 * corners, and so don't depend on the anchors the layout gives the children. Unless a test says
 * otherwise, cells are 100 x 100 with 10 between them, so neighbours are 110 apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/ui/UiRect.h"
#include "ui/layout/MGridLayoutGroup.h"

using engine::SceneObject;
using engine::UiRect;
using engine::Vector2;
using Grid = MGridLayoutGroup;

class MGridLayoutGroupTest : public UiFixture {
  protected:
    // A group of the given size with `count` children of 10 x 10.
    void Make(Vector2 size, int count) {
        groupObject = MakeUi("Grid", {0, 0}, size);
        grid = groupObject->AddComponent<Grid>();
        grid->SetSpace({10, 10});
        // A test may call Make once per case; clearing the list makes the indices refer to the
        // newest group, while the earlier groups stay in the world.
        children.clear();
        for (int i = 0; i < count; ++i)
            children.push_back(MakeUi("Child" + std::to_string(i), {0, 0}, {10, 10}, groupObject));
    }
    // Distances of a child's rectangle from the group's left and top edges.
    Vector2 LeftTop(int i) const {
        // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards.
        // Both distances are positive for a child inside the group.
        const auto parent = UiRect::Of(*groupObject)->GetWorldCorners();
        const auto child = UiRect::Of(*children[static_cast<std::size_t>(i)])->GetWorldCorners();
        return {child[0].x - parent[0].x, parent[1].y - child[1].y};
    }
    // Distances from the group's right and bottom edges.
    Vector2 RightBottom(int i) const {
        // These are the counterparts for the start corners on the right or at the bottom, again
        // positive inside the group.
        const auto parent = UiRect::Of(*groupObject)->GetWorldCorners();
        const auto child = UiRect::Of(*children[static_cast<std::size_t>(i)])->GetWorldCorners();
        return {parent[2].x - child[2].x, child[0].y - parent[0].y};
    }
    std::vector<Vector2> AllLeftTop() const {
        std::vector<Vector2> out;
        for (int i = 0; i < static_cast<int>(children.size()); ++i) out.push_back(LeftTop(i));
        return out;
    }
    Vector2 GroupSize() const { return UiRect::Of(*groupObject)->SizeDelta(); }

    // These stay null until Make has run, so a test has to call it before anything else.
    SceneObject* groupObject = nullptr;
    Grid* grid = nullptr;
    std::vector<SceneObject*> children;
};

TEST_F(MGridLayoutGroupTest, SevenChildrenInThreeColumnsFillRowsAndReportTheirExtent) {
    Make({400, 400}, 7);
    // The count is the number of cells per row here: child 4 lands in row 1, column 1, at {110,
    // 110}.
    grid->SetFixedCount(3);
    grid->Rebuild();
    const std::vector<Vector2> expected{{0, 0},     {110, 0},   {220, 0}, {0, 110},
                                        {110, 110}, {220, 110}, {0, 220}};
    EXPECT_EQ(AllLeftTop(), expected);
    // The children were made 10 x 10, so this shows that the layout also gives them the cell size.
    for (SceneObject* child : children) EXPECT_EQ(UiRect::Of(*child)->GetRect().Size(), (Vector2{100, 100}));
    // Seven children in threes need three rows, so both ways the extent is 3 x 100 + 2 x 10 = 320.
    EXPECT_EQ(grid->wrapSize(), (Vector2{320, 320}));
    EXPECT_EQ(GroupSize(), (Vector2{400, 400}));  // no fit asked for
}

TEST_F(MGridLayoutGroupTest, VerticalFlowFillsColumns) {
    Make({400, 400}, 7);
    // In this flow the same count limits a column instead, so child 3 starts the second column at
    // {110, 0}.
    grid->SetFixedCount(3);
    grid->SetArrangement(Grid::Arrangement::VerticalFlow);
    grid->Rebuild();
    const std::vector<Vector2> expected{{0, 0},     {0, 110},   {0, 220}, {110, 0},
                                        {110, 110}, {110, 220}, {220, 0}};
    EXPECT_EQ(AllLeftTop(), expected);
    EXPECT_EQ(grid->wrapSize(), (Vector2{320, 320}));
}

TEST_F(MGridLayoutGroupTest, FittingSizesTheGroupWithTheStartPaddingOnly) {
    struct Case {
        const char* what;
        bool fitH, fitV;
        engine::RectOffset padding;
        Vector2 size, wrap;
    } cases[] = {
        {"height", false, true, {}, {400, 320}, {320, 320}},
        // The bottom padding is left out of the height but counted in the extent.
        {"height with padding top 5, bottom 7", false, true, {0, 0, 5, 7}, {400, 325}, {320, 332}},
        {"width with padding left 3, right 4", true, false, {3, 4, 0, 0}, {323, 400}, {327, 320}},
        {"both", true, true, {}, {320, 320}, {320, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make({400, 400}, 7);
        grid->SetFixedCount(3);
        grid->SetPadding(c.padding);
        grid->IsContentSizeFitH = c.fitH;
        grid->IsContentSizeFitV = c.fitV;
        grid->Rebuild();
        EXPECT_EQ(GroupSize(), c.size);
        EXPECT_EQ(grid->wrapSize(), c.wrap);
        // The first child sits at the start paddings whether or not the group is resized to fit.
        EXPECT_EQ(LeftTop(0),
                  (Vector2{static_cast<float>(c.padding.left), static_cast<float>(c.padding.top)}));
    }
}

// No fixed count is set in this test, so the number per line comes from the group's size along the
// line and the cell.
TEST_F(MGridLayoutGroupTest, AnAutomaticCountTakesTheCellsThatFitAndAtLeastOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vector2 groupSize, cell;
        Grid::Arrangement arrangement;
        Vector2 lastChild;  // left and top of the seventh child
    } cases[] = {
        // floor(350 / 100) = 3 per line; spacing and padding are not counted.
        {"350 wide: 3 per row", {350, 400}, {100, 100}, Grid::Arrangement::HorizontalFlow, {0, 220}},
        {"250 high: 2 per column", {400, 250}, {100, 100}, Grid::Arrangement::VerticalFlow, {330, 0}},
        {"narrower than a cell: 1 per row",
         {50, 400},
         {100, 100},
         Grid::Arrangement::HorizontalFlow,
         {0, 660}},
        {"zero cell: 1 per row", {350, 400}, {0, 0}, Grid::Arrangement::HorizontalFlow, {0, 60}},
        {"negative cell: 1 per row", {350, 400}, {-5, -5}, Grid::Arrangement::HorizontalFlow, {0, 30}},
        {"NaN cell width: 1 per row", {350, 400}, {nan, 10}, Grid::Arrangement::HorizontalFlow, {nan, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.groupSize, 7);
        grid->SetCellSize(c.cell);
        grid->SetArrangement(c.arrangement);
        grid->Rebuild();
        // NaN never compares equal, so the position can't be checked directly. Seven rows of 10
        // with six gaps of 10 make the extent 130, which is the 120 in the table plus the last
        // cell.
        if (std::isnan(c.lastChild.x)) {
            // The placement is as undefined as the cell; the rows still come one per child.
            EXPECT_EQ(grid->wrapSize().y, c.lastChild.y + 10);
            continue;
        }
        EXPECT_EQ(LeftTop(6), c.lastChild);
    }
}

TEST_F(MGridLayoutGroupTest, SingleLineArrangementsNeverWrap) {
    struct Case {
        Grid::Arrangement arrangement;
        Vector2 step, wrap;
    } cases[] = {
        {Grid::Arrangement::Horizontal, {110, 0}, {540, 100}},
        {Grid::Arrangement::Vertical, {0, 110}, {100, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrangement));
        Make({200, 200}, 5);
        // If this count were used, child 2 would start a new line.
        grid->SetFixedCount(2);  // ignored
        grid->SetArrangement(c.arrangement);
        grid->Rebuild();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(LeftTop(i), c.step * static_cast<float>(i)) << i;
        EXPECT_EQ(grid->wrapSize(), c.wrap);
    }
}

TEST_F(MGridLayoutGroupTest, EachStartCornerAnchorsTheChildrenToItsEdges) {
    struct Case {
        Grid::StartCorner corner;
        Vector2 anchor;  // the children's anchor point
        bool fromRight, fromBottom;
    } cases[] = {
        {Grid::StartCorner::TopLeft, {0, 1}, false, false},
        {Grid::StartCorner::TopRight, {1, 1}, true, false},
        {Grid::StartCorner::BottomLeft, {0, 0}, false, true},
        {Grid::StartCorner::BottomRight, {1, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        // With three per row, the fourth child opens the second row, so children 0, 1 and 3 show
        // the start, the step across and the step down.
        Make({400, 400}, 4);
        grid->SetFixedCount(3);
        grid->SetStartCorner(c.corner);
        grid->SetPadding({1, 2, 3, 4});
        grid->Rebuild();
        const UiRect& first = *UiRect::Of(*children[0]);
        // Equal minimum and maximum anchors pin a child to one point, so its size doesn't stretch
        // with the group.
        EXPECT_EQ(first.AnchorMin(), c.anchor);
        EXPECT_EQ(first.AnchorMax(), c.anchor);
        // Insets measured from the corner's own edges, the start paddings first.
        auto inset = [&](int i) {
            const Vector2 lt = LeftTop(i), rb = RightBottom(i);
            return Vector2{c.fromRight ? rb.x : lt.x, c.fromBottom ? rb.y : lt.y};
        };
        // The paddings are given as left 1, right 2, top 3, bottom 4. A block that starts at the
        // bottom right therefore begins 2 from the right edge and 4 from the bottom.
        const Vector2 start{c.fromRight ? 2.0f : 1.0f, c.fromBottom ? 4.0f : 3.0f};
        EXPECT_EQ(inset(0), start);
        EXPECT_EQ(inset(1), (start + Vector2{110, 0}));
        EXPECT_EQ(inset(3), (start + Vector2{0, 110}));
        // The far paddings close the extent.
        EXPECT_EQ(grid->wrapSize(), (Vector2{320 + 1 + 2, 210 + 3 + 4}));
    }
}

TEST_F(MGridLayoutGroupTest, AlignmentsOffsetTheBlockFromTheStartEdges) {
    // One row of 3 cells in a 400 x 400 group: 80 free across, 300 down.
    using A = Grid::ChildAlignmentEnum;
    struct Case {
        A alignment;
        Vector2 first;
    } cases[] = {
        {A::TopLeft, {0, 0}},      {A::TopCenter, {40, 0}},      {A::TopRight, {40, 0}},
        {A::MiddleLeft, {0, 150}}, {A::MiddleCenter, {40, 150}}, {A::MiddleRight, {40, 150}},
        {A::BottomLeft, {0, 150}}, {A::BottomCenter, {40, 150}}, {A::BottomRight, {40, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        Make({400, 400}, 3);
        grid->SetFixedCount(3);
        grid->SetChildAlignment(c.alignment);
        grid->Rebuild();
        EXPECT_EQ(LeftTop(0), c.first);
        EXPECT_EQ(LeftTop(2), (c.first + Vector2{220, 0}));
        // The leading offset is part of the extent: top centre reports 40 + 320 = 360 across.
        EXPECT_EQ(grid->wrapSize(), (c.first + Vector2{320, 100}));
    }
}

TEST_F(MGridLayoutGroupTest, InactiveChildrenKeepASlotOnlyWhenSortingDisabledChildren) {
    // Four per row, centred across 400: three active children leave 80 free (+40); the
    // inactive one counted too leaves -30 (-15).
    struct Case {
        bool sortDisabled;
        float startX;
        int slotOfThird;
        bool inactivePlaced;
    } cases[] = {
        {false, 40, 1, false},
        {true, -15, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortDisabled);
        Make({400, 400}, 4);
        grid->SetFixedCount(4);
        grid->SortDisableChild = c.sortDisabled;
        grid->SetChildAlignment(Grid::ChildAlignmentEnum::TopCenter);
        // The second of four children is switched off before the rebuild, so it depends on
        // SortDisableChild whether the third one moves up into its slot.
        children[1]->SetActive(false);
        grid->Rebuild();
        EXPECT_EQ(LeftTop(0).x, c.startX);
        // The third child is at 40 + 110 = 150 when the inactive one is skipped, and at -15 + 220
        // = 205 when it keeps its slot.
        EXPECT_EQ(LeftTop(2).x, c.startX + 110.0f * static_cast<float>(c.slotOfThird));
        // A placed child is resized to the cell width of 100, while a skipped one keeps the 10 it
        // was made with. The width thus tells whether the layout touched it.
        EXPECT_EQ(UiRect::Of(*children[1])->GetRect().width == 100, c.inactivePlaced);
    }
}

TEST_F(MGridLayoutGroupTest, SettersAssignOnlyOnAChangeAndNeverLayOut) {
    Make({400, 400}, 2);
    grid->Rebuild();
    const Vector2 before = LeftTop(1);
    grid->SetCellSize({100, 100});
    grid->SetCellSize({50, 50});
    EXPECT_EQ(grid->cellSize(), (Vector2{50, 50}));
    grid->SetSpace({0, 0});
    // Running frames rules out a layout that is merely put off until the next update.
    RunFrames(2);
    EXPECT_EQ(LeftTop(1), before);  // nothing moves until Rebuild
    grid->Rebuild();
    // With cells of 50 and no spacing, the second child follows directly after the first.
    EXPECT_EQ(LeftTop(1), (Vector2{50, 0}));
}
