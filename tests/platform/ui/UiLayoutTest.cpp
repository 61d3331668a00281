/*
 * Tests how layout sizes are asked for and applied. LayoutQuery merges the answers of an object's
 * layout items, a SizeFitter brings the rect to the chosen size, and a GridGroup sizes its
 * children and reports the room they need. A change just marks the layout as pending; the next
 * frame carries it out, width before height and both before the mesh is rebuilt, while
 * RebuildImmediate does it at once.
 */
#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/ui/GridGroup.h"
#include "platform/ui/LayoutItem.h"
#include "platform/ui/LayoutQuery.h"
#include "platform/ui/SizeFitter.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiLayout.h"

using engine::GridGroup;
using engine::LayoutQuery;
using engine::SceneObject;
using engine::SizeFitter;
using engine::TextLabel;
using engine::UiLayout;
using engine::UiRect;
using engine::Vector2;
using Fit = engine::SizeFitter::FitMode;

namespace {

// A layout item with set sizes (negative: says nothing) and a priority.
class FixedItem : public engine::Cloneable<FixedItem>, public engine::LayoutItem {
public:
    // Gives both axes the same numbers, so one set of expected values serves width and height
    // alike.
    FixedItem(float min, float preferred, float flexible, int priority)
        : min_(min), preferred_(preferred), flexible_(flexible), priority_(priority) {}
    float MinWidth() const override { return min_; }
    float PreferredWidth() const override { return preferred_; }
    float FlexibleWidth() const override { return flexible_; }
    float MinHeight() const override { return min_; }
    float PreferredHeight() const override { return preferred_; }
    float FlexibleHeight() const override { return flexible_; }
    int LayoutPriority() const override { return priority_; }

private:
    float min_, preferred_, flexible_;
    int priority_;
};

}  // namespace

class UiLayoutTest : public UiFixture {
protected:
    // A label of font size 14 (7 px a unit, 14 px a line) with a fitter.
    TextLabel* FittedLabel(const std::string& text, Fit h, Fit v) {
        // The font size is left at the label's default, which the 7 and 14 rest on. The 300 x 50
        // start differs from the fitted sizes, so an axis left alone shows up.
        SceneObject* o = MakeUi("Label", {0, 0}, {300, 50});
        auto* label = o->AddComponent<TextLabel>();
        label->SetText(text);
        auto* fitter = o->AddComponent<SizeFitter>();
        fitter->SetHorizontalFit(h);
        fitter->SetVerticalFit(v);
        return label;
    }
    static Vector2 Size(const SceneObject& o) { return o.GetComponent<UiRect>()->GetRect().Size(); }
};

TEST_F(UiLayoutTest, ItemsCompeteByPriorityThenByTheLargestValue) {
    struct Item {
        float min, preferred, flexible;
        int priority;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        float min, preferred, flexible;
    };
    // Min, preferred and flexible are settled one by one. Among equal priorities 10 and 20 give a
    // min of 20, while 30 and 25 give a preferred of 30, from different items. A negative value
    // leaves the choice to lower priorities, and with no answer at all the size is 0.
    const Case cases[] = {
        {"none", {}, 0, 0, 0},
        {"one", {{10, 30, 1, 0}}, 10, 30, 1},
        {"largest among equals", {{10, 30, -1, 0}, {20, 25, 2, 0}}, 20, 30, 2},
        {"higher priority wins even when smaller", {{10, 30, 3, 0}, {5, 8, 1, 1}}, 5, 8, 1},
        {"a negative value says nothing", {{10, 30, 3, 0}, {-1, -1, -1, 5}}, 10, 30, 3},
        {"preferred never below min", {{40, 30, -1, 0}}, 40, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = MakeUi(c.name, {0, 0}, {10, 10});
        for (const Item& i : c.items) o->AddComponent<FixedItem>(i.min, i.preferred, i.flexible, i.priority);
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_EQ(LayoutQuery::MinSize(*o, axis), c.min);
            EXPECT_EQ(LayoutQuery::PreferredSize(*o, axis), c.preferred);
            EXPECT_EQ(LayoutQuery::FlexibleSize(*o, axis), c.flexible);
        }
    }
    SceneObject* o = MakeUi("disabled", {0, 0}, {10, 10});
    // Were the disabled item read, its priority of 9 would win and the answer would be 60.
    o->AddComponent<FixedItem>(10, 30, 1, 0);
    o->AddComponent<FixedItem>(50, 60, 1, 9)->SetEnabled(false);
    EXPECT_EQ(LayoutQuery::PreferredSize(*o, 0), 30.0f) << "a disabled item is not read";
}

