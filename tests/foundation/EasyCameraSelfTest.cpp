#include <gtest/gtest.h>

#include <string>

#include "fixtures/VectorExpect.h"
#include "fixtures/WorldFixture.h"
#include "foundation/EasyCameraSelf.h"
#include "platform/core/InputDevice.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ImmediateGui.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class EasyCameraSelfTest : public WorldFixture {
  protected:
    EasyCameraSelfTest() {
        rig = world.CreateObject("Rig");
        cam = rig->AddComponent<EasyCameraSelf>();
        cam->speed = 0.5f;  // exact in binary, so positions compare exactly
    }
    Vector3 Position() const { return rig->Transform().Position(); }

    engine::SceneObject* rig;
    EasyCameraSelf* cam;
    engine::InputDevice& input = engine::InputDevice::Of(world);
    engine::ImmediateGui& gui = engine::ImmediateGui::Of(world);
};

TEST_F(EasyCameraSelfTest, KeyboardAxesMoveOneStepPerFrameByTheirSign) {
    // Looking straight down (a quarter turn about x): "up" on the keyboard is +z on the map.
    const Quaternion down = Quaternion::AngleAxis(90, Vector3::Right());
    const struct {
        const char* axis;
        float value;
        Quaternion rotation;
        Vector3 expected;
    } cases[] = {
        {"Vertical", 1, Quaternion::Identity(), {0, 0.5f, 0}},
        {"Vertical", -0.1f, Quaternion::Identity(), {0, -0.5f, 0}},
        {"Horizontal", 0.3f, Quaternion::Identity(), {0.5f, 0, 0}},
        {"Horizontal", -1, Quaternion::Identity(), {-0.5f, 0, 0}},
        {"Vertical", 1, down, {0, 0, 0.5f}},
        {"Horizontal", 1, down, {0.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        rig->Transform().SetPosition(Vector3::Zero());
        rig->Transform().SetRotation(c.rotation);
        input.SetAxis(c.axis, c.value);
        RunFrames(1);
        input.SetAxis(c.axis, 0);
        SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.value));
        ExpectNear(Position(), c.expected, 1e-6f);
    }
    RunFrames(1);
    EXPECT_NEAR(Position().x, 0.5f, 1e-6f) << "no move with the axes at rest";
}

TEST_F(EasyCameraSelfTest, ADragPansFromTheSecondHeldFrameOn) {
    input.MoveMouseTo({100, 60});
    input.SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_EQ(Position(), Vector3::Zero()) << "the first held frame only arms the drag";

    input.MoveMouseBy({4, 8});
    RunFrames(1);
    EXPECT_EQ(Position(), (Vector3{-2, 0, -4}));
    RunFrames(1);
    EXPECT_EQ(Position(), (Vector3{-2, 0, -4})) << "held without movement";

    input.SetMouseButton(0, false);
    input.MoveMouseBy({10, 10});
    RunFrames(1);
    input.SetMouseButton(0, true);
    input.MoveMouseBy({10, 10});
    RunFrames(1);
    EXPECT_EQ(Position(), (Vector3{-2, 0, -4})) << "a new hold starts unarmed";
    input.MoveMouseBy({-2, 0});
    RunFrames(1);
    EXPECT_EQ(Position(), (Vector3{-1, 0, -4}));
}

TEST_F(EasyCameraSelfTest, AReleaseAndPressBetweenTwoFramesStartsANewHold) {
    input.SetMouseButton(0, true);
    RunFrames(2);
    input.SetMouseButton(0, false);
    input.SetMouseButton(0, true);
    input.MoveMouseBy({4, 8});
    RunFrames(1);
    EXPECT_EQ(Position(), Vector3::Zero()) << "the new hold's first frame";
    input.MoveMouseBy({4, 8});
    RunFrames(1);
    EXPECT_EQ(Position(), (Vector3{-2, 0, -4}));
}

TEST_F(EasyCameraSelfTest, ACopyMadeDuringADragStartsUnarmed) {
    input.SetMouseButton(0, true);
    input.MoveMouseBy({2, 2});
    RunFrames(2);
    const Vector3 before = Position();
    EasyCameraSelf* copy = world.Instantiate(*cam);
    copy->Owner().Transform().SetPosition(Vector3::Zero());
    input.MoveMouseBy({4, 8});
    RunFrames(1);
    EXPECT_EQ(copy->Owner().Transform().Position(), Vector3::Zero()) << "the copy's first held frame";
    EXPECT_EQ(Position(), before + (Vector3{-2, 0, -4})) << "the original drags on";
    input.MoveMouseBy({4, 8});
    RunFrames(1);
    EXPECT_EQ(copy->Owner().Transform().Position(), (Vector3{-2, 0, -4}));
}

TEST_F(EasyCameraSelfTest, TheWheelZoomsAnOrthographicMainCameraBySize) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographicSize(10);
    input.ScrollWheel(-1);
    RunFrames(1);
    EXPECT_EQ(camera->OrthographicSize(), 14);
    input.ScrollWheel(0.1f);
    RunFrames(1);
    input.ScrollWheel(2);
    RunFrames(1);
    EXPECT_EQ(camera->OrthographicSize(), 6) << "one step per frame whatever the wheel's amount";
    RunFrames(1);
    EXPECT_EQ(camera->OrthographicSize(), 6);
    EXPECT_EQ(Position(), Vector3::Zero());
}

TEST_F(EasyCameraSelfTest, TheWheelMovesTheRigWithAPerspectiveOrNoMainCamera) {
    input.ScrollWheel(-1);
    RunFrames(1);
    EXPECT_EQ(Position(), (Vector3{0, 22, 0})) << "no main camera";

    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetOrthographic(false);
    input.ScrollWheel(1);
    RunFrames(1);
    input.ScrollWheel(1);
    RunFrames(1);
    EXPECT_EQ(Position(), (Vector3{0, -22, 0}));
    EXPECT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(EasyCameraSelfTest, TheThreeGuiButtons) {
    gui.RunPass();
    const struct {
        const char* text;
        engine::Rect rect;
    } buttons[] = {
        {"放大", {0, 0, 200, 100}}, {"缩小", {0, 150, 200, 100}}, {"关闭海水", {0, 300, 200, 100}}};
    for (const auto& b : buttons) {
        const engine::GuiWidget* w = gui.Find(engine::GuiWidgetKind::Button, b.text);
        ASSERT_NE(w, nullptr) << b.text;
        EXPECT_EQ(w->rect, b.rect) << b.text;
    }

    ASSERT_TRUE(gui.PressButton("放大"));
    EXPECT_EQ(Position(), (Vector3{0, -33, 0}));
    ASSERT_TRUE(gui.PressButton("缩小"));
    ASSERT_TRUE(gui.PressButton("缩小"));
    EXPECT_EQ(Position(), (Vector3{0, 33, 0}));

    ASSERT_TRUE(gui.PressButton("关闭海水")) << "with no ocean set it does nothing";
    engine::SceneObject* ocean = world.CreateObject("Ocean");
    cam->oceanObj = ocean->GetHandle();
    ASSERT_TRUE(gui.PressButton("关闭海水"));
    EXPECT_FALSE(ocean->ActiveSelf());
    ASSERT_TRUE(gui.PressButton("关闭海水"));
    EXPECT_TRUE(ocean->ActiveSelf());
    EXPECT_EQ(Position(), (Vector3{0, 33, 0}));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
