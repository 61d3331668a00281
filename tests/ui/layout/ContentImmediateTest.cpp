/*
 * Checks that ContentImmediate returns an element's up-to-date size in the same call, without
 * waiting for a frame to lay it out. The fixture puts a text label and the component on one object
 * and lets a frame settle the text "abc". A test then changes the text and reads the size at once,
 * with or without a size fitter on the object.
 */
#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/ui/SizeFitter.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/layout/ContentImmediate.h"

using engine::LogKind;
using engine::SceneObject;
using engine::SizeFitter;
using engine::TextLabel;
using engine::UiRect;
using engine::Vector2;
using Mode = SizeFitter::FitMode;

class ContentImmediateTest : public UiFixture {
  protected:
    ContentImmediateTest() {
        object = MakeUi("Content", {0, 0}, {50, 50});
        label = object->AddComponent<TextLabel>();
        label->SetFontSize(20);  // 10 per unit, lines 20 high
        label->SetWrapLines(false);
        label->SetText("abc");
        content = object->AddComponent<ContentImmediate>();
        RunFrames(1);
    }
    SceneObject* object;
    TextLabel* label;
    ContentImmediate* content;
};

TEST_F(ContentImmediateTest, ReadsTheSizeTheFitterAsksForRightAfterAChange) {
    // A text label's minimum size is 0; its preferred size is its text's.
    struct Case {
        const char* what;
        Mode horizontal, vertical;
        Vector2 size;
    } cases[] = {
        {"preferred both ways", Mode::PreferredSize, Mode::PreferredSize, {100, 20}},
        {"unconstrained reads the preferred size", Mode::Unconstrained, Mode::Unconstrained, {100, 20}},
        {"minimum across", Mode::MinSize, Mode::PreferredSize, {0, 20}},
        {"minimum down", Mode::PreferredSize, Mode::MinSize, {100, 0}},
    };
    auto* fitter = object->AddComponent<SizeFitter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        label->SetText("0123456789");
        EXPECT_EQ(content->GetPreferredSize(), c.size);
        // Going back to the short text and running a frame leaves a settled width of 30 behind, so
        // the next case would fail if it read a stale layout.
        label->SetText("abc");
        RunFrames(1);
    }
    // The pass ran at once: the fitter sized the element in the same call.
    fitter->SetHorizontalFit(Mode::PreferredSize);
    label->SetText("01234567");
    content->GetPreferredSize();
    EXPECT_EQ(UiRect::Of(*object)->GetRect().width, 80);
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}

TEST_F(ContentImmediateTest, WithoutAFitterItLogsAndReadsThePreferredSize) {
    // The size is still returned when the fitter is missing: 3 characters x 10 across, one line of
    // 20 down.
    EXPECT_EQ(content->GetPreferredSize(), (Vector2{30, 20}));
    EXPECT_GE(log.Count(LogKind::Error), 1u);
    EXPECT_TRUE(log.Contains("Content (engine.SceneObject) has no size fitter"));
}