TEST_F(UiLayoutTest, TheFitterSizesATextInEachMode) {
    struct Case {
        Fit h, v;
        Vector2 size;
    };
    // The label's minimum is 0; its preferred size is 4 units x 7 by one line of 14.
    for (const Case& c :
         {Case{Fit::Unconstrained, Fit::Unconstrained, {300, 50}}, Case{Fit::MinSize, Fit::MinSize, {0, 0}},
          Case{Fit::PreferredSize, Fit::PreferredSize, {28, 14}},
          Case{Fit::PreferredSize, Fit::Unconstrained, {28, 50}},
          Case{Fit::Unconstrained, Fit::MinSize, {300, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        TextLabel* label = FittedLabel("abcd", c.h, c.v);
        RunFrames(1);
        EXPECT_EQ(Size(label->Owner()), c.size);
        world.DestroyImmediate(&label->Owner());
    }
}

TEST_F(UiLayoutTest, ATextChangeIsFittedInTheSameFrameBeforeTheGraphicsRebuild) {
    TextLabel* label = FittedLabel("abcd", Fit::PreferredSize, Fit::PreferredSize);
    RunFrames(1);
    label->SetText("abcdefgh");
    EXPECT_EQ(Size(label->Owner()), (Vector2{28, 14})) << "nothing before the frame";
    EXPECT_EQ(UiLayout::PendingCount(world), 1);
    RunFrames(1);
    EXPECT_EQ(Size(label->Owner()), (Vector2{56, 14}));
    EXPECT_EQ(UiLayout::PendingCount(world), 0) << "the pass's own changes schedule nothing";
    // The mesh was built for the fitted rectangle: its glyphs start at the new left edge.
    const auto& mesh = label->GetMesh();
    ASSERT_FALSE(mesh.Vertices().empty());
    // The rect is 56 wide around its centre, so its left edge lies at -28; the old width would
    // give -14.
    EXPECT_EQ(mesh.Vertices()[0].position.x, -28.0f);

    // Wrapping: the height follows the width the horizontal pass gave.
    label->Owner().GetComponent<SizeFitter>()->SetHorizontalFit(Fit::Unconstrained);
    // The horizontal fit is off by now, so the frame keeps this width: 21 holds 3 units of 7, and
    // 8 units need 3 lines of 14 = 42.
    label->GetUiRect().SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, 21);
    RunFrames(1);
    EXPECT_EQ(Size(label->Owner()), (Vector2{21, 42})) << "3 units a line, 3 lines";
}

TEST_F(UiLayoutTest, AnImmediateRebuildAppliesNow) {
    TextLabel* label = FittedLabel("ab", Fit::PreferredSize, Fit::PreferredSize);
    UiLayout::RebuildImmediate(label->GetUiRect());
    EXPECT_EQ(Size(label->Owner()), (Vector2{14, 14}));
    label->SetText("abc");
    UiLayout::RebuildImmediate(label->GetUiRect());
    EXPECT_EQ(Size(label->Owner()), (Vector2{21, 14}));
    EXPECT_FALSE(UiLayout::IsRebuilding(world));
}

TEST_F(UiLayoutTest, TheFitterSizesAGridToItsChildren) {
    SceneObject* grid = MakeUi("Grid", {0, 0}, {250, 10});
    auto* group = grid->AddComponent<GridGroup>();
    group->SetCellSize({50, 40});
    group->SetSpacing({10, 5});
    // The first two numbers pad the width, 1 + 2 = 3, and the last two the height, 3 + 4 = 7.
    group->SetPadding({1, 2, 3, 4});
    for (int i = 0; i < 5; ++i) MakeUi("Cell" + std::to_string(i), {0, 0}, {1, 1}, grid);
    auto* fitter = grid->AddComponent<SizeFitter>();
    struct Case {
        Fit h, v;
        Vector2 size;
    };
    // Preferred width: ceil(sqrt 5) = 3 columns: 3 + 3 x 60 - 10 = 173; minimum width one
    // column: 3 + 50 = 53. The height is the rows at the width fitted first: at 173, 2 rows
    // (3 + 2): 7 + 2 x 45 - 5 = 92; at 53, 5 rows: 7 + 5 x 45 - 5 = 227.
    for (const Case& c : {Case{Fit::PreferredSize, Fit::PreferredSize, {173, 92}},
                          Case{Fit::MinSize, Fit::MinSize, {53, 227}},
                          Case{Fit::Unconstrained, Fit::PreferredSize, {53, 227}}}) {
        // One grid goes through the cases in order, and the last one depends on it: its
        // unconstrained width is the 53 left by the case before.
        fitter->SetHorizontalFit(c.h);
        fitter->SetVerticalFit(c.v);
        RunFrames(1);
        EXPECT_EQ(Size(*grid), c.size);
    }
    fitter->SetHorizontalFit(Fit::PreferredSize);
    RunFrames(1);
    // Columns are the rounded-up root of the child count: 4 give 2, and so do 3 and 2. The width
    // is then 3 + 2 x 60 - 10 = 113, and two rows are 7 + 2 x 45 - 5 = 92 against 47 for one.
    world.DestroyImmediate(&grid->Transform().GetChild(4).Owner());
    RunFrames(1);
    EXPECT_EQ(Size(*grid), (Vector2{113, 92})) << "4 children: 2 columns, 2 rows, in the same frame";
    grid->Transform().GetChild(0).Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Size(*grid), (Vector2{113, 92})) << "3 children: 2 columns, 2 rows";
    // An inactive child keeps its place in the child list, so index 1 is the second cell, but the
    // grid no longer counts the first.
    grid->Transform().GetChild(1).Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Size(*grid), (Vector2{113, 47})) << "2 children: one row";
}

