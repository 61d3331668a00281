/*
 * Calls Fresh on a row with a name label, a number label and a scrollbar, and checks that the
 * fraction becomes the bar's size and the two strings reach their labels.
 */
#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "ui/controls/NumScrollTool.h"

class NumScrollToolTest : public UiFixture {};

TEST_F(NumScrollToolTest, FreshWritesTheRowAndSkipsUnsetReferences) {
    engine::SceneObject* row = MakeUi("Row", {0, 0}, {300, 30});
    auto* tool = row->AddComponent<NumScrollTool>();
    auto* name = MakeUi("Name", {0, 0}, {80, 20}, row)->AddComponent<engine::TextLabel>();
    auto* num = MakeUi("Num", {0, 0}, {80, 20}, row)->AddComponent<engine::TextLabel>();
    auto* scroll = MakeUi("Scroll", {0, 0}, {100, 20}, row)->AddComponent<engine::Scrollbar>();
    tool->m_NameText = engine::MakeHandle(name);
    tool->m_NumText = engine::MakeHandle(num);
    tool->m_Scroll = engine::MakeHandle(scroll);

    tool->Fresh(0.4f, "40/100", "音量");
    EXPECT_EQ(name->GetText(), "音量");
    EXPECT_EQ(num->GetText(), "40/100");
    EXPECT_FLOAT_EQ(scroll->Size(), 0.4f);

    tool->m_NameText = {};
    tool->m_Scroll = {};
    // Only the number label is still wired, so it alone changes. The other two keep 音量 and 0.4
    // from the first call, and nothing is logged.
    tool->Fresh(0.9f, "90/100", "亮度");
    EXPECT_EQ(name->GetText(), "音量");
    EXPECT_EQ(num->GetText(), "90/100");
    EXPECT_FLOAT_EQ(scroll->Size(), 0.4f);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}
