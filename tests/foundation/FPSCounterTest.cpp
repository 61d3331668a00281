#include <gtest/gtest.h>

#include <limits>

#include "fixtures/WorldFixture.h"
#include "foundation/FPSCounter.h"
#include "platform/core/SceneObject.h"
#include "platform/io/AppFacts.h"
#include "platform/ui/ImmediateGui.h"

namespace {

TEST(FPSCounterTextTest, OneOverTheFrameTimeClampedToZeroAndFiveHundred) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0625f, "16.0 fps"},
        {0.03125f, "32.0 fps"},
        {1.0f / 3, "3.0 fps"},
        {0.003f, "333.3 fps"},
        {4.0f, "0.3 fps"},
        {0.002f, "500.0 fps"},
        {0.001f, "500.0 fps"},
        {0.0f, "500.0 fps"},
        {-0.0625f, "0.0 fps"},
        {std::numeric_limits<float>::infinity(), "0.0 fps"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0 fps"},
    };
    for (const auto& c : cases) EXPECT_EQ(FPSCounter::FpsText(c.seconds), c.text) << c.seconds;
}

class FPSCounterTest : public WorldFixture {
  protected:
    ~FPSCounterTest() override {
        FPSCounter::append.clear();
        engine::AppFacts::ResetForTest();
    }

    engine::ImmediateGui& gui = engine::ImmediateGui::Of(world);
};

TEST_F(FPSCounterTest, CreationSetsTheStyleAndAsksForSixtyFrames) {
    engine::SceneObject* prefab = world.CreateTemplate("Counter");
    prefab->AddComponent<FPSCounter>()->m_FontSize = 24;
    auto* counter = engine::Instantiate(*prefab)->GetComponent<FPSCounter>();
    EXPECT_EQ(counter->style.fontSize, 24);
    EXPECT_EQ(counter->style.textColor, engine::Color::White());
    EXPECT_EQ(engine::AppFacts::TargetFrameRate(), 60);
    EXPECT_EQ(world.CreateObject("Plain")->AddComponent<FPSCounter>()->style.fontSize, 40);
}

TEST_F(FPSCounterTest, CountsTheFramesOfEachSecondAndShowsTheSmoothedRate) {
    auto* counter = world.CreateObject("Counter")->AddComponent<FPSCounter>();
    FPSCounter::append = " (dev)";
    RunFrames(15);
    EXPECT_EQ(counter->mAmountFps, 15);
    EXPECT_EQ(counter->mSecondFps, 0);
    RunFrames(1);  // 16 x 0.0625 s is one second
    EXPECT_EQ(counter->mSecondFps, 16);
    EXPECT_EQ(counter->mAmountFps, 0);
    EXPECT_EQ(counter->mCurTime, 0);

    gui.RunPass();
    ASSERT_EQ(gui.Widgets().size(), 1u);
    const engine::GuiWidget& label = gui.Widgets()[0];
    EXPECT_EQ(label.kind, engine::GuiWidgetKind::Label);
    EXPECT_EQ(label.text, "16.0 fps (dev)");
    EXPECT_EQ(label.style.fontSize, 40);

    RunFrames(40, 0.03125f);
    EXPECT_EQ(counter->mSecondFps, 32);
    gui.RunPass();
    EXPECT_EQ(gui.Widgets()[0].text, "32.0 fps (dev)");
}

TEST_F(FPSCounterTest, APausedWorldCountsFramesButNoSeconds) {
    auto* counter = world.CreateObject("Counter")->AddComponent<FPSCounter>();
    RunFrames(4);
    world.SetTimeScale(0);
    RunFrames(30);
    EXPECT_EQ(counter->mAmountFps, 34);
    EXPECT_EQ(counter->mSecondFps, 0);
    EXPECT_EQ(counter->mCurTime, 0.25f);
}

}  // namespace