TEST_F(UiLayoutTest, MarksOutsideALayoutOrOnTemplatesScheduleNothing) {
    SceneObject* plain = MakeUi("Plain", {0, 0}, {10, 10});
    plain->GetComponent<UiRect>()->SetSizeDelta({20, 20});
    EXPECT_EQ(UiLayout::PendingCount(world), 0);

    SceneObject* grid = MakeUi("Grid", {0, 0}, {250, 10});
    grid->AddComponent<GridGroup>();
    RunFrames(1);
    SceneObject* child = MakeUi("Child", {0, 0}, {1, 1}, grid);
    SceneObject* grandChild = MakeUi("GrandChild", {0, 0}, {1, 1}, child);
    // Works off the marks made while the children were added, so that the counts below start at
    // zero.
    RunFrames(1);
    grandChild->GetComponent<UiRect>()->SetSizeDelta({5, 5});
    EXPECT_EQ(UiLayout::PendingCount(world), 0) << "the child has no group: its children are not the grid's";
    child->GetComponent<UiRect>()->SetSizeDelta({5, 5});
    EXPECT_EQ(UiLayout::PendingCount(world), 1) << "a grid child's change marks the grid";
    RunFrames(1);
    // The grid sets its children's size, so the 5 x 5 is overwritten with the default cell size of
    // 100 x 100.
    EXPECT_EQ(child->GetComponent<UiRect>()->SizeDelta(), (Vector2{100, 100})) << "laid out again";

    SceneObject* tpl = world.CreateTemplate("Tpl");
    tpl->AddComponent<UiRect>();
    // A template takes no part in the layout passes, so even a changed group on it leaves the
    // count at 0.
    tpl->AddComponent<GridGroup>()->SetCellSize({1, 1});
    EXPECT_EQ(UiLayout::PendingCount(world), 0);
}
