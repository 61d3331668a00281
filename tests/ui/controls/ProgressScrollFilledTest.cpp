/*
 * Checks the forms in which a ProgressScrollFilled can be refreshed: from two counts, from a ready
 * fraction with rich text, and from a fraction alone. The fixture wires one fill image, two plain
 * labels and two rich labels to the same bar, so a test can see both what a form writes and what
 * it must leave untouched.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "fixtures/UiFixture.h"
#include "ui/controls/ProgressScrollFilled.h"

using engine::LogKind;
using engine::RichTextLabel;
using engine::TextLabel;

class ProgressScrollFilledTest : public UiFixture {
  protected:
    ProgressScrollFilledTest() {
        engine::SceneObject* bar = MakeUi("Bar", {0, 0}, {200, 20});
        progress = bar->AddComponent<ProgressScrollFilled>();
        handle = MakeUi("Fill", {0, 0}, {200, 20}, bar)->AddComponent<engine::SpriteImage>();
        handle->SetType(engine::SpriteImage::Type::Filled);
        name = MakeUi("Name", {0, 0}, {80, 20}, bar)->AddComponent<TextLabel>();
        num = MakeUi("Num", {0, 0}, {80, 20}, bar)->AddComponent<TextLabel>();
        richName = MakeUi("RichName", {0, 0}, {80, 20}, bar)->AddComponent<RichTextLabel>();
        richNum = MakeUi("RichNum", {0, 0}, {80, 20}, bar)->AddComponent<RichTextLabel>();
        progress->m_Handle = engine::MakeHandle(handle);
        progress->m_NameText = engine::MakeHandle(name);
        progress->m_NumText = engine::MakeHandle(num);
        progress->m_NameRichText = engine::MakeHandle(richName);
        progress->m_NumRichText = engine::MakeHandle(richNum);
    }

    ProgressScrollFilled* progress;
    engine::SpriteImage* handle;
    TextLabel* name;
    TextLabel* num;
    RichTextLabel* richName;
    RichTextLabel* richNum;
};

TEST_F(ProgressScrollFilledTest, CountsFillTheBarAndWriteTheCountText) {
    struct Case {
        // The counts are 64-bit because 9000000000 is beyond a 32-bit integer; 9000000000 over
        // 12000000000 must still give 0.75 and print in full.
        std::int64_t cur, amount;
        float fill;
        const char* text;
    } cases[] = {
        {3, 4, 0.75f, "3/4"}, {3, 0, 0, "3/0"},  // no amount: empty bar, no division
        {0, 0, 0, "0/0"},     {5, 4, 1, "5/4"},  // the fill amount stops at 1
        {-2, 4, 0, "-2/4"},   {9000000000LL, 12000000000LL, 0.75f, "9000000000/12000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the fill is limited to the range 0 to 1, while the text shows the counts as given:
        // 5 of 4 is 1.25 and fills to 1 but reads 5/4, and -2 of 4 fills to 0 but reads -2/4.
        progress->Fresh(c.cur, c.amount, "经验");
        EXPECT_FLOAT_EQ(handle->FillAmount(), c.fill);
        EXPECT_EQ(num->GetText(), c.text);
        EXPECT_EQ(name->GetText(), "经验");
    }
    EXPECT_EQ(richNum->GetText(), "") << "the plain forms leave the rich labels alone";
}

TEST_F(ProgressScrollFilledTest, TheRichFormWritesOnlyTheRichLabels) {
    // The fraction and the text are independent here: the caller supplies both, and the markup
    // reaches the label unchanged.
    progress->Fresh_Rich(0.5f, "<b>1/2</b>", "<i>体力</i>");
    EXPECT_FLOAT_EQ(handle->FillAmount(), 0.5f);
    EXPECT_EQ(richNum->GetText(), "<b>1/2</b>");
    EXPECT_EQ(richName->GetText(), "<i>体力</i>");
    EXPECT_EQ(num->GetText(), "");
    EXPECT_EQ(name->GetText(), "");

    progress->Fresh(0.25f);
    EXPECT_FLOAT_EQ(handle->FillAmount(), 0.25f);
}

TEST_F(ProgressScrollFilledTest, UnsetReferencesAreSkipped) {
    auto* bare = MakeUi("Bare", {0, 0}, {10, 10})->AddComponent<ProgressScrollFilled>();
    // None of the five references is set on this bar, so each form has to skip every target, and
    // to do so without logging.
    bare->Fresh(1, 2, "x");
    bare->Fresh_Rich(0.5f, "1/2", "x");
    bare->Fresh(0.5f);
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}
