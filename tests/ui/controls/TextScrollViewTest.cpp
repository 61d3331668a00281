/*
 * Checks a TextScrollView that appends text to a label, trims lines from the head once there are
 * too many breaks, and scrolls its pane to the bottom over several frames. The trimming is tested
 * first through the static RemoveHeadLine and then through the append calls. The scrolling tests
 * start at the top, which is position 1, and follow the animation frame by frame towards 0. The
 * last test clones the view in the middle of that run.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/UiFixture.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/TextLabel.h"
#include "ui/controls/TextScrollView.h"

using engine::Handle;

class TextScrollViewTest : public UiFixture {
  protected:
    TextScrollViewTest() {
        engine::SceneObject* view = MakeUi("Log", {0, 0}, {300, 100});
        auto* pane = view->AddComponent<engine::ScrollPane>();
        // The text is 400 high in a view of 100, so there is something to scroll; the height of
        // 400 is also the divisor in the speed sum of the scrolling test.
        engine::SceneObject* text = MakeUi("Text", {0, 0}, {300, 400}, view);
        label = text->AddComponent<engine::TextLabel>();
        pane->content = Handle<engine::UiRect>(&label->GetUiRect());
        pane->horizontal = false;
        pane->inertia = false;
        scrollView = view->AddComponent<TextScrollView>();
        scrollView->MyScrollView = Handle<engine::ScrollPane>(pane);
        scrollView->ContentText = Handle<engine::TextLabel>(label);
    }

    engine::TextLabel* label = nullptr;
    TextScrollView* scrollView = nullptr;
};

TEST_F(TextScrollViewTest, RemoveHeadLineCutsJustBeforeTheNthBreak) {
    struct Case {
        const char* str;
        int lines;
        const char* expected;
    } cases[] = {
        {"a\r\nb\r\nc\r\nd", 1, "\r\nb\r\nc\r\nd"},
        {"a\r\nb\r\nc\r\nd", 3, "\r\nd"},
        {"a\r\nb", 2, "a\r\nb"},  // fewer breaks than asked: unchanged
        {"a\r\nb", 0, "a\r\nb"},
        {"a\r\nb", -1, "a\r\nb"},
        {"\r\na\r\nb", 1, "\r\nb"},  // a break at the very start is not counted
        {"", 1, ""},
        {"一\r\n二\r\n三", 1, "\r\n二\r\n三"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " of " << testing::PrintToString(std::string(c.str)));
        // The cut keeps the break it stops at, so its result can begin with one. If that leading
        // break counted, the next cut of one line would stop at position 0 and remove nothing.
        EXPECT_EQ(TextScrollView::RemoveHeadLine(c.str, c.lines), c.expected);
    }
}

TEST_F(TextScrollViewTest, AppendsKeepAtMostMaxLineNumBreaks) {
    scrollView->MaxLineNum = 2;
    // Three lines have two breaks, which is exactly the limit, so nothing is cut yet.
    for (const char* line : {"a", "b", "c"}) scrollView->AppendTextNewLine(line);
    EXPECT_EQ(label->GetText(), "a\r\nb\r\nc");
    scrollView->AppendTextNewLine("d");
    EXPECT_EQ(label->GetText(), "\r\nb\r\nc\r\nd");  // the first letter cut, its break kept
    // The kept leading break counts too, so from now on every append cuts one line.
    scrollView->AppendText("e");
    EXPECT_EQ(label->GetText(), "\r\nc\r\nde");
    // The new break makes three, one above the limit of 2, so the head is cut up to the next break
    // and the c goes.
    scrollView->AppendTextNewLine("f");
    EXPECT_EQ(label->GetText(), "\r\nde\r\nf");

    // With true as the second argument the new text replaces the old instead of following it.
    scrollView->AppendText("x", true);
    EXPECT_EQ(label->GetText(), "x");
    scrollView->AppendText("", true);
    scrollView->AppendTextNewLine("first");
    EXPECT_EQ(label->GetText(), "first");  // no break before the first line
}

TEST_F(TextScrollViewTest, MoveBottomRunsTheSharedAnimation) {
    auto* pane = scrollView->MyScrollView.Get();
    RunFrames(1);
    pane->SetVerticalNormalizedPosition(1);
    scrollView->MoveBottomSpd = 1200;  // 1200 / 400 * 0.0625: 0.1875 a frame
    scrollView->MoveBottom();
    RunFrames(1);
    // An exact comparison works because 0.1875 and 0.8125 have exact binary forms.
    EXPECT_EQ(scrollView->CurBottomPos(), 0.8125f);
    EXPECT_EQ(scrollView->CurUseFrame(), 1);
    RunFrames(4);  // 1 - 5 * 0.1875 > 0
    EXPECT_TRUE(scrollView->IsMovingBottom());
    // After five steps 0.0625 is left, less than one step of 0.1875. The sixth step therefore ends
    // the run, and the position stops at 0 instead of going below it.
    RunFrames(1);  // 1 - 6 * 0.1875 < 0
    EXPECT_FALSE(scrollView->IsMovingBottom());
    EXPECT_EQ(pane->VerticalNormalizedPosition(), 0);
}

TEST_F(TextScrollViewTest, ACopyTakesTheSettingsButNotAnAnimationUnderWay) {
    scrollView->MaxLineNum = 7;
    scrollView->MoveBottomSpd = 1200;
    scrollView->MyScrollView->SetVerticalNormalizedPosition(1);
    scrollView->MoveBottom();
    // One frame puts the source in the middle of its run, so the zeros expected of the copy cannot
    // simply be values taken over from it.
    RunFrames(1);
    ASSERT_TRUE(scrollView->IsMovingBottom());

    auto* copy = world.Instantiate(*scrollView);
    EXPECT_EQ(copy->MaxLineNum, 7);
    EXPECT_EQ(copy->MoveBottomSpd, 1200);
    // The copied text handle must lead to the label under the copy, or appends to the copy would
    // write into the source.
    EXPECT_EQ(&copy->ContentText->Owner().Transform().Parent()->Owner(), &copy->Owner());
    EXPECT_FALSE(copy->IsMovingBottom());
    EXPECT_EQ(copy->CurUseFrame(), 0);
    EXPECT_EQ(copy->CurBottomPos(), 0);
}
