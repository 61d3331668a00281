/*
 * Feeds a world's InputDevice and checks what Input reports inside a component's update. Calls on
 * the device are collected and take effect when the next frame runs; InputProbe then stores one
 * entry per update, so frames[0] holds what frame 1 saw. Edges, wheel and movement last one frame,
 * while held buttons, held axes and the position persist.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures/WorldFixture.h"
#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/InputDevice.h"
#include "platform/core/SceneObject.h"

namespace {

using engine::Input;
using engine::InputDevice;
using engine::Vector2;

// Records what Input reports in each update.
class InputProbe : public engine::Behaviour {
  public:
    // OnUpdate fills this with a braced list by position, so the order of the fields has to match
    // the order of the calls there.
    struct Seen {
        bool held, down, up;
        float mouseX, mouseY, wheel, vertical;
        Vector2 position;
    };
    std::vector<Seen> frames;

  protected:
    void OnUpdate() override {
        frames.push_back({Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                          Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"),
                          Input::GetAxis("Mouse ScrollWheel"), Input::GetAxis("Vertical"),
                          Input::MousePosition()});
    }
};

class InputDeviceTest : public WorldFixture {
  protected:
    // The fixture's world can be used in these initializers because the base class is constructed
    // first; the probe has to exist before the first frame to see it.
    InputProbe* probe = world.CreateObject("Probe")->AddComponent<InputProbe>();
    InputDevice& device = InputDevice::Of(world);
};

TEST_F(InputDeviceTest, TheSourceIsSeenFromTheNextFrameAndFrameEventsLastOneFrame) {
    // The position starts at the origin, so this jump is reported as a movement of (100, 50) in
    // frame 1.
    device.MoveMouseTo({100, 50});
    device.SetMouseButton(0, true);
    // Two scrolls before the same frame add up: 1 + 0.5 = 1.5.
    device.ScrollWheel(1);
    device.ScrollWheel(0.5f);
    device.SetAxis("Vertical", 1);
    EXPECT_FALSE(device.MouseButton(0)) << "nothing changes before the frame";
    RunFrames(1);
    // Relative to the last position: (100, 50) + (3, -4) = (103, 46). Two frames follow, so that
    // the second one shows the movement falling back to 0.
    device.MoveMouseBy({3, -4});
    RunFrames(2);
    device.SetMouseButton(0, false);
    RunFrames(1);

    // An assertion that ends the test, because the indexing below would run past the vector if an
    // update were missing.
    ASSERT_EQ(probe->frames.size(), 4u);
    const auto& f = probe->frames;
    // frame 1: the press, the jump to the press point, the wheel
    EXPECT_TRUE(f[0].held && f[0].down && !f[0].up);
    EXPECT_EQ(f[0].mouseX, 100);
    EXPECT_EQ(f[0].mouseY, 50);
    EXPECT_EQ(f[0].wheel, 1.5f);
    EXPECT_EQ(f[0].vertical, 1);
    // frame 2: held, moved by (3, -4); the wheel and the down edge are spent
    EXPECT_TRUE(f[1].held && !f[1].down && !f[1].up);
    EXPECT_EQ(f[1].mouseX, 3);
    EXPECT_EQ(f[1].mouseY, -4);
    EXPECT_EQ(f[1].wheel, 0);
    EXPECT_EQ(f[1].position, (Vector2{103, 46}));
    // frame 3: still held, no movement; the held axis keeps its value
    EXPECT_TRUE(f[2].held);
    EXPECT_EQ(f[2].mouseX, 0);
    EXPECT_EQ(f[2].vertical, 1);
    // frame 4: released
    EXPECT_TRUE(!f[3].held && !f[3].down && f[3].up);
}

TEST_F(InputDeviceTest, AClickBetweenTwoFramesGivesBothEdgesWithoutAHold) {
    device.SetMouseButton(0, true);
    device.SetMouseButton(0, false);
    RunFrames(2);
    ASSERT_EQ(probe->frames.size(), 2u);
    // The held state is the last one set, released, yet both edges are reported, so a click
    // shorter than a frame is not lost.
    EXPECT_TRUE(!probe->frames[0].held && probe->frames[0].down && probe->frames[0].up);
    EXPECT_TRUE(!probe->frames[1].down && !probe->frames[1].up);
}

TEST_F(InputDeviceTest, HeldAxesAreClampedAndUnknownNamesAreRefused) {
    const struct {
        // A value set on the device is limited to -1..1 when read: 3 gives 1, -7 gives -1, and
        // NaN, which no comparison could clamp, gives 0.
        float set, seen;
    } cases[] = {{0.25f, 0.25f}, {3, 1}, {-7, -1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        device.SetAxis("Horizontal", c.set);
        RunFrames(1);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.seen) << c.set;
    }
    EXPECT_THROW(device.SetAxis("Jump", 1), std::invalid_argument);
    // "Mouse X" can be read but not held, since its value comes from mouse movement. Names are
    // case-sensitive, so "horizontal" is refused below.
    EXPECT_THROW(device.SetAxis("Mouse X", 1), std::invalid_argument);
    EXPECT_THROW(Input::GetAxis("horizontal"), std::invalid_argument);
    // Buttons 0 to 2 are valid; 3 and -1 lie just outside on either side.
    EXPECT_THROW(device.SetMouseButton(3, true), std::invalid_argument);
    EXPECT_THROW(Input::GetMouseButton(-1), std::invalid_argument);
    EXPECT_NO_THROW(Input::GetMouseButton(2));
}

// A plain TEST, so no fixture creates a world here; reads then have to give neutral values and not
// throw.
TEST(InputWithoutWorldTest, ReportsNothing) {
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector2::Zero());
}

}  // namespace
