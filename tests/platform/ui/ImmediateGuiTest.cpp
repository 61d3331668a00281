/*
 * Runs immediate-mode GUI passes over a world and checks what they record, which button gets a
 * click and how misuse fails. Components draw from OnImmediateGui during RunPass; the tests then
 * read the recorded widgets from the gui, or the presses from the panel. A click waits for the
 * pass that follows it, so a test has to click first and run the pass afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ImmediateGui.h"

namespace {

using engine::GuiLayout;
using engine::GuiWidgetKind;
using engine::ImmediateGui;
using engine::Rect;

// Draws two overlapping fixed buttons and two layout widgets; records presses.
class Panel : public engine::Behaviour {
  public:
    std::vector<std::string> pressed;

  protected:
    // The drawing order matters: A and B overlap from x 250 to 300, and there the button drawn
    // first takes the click.
    void OnImmediateGui() override {
        if (engine::Gui::Button({200, 0, 100, 50}, "A")) pressed.push_back("A");
        if (engine::Gui::Button({250, 0, 100, 50}, "B")) pressed.push_back("B");
        engine::GuiStyle big;
        big.fontSize = 20;
        GuiLayout::Label("hi", big);
        if (GuiLayout::Button("go")) pressed.push_back("go");
    }
};

class ImmediateGuiTest : public WorldFixture {
  protected:
    Panel* panel = world.CreateObject("Panel")->AddComponent<Panel>();
    ImmediateGui& gui = ImmediateGui::Of(world);
};

TEST_F(ImmediateGuiTest, APassRecordsWhatWasDrawnWithTheLayoutFlowingDown) {
    gui.RunPass();
    ASSERT_EQ(gui.Widgets().size(), 4u);
    const engine::GuiWidget* label = gui.Find(GuiWidgetKind::Label, "hi");
    ASSERT_NE(label, nullptr);
    // Two glyphs of half the font size, one line of the font size, 4 of padding each side.
    EXPECT_EQ(label->rect, (Rect{0, 0, 28, 28}));
    EXPECT_EQ(label->style.fontSize, 20);
    const engine::GuiWidget* go = gui.Find(GuiWidgetKind::Button, "go");
    ASSERT_NE(go, nullptr);
    // The label ends at y 28 and a gap of 4 follows, hence 32. Two glyphs of 6 plus 8 of padding
    // make 20 across, and 12 plus 8 make 20 down.
    EXPECT_EQ(go->rect, (Rect{0, 32, 20, 20})) << "below the label, default font size 12";
    gui.RunPass();
    EXPECT_EQ(gui.Widgets().size(), 4u) << "each pass starts a new record";
}

TEST_F(ImmediateGuiTest, AClickGoesToTheFirstButtonDrawnUnderItForOnePass) {
    gui.RunPass();
    gui.Click({275, 25});  // inside A and B
    gui.RunPass();
    // No click is left for this pass, so A is recorded once.
    gui.RunPass();
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"A"}));

    EXPECT_TRUE(gui.PressButton("B"));  // its centre lies outside A
    EXPECT_TRUE(gui.PressButton("go"));
    EXPECT_FALSE(gui.PressButton("missing"));
    // One "go" is drawn, so index 1 finds nothing.
    EXPECT_FALSE(gui.PressButton("go", 1));
    gui.Click({500, 500});
    gui.RunPass();
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"A", "B", "go"}));
}

TEST_F(ImmediateGuiTest, DisabledComponentsDrawNothing) {
    panel->SetEnabled(false);
    gui.RunPass();
    EXPECT_TRUE(gui.Widgets().empty());
}

// Misuse: widgets outside a pass, a pass inside a pass.
class Nester : public engine::Behaviour {
  protected:
    void OnImmediateGui() override { ImmediateGui::Of(GetWorld()).RunPass(); }
};

TEST_F(ImmediateGuiTest, WidgetsOutsideAPassAndNestedPassesAreProgrammerMistakes) {
    EXPECT_EQ(ImmediateGui::Active(), nullptr);
    EXPECT_THROW(engine::Gui::Button({0, 0, 1, 1}, "x"), std::logic_error);
    EXPECT_THROW(GuiLayout::Label("x"), std::logic_error);
    world.CreateObject("Nester")->AddComponent<Nester>();
    // The inner RunPass fails inside the Nester's callback. The outer pass logs that, still draws
    // the panel and leaves no pass active.
    gui.RunPass();
    EXPECT_TRUE(log.Contains("cannot start inside another pass"));
    EXPECT_EQ(ImmediateGui::Active(), nullptr);
    EXPECT_EQ(gui.Widgets().size(), 4u) << "the other components still drew";
}

}  // namespace
