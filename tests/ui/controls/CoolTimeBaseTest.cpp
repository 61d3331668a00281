/*
 * Puts a CoolTimeBase on a button with a cover image and a counter label beneath it, then checks
 * the fill, the text, both active flags and the return value of Fresh. The fixture sets both
 * references by hand, so a test starts from a fully wired control. The tests go from plain value
 * pairs through the lock set by SetBlack to a control with one reference cleared.
 */
#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "ui/controls/CoolTimeBase.h"

using engine::LogKind;
using engine::SceneObject;

class CoolTimeBaseTest : public UiFixture {
  protected:
    CoolTimeBaseTest() {
        SceneObject* button = MakeUi("Skill", {0, 0}, {100, 100});
        cover = MakeUi("Cover", {0, 0}, {100, 100}, button)->AddComponent<engine::SpriteImage>();
        counter = MakeUi("Counter", {0, 0}, {60, 30}, button)->AddComponent<engine::TextLabel>();
        cool = button->AddComponent<CoolTimeBase>();
        cool->m_CoolImage = engine::MakeHandle(cover);
        cool->m_CoolText = engine::MakeHandle(counter);
    }

    void ExpectShown(float fill, bool active, const std::string& text) {
        EXPECT_FLOAT_EQ(cover->FillAmount(), fill);
        EXPECT_EQ(cover->Owner().ActiveSelf(), active);
        EXPECT_EQ(counter->Owner().ActiveSelf(), active);
        EXPECT_EQ(counter->GetText(), text);
    }

    engine::SpriteImage* cover;
    engine::TextLabel* counter;
    CoolTimeBase* cool;
};

TEST_F(CoolTimeBaseTest, FreshShowsTheFractionAndSaysWhenItIsOver) {
    struct Case {
        int cur, max;
        float fill;
        bool shown;
        const char* text;
        bool over;
    } cases[] = {
        {3, 10, 0.3f, true, "3", false}, {0, 10, 0, false, "0", true},
        {5, 0, 0, false, "0", true},  // no maximum: 0 over 1
        {3, 0, 0, false, "0", true},     {10, 10, 1, true, "10", false},
    };
    // One control runs through the cases in order, so 10/10 at the end also proves that Fresh
    // shows the cover and counter again after three cases that hid them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cur) + "/" + std::to_string(c.max));
        EXPECT_EQ(cool->Fresh(c.cur, c.max), c.over);
        ExpectShown(c.fill, c.shown, c.text);
        // The stored values stay as given: 5 over 0 is drawn as 0, yet m_cur is 5 and m_max is 0.
        EXPECT_EQ(cool->m_cur, c.cur);
        EXPECT_EQ(cool->m_max, c.max);
    }
}

TEST_F(CoolTimeBaseTest, TheLockFreezesUnderAFullCoverAndUnlockingRedrawsTheLastValues) {
    cool->Fresh(4, 8);
    cool->SetBlack(true);
    EXPECT_FLOAT_EQ(cover->FillAmount(), 1);
    EXPECT_TRUE(cover->Owner().ActiveSelf());
    EXPECT_FALSE(counter->Owner().ActiveSelf());

    EXPECT_FALSE(cool->Fresh(3, 10)) << "locked: not over";
    EXPECT_FALSE(cool->Fresh(0, 10)) << "locked: not over even at 0";
    EXPECT_FLOAT_EQ(cover->FillAmount(), 1);
    EXPECT_FALSE(counter->Owner().ActiveSelf());
    EXPECT_EQ(cool->m_cur, 4) << "values given while locked are not kept";

    // The redraw uses 4 over 8 from before the lock, hence 0.5; the refused 3 over 10 would have
    // given 0.3.
    cool->SetBlack(false);
    ExpectShown(0.5f, true, "4");
}

TEST_F(CoolTimeBaseTest, AMissingReferenceIsLoggedAndTheRestStillShows) {
    cool->m_CoolText = {};
    EXPECT_FALSE(cool->Fresh(2, 4));
    EXPECT_FLOAT_EQ(cover->FillAmount(), 0.5f);
    EXPECT_TRUE(log.Contains("m_CoolText is not set"));
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
}
