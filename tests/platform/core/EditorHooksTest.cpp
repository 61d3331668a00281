/*
 * Exercises the editor's entry points: adding a component with a reset, resetting one, and the
 * scene drawing pass. Tool counts its resets and writes its object's name to a journal when drawn,
 * so the tests see which receivers ran and in what order. The journal pointer leads to a vector in
 * the running fixture, so a Tool can be drawn only while an EditorHooksTest exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "platform/core/DebugLines.h"
#include "platform/core/EditorHooks.h"
#include "platform/core/SceneObject.h"

namespace {

std::vector<std::string>* journal = nullptr;

class Tool : public engine::Cloneable<Tool>,
             public engine::EditorResetReceiver,
             public engine::SceneDrawReceiver {
  public:
    int resets = 0;
    bool throwOnDraw = false;
    void OnEditorReset() override { ++resets; }
    void OnDrawScene() override {
        // Recorded before the possible throw, so a failing tool still appears in the journal
        // although its line is never drawn.
        journal->push_back(Name());
        if (throwOnDraw) throw std::runtime_error("broken aid");
        engine::DebugLines::Of(GetWorld()).DrawLine({0, 0, 0}, {1, 2, 0}, {0, 0, 1, 1});
    }
};

class Plain : public engine::Cloneable<Plain> {};

}  // namespace

class EditorHooksTest : public WorldFixture {
  protected:
    EditorHooksTest() { journal = &drawn; }
    // Cleared so that the pointer does not outlive the vector it leads to.
    ~EditorHooksTest() override { journal = nullptr; }
    std::vector<std::string> drawn;
};

TEST_F(EditorHooksTest, AddingInTheEditorResetsAndResetIgnoresOtherComponents) {
    engine::SceneObject* object = world.CreateObject("A");
    Tool* tool = engine::editor::AddComponent<Tool>(*object);
    EXPECT_EQ(tool->resets, 1);
    engine::editor::Reset(*tool);
    EXPECT_EQ(tool->resets, 2);
    EXPECT_EQ(object->AddComponent<Tool>()->resets, 0);     // a plain add is no editor add
    engine::editor::Reset(*object->AddComponent<Plain>());  // nothing to reset
}

TEST_F(EditorHooksTest, TheDrawingPassRunsActiveReceiversInOrderAndStartsWithNoLines) {
    // Four tools, of which two may draw: the disabled component and the one on an inactive object
    // have to be skipped.
    world.CreateObject("first")->AddComponent<Tool>()->throwOnDraw = true;
    world.CreateObject("off")->AddComponent<Tool>()->SetEnabled(false);
    world.CreateObject("hidden")->AddComponent<Tool>()->Owner().SetActive(false);
    world.CreateObject("second")->AddComponent<Tool>();

    engine::editor::DrawScene(world);
    EXPECT_EQ(drawn, (std::vector<std::string>{"first", "second"}));
    // The exception from "first" is logged and the pass goes on to "second", the one tool that
    // reaches DrawLine; hence one exception and one line.
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 1u);
    ASSERT_EQ(engine::DebugLines::Of(world).Lines().size(), 1u);

    engine::editor::DrawScene(world);
    EXPECT_EQ(engine::DebugLines::Of(world).Lines().size(), 1u);  // not two: each pass starts empty
    const auto& line = engine::DebugLines::Of(world).Lines()[0];
    EXPECT_EQ(line.to, (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(line.color, (engine::Color{0, 0, 1, 1}));
}
