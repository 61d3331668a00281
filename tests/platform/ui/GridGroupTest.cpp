/*
 * Pins how GridGroup sets out its children: the width decides the column count, then active
 * children fill rows from the top-left corner, inside the padding. Placement happens in the layout
 * pass of a frame, so tests set properties, run a frame and then read the slots. The sizes the
 * grid asks for can also be computed directly, through the two CalculateLayoutInput calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/UiFixture.h"
#include "platform/ui/GridGroup.h"
#include "platform/ui/UiLayout.h"

using engine::GridGroup;
using engine::SceneObject;
using engine::UiRect;
using engine::Vector2;

class GridGroupTest : public UiFixture {
protected:
    // A grid 350 wide and 400 high, its pivot at the top-left, so that a child's rectangle
    // reads as insets from the top-left corner.
    GridGroupTest() {
        gridObject = MakeUi("Grid", {0, 0}, {350, 400});
        gridObject->GetComponent<UiRect>()->SetPivot({0, 1});
        grid = gridObject->AddComponent<GridGroup>();
    }
    void AddChildren(int n) {
        // The 1 by 1 size is a placeholder that the layout replaces with the cell size.
        for (int i = 0; i < n; ++i) MakeUi("C" + std::to_string(i), {0, 0}, {1, 1}, gridObject);
    }
    // The child's left inset and top inset from the grid's top-left corner, and its size.
    struct Slot {
        float left, top, width, height;
        friend bool operator==(const Slot&, const Slot&) = default;
    };
    Slot SlotOf(int i) const {
        const UiRect* r =
            gridObject->Transform().GetChild(static_cast<std::size_t>(i)).Owner().GetComponent<UiRect>();
        const Vector2 p = r->AnchoredPosition();  // anchored at the top-left corner, pivot at the centre
        const Vector2 s = r->GetRect().Size();
        // Turns the centre into top-left insets; y is negated because it points up. A 100 by 60
        // child at (165, -41) gives left 165 - 50 = 115 and top 41 - 30 = 11.
        return {p.x - s.x / 2, -p.y - s.y / 2, s.x, s.y};
    }

    SceneObject* gridObject = nullptr;
    GridGroup* grid = nullptr;
};

TEST_F(GridGroupTest, ChildrenFillRowsInsideThePaddingWithSpacing) {
    // The order is left, right, top, bottom: the first child starts at (5, 11), and the width
    // loses 5 + 7 = 12.
    grid->SetPadding({5, 7, 11, 13});
    grid->SetCellSize({100, 60});
    grid->SetSpacing({10, 20});
    AddChildren(7);
    RunFrames(1);
    // Room for columns: (350 - 12 + 10) / 110 = 3.16: 3 columns.
    EXPECT_EQ(grid->ColumnCount(), 3);
    // Columns step by 100 + 10 = 110 and rows by 60 + 20 = 80. Child 4 is in row 1, column 1: left
    // 5 + 110 = 115, top 11 + 80 = 91.
    const Slot expected[] = {{5, 11, 100, 60},   {115, 11, 100, 60}, {225, 11, 100, 60}, {5, 91, 100, 60},
                             {115, 91, 100, 60}, {225, 91, 100, 60}, {5, 171, 100, 60}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(SlotOf(i), expected[i]) << i;
}

TEST_F(GridGroupTest, AWidthOfAnExactMultipleKeepsItsLastColumn) {
    // The division comes out exactly: (330 + 15) / 115 = 3. Losing a little to rounding would drop
    // the third column.
    gridObject->GetComponent<UiRect>()->SetSizeDelta({330, 400});
    grid->SetSpacing({15, 0});
    AddChildren(4);
    RunFrames(1);
    EXPECT_EQ(grid->ColumnCount(), 3) << "3 x 100 + 2 x 15 = 330";
    EXPECT_EQ(SlotOf(3).top, 100.0f);
}

TEST_F(GridGroupTest, InactiveChildrenKeepNoSlotAndChangesRelayOut) {
    grid->SetCellSize({100, 100});
    AddChildren(4);
    RunFrames(1);
    // A width of 350 holds three cells of 100, so the fourth child opens the second row.
    EXPECT_EQ(SlotOf(3), (Slot{0, 100, 100, 100}));
    gridObject->Transform().GetChild(0).Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(SlotOf(1), (Slot{0, 0, 100, 100}));
    // With child 0 inactive, the others move up one place, and child 3 takes the third slot of the
    // first row.
    EXPECT_EQ(SlotOf(3), (Slot{200, 0, 100, 100}));

    grid->SetSpacing({1, 1});
    EXPECT_EQ(SlotOf(3).left, 200.0f) << "not before the layout pass";
    RunFrames(1);
    // Still the third column, now after two steps of 100 + 1.
    EXPECT_EQ(SlotOf(3).left, 202.0f);
}

TEST_F(GridGroupTest, AZeroCellSizeGivesNoNaN) {
    struct Case {
        Vector2 cell, spacing;
    };
    // Cell width plus spacing is the divisor for the column count. It is 0 in the first two cases
    // and -10 + 5 = -5 in the last, and the grid must still report at least one column.
    for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{0, 50}, {0, 0}}, Case{{-10, 0}, {5, 5}}}) {
        grid->SetCellSize(c.cell);
        grid->SetSpacing(c.spacing);
        // The grid is reused by all cases, so the children are added in the first round only.
        if (gridObject->Transform().ChildCount() == 0) AddChildren(3);
        RunFrames(1);
        EXPECT_GE(grid->ColumnCount(), 1);
        grid->CalculateLayoutInputHorizontal();
        grid->CalculateLayoutInputVertical();
        for (float v : {grid->MinWidth(), grid->PreferredWidth(), grid->MinHeight(), grid->PreferredHeight()})
            EXPECT_FALSE(std::isnan(v));
        for (int i = 0; i < 3; ++i) {
            const Slot s = SlotOf(i);
            for (float v : {s.left, s.top, s.width, s.height}) EXPECT_FALSE(std::isnan(v)) << i;
        }
        EXPECT_EQ(SlotOf(2).top, 0.0f) << "cells of no width all fit in the first row";
    }
}

// No frame is run: the sizes come straight from the calculation, 5 + 7 = 12 across and 11 + 13 =
// 24 down.
TEST_F(GridGroupTest, AnEmptyGridAsksForItsPaddingOnly) {
    grid->SetPadding({5, 7, 11, 13});
    grid->CalculateLayoutInputHorizontal();
    grid->CalculateLayoutInputVertical();
    EXPECT_EQ(grid->MinWidth(), 12.0f);
    EXPECT_EQ(grid->PreferredWidth(), 12.0f);
    EXPECT_EQ(grid->PreferredHeight(), 24.0f);
}
