/*
 * Checks that pressing an item opens its detail popup and releasing it closes the popup again. The
 * input is simulated on the screen, runs through the item's trigger and reaches the part by
 * message name, so the tests cover the wiring as well as the part. SetShowText only stores the
 * text; the labels receive it when the popup opens. Two log lines, one for the start and one for
 * the end of a press, serve as a count of the calls.
 */
#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "foundation/TDebug.h"
#include "platform/ui/TextureImage.h"
#include "ui/controls/Part_TouchToDetail.h"

using engine::LogKind;
using engine::SceneObject;
using engine::TextLabel;
using Kind = engine::UiTrigger::Kind;

class Part_TouchToDetailTest : public UiFixture {
  protected:
    Part_TouchToDetailTest() {
        // The level is shared state that outlives the test, so the destructor resets it.
        TDebug::LogLevel = TDebug::LogLevelType::DEBUG;
        // The template: an item that takes presses, its trigger bound to the part by
        // message name, and a hidden popup with two labels.
        item = MakeUi("Item", {-200, 0}, {100, 100});
        item->AddComponent<engine::TextureImage>();
        auto* trigger = item->AddComponent<engine::UiTrigger>();
        trigger->EntryFor(Kind::PointerDown)
            .AddPersistentListener(engine::MakeHandle(item), "BtnEvt_PressDown");
        trigger->EntryFor(Kind::PointerUp).AddPersistentListener(engine::MakeHandle(item), "BtnEvt_PressUp");
        popup = MakeUi("Detail", {0, 150}, {200, 100}, item);
        anchor = MakeUi("Anchor", {0, 0}, {100, 20}, item)->AddComponent<TextLabel>();
        detail = MakeUi("Text", {0, 0}, {180, 80}, popup)->AddComponent<TextLabel>();
        popup->SetActive(false);

        // The listeners above already name this part's methods, so the binding does not need the
        // part to be on the item yet.
        part = item->AddComponent<Part_TouchToDetail>();
        part->m_DetailRoot = engine::MakeHandle(&popup->Transform());
        part->m_AnchorText = engine::MakeHandle(anchor);
        part->m_DetailText = engine::MakeHandle(detail);
        part->m_trigger = engine::MakeHandle(trigger);
        part->SetShowText("攻击力+10");
    }
    ~Part_TouchToDetailTest() override { TDebug::ResetForTest(); }

    std::size_t LinesOf(const char* text) const {
        std::size_t n = 0;
        // Each comparison yields 0 or 1, so the sum counts the plain log lines whose whole text
        // matches; errors do not count.
        for (const auto& line : log.Lines()) n += line.kind == LogKind::Log && line.text == text;
        return n;
    }

    SceneObject* item;
    SceneObject* popup;
    TextLabel* anchor;
    TextLabel* detail;
    Part_TouchToDetail* part;
};

TEST_F(Part_TouchToDetailTest, APressOpensThePopupWithTheTextAndTheReleaseClosesIt) {
    input.Press(Screen({-200, 0}));
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(anchor->GetText(), "攻击力+10");
    EXPECT_EQ(detail->GetText(), "攻击力+10");
    EXPECT_EQ(LinesOf("按压开始"), 1u);
    RunFrames(10);
    EXPECT_TRUE(popup->ActiveSelf()) << "open while held";

    input.Release();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(LinesOf("按压结束"), 1u);

    // The new text is set while the popup is closed. The tap opens and closes it again, so the
    // changed label is the proof that it was open in between.
    part->SetShowText("防御力+5");
    input.Tap(Screen({-200, 0}));
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(detail->GetText(), "防御力+5");
    EXPECT_EQ(LinesOf("按压开始"), 2u);
    EXPECT_EQ(LinesOf("按压结束"), 2u);
}

TEST_F(Part_TouchToDetailTest, APressElsewhereOpensNothing) {
    input.Tap(Screen({200, 0}));
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(LinesOf("按压开始"), 0u);
}

TEST_F(Part_TouchToDetailTest, AClonedItemOpensItsOwnPopup) {
    SceneObject* copy = world.Instantiate(*item, canvasObject);
    // The copy is moved away from the original at -200, so a press at 200 can reach only the copy.
    copy->GetComponent<engine::UiRect>()->SetAnchoredPosition({200, 0});
    SceneObject* copyPopup = copy->Find("Detail");
    ASSERT_NE(copyPopup, nullptr);
    input.Press(Screen({200, 0}));
    EXPECT_TRUE(copyPopup->ActiveSelf());
    EXPECT_FALSE(popup->ActiveSelf());
    input.Release();
    EXPECT_FALSE(copyPopup->ActiveSelf());
}

TEST_F(Part_TouchToDetailTest, UnsetReferencesAreSkipped) {
    part->m_DetailRoot = {};
    part->m_AnchorText = {};
    // Called directly, without a press. The empty anchor label checked below also shows that
    // SetShowText in the fixture wrote to no label, since the anchor was still wired then.
    part->ShowDetail(true);
    EXPECT_EQ(detail->GetText(), "攻击力+10");
    EXPECT_EQ(anchor->GetText(), "");
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}
