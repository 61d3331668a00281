#include "foundation/Test.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/WorldFixture.h"
#include "platform/core/SceneObject.h"

namespace {

using engine::Vector3;

constexpr double kDegrees = 57.29577951308232;

// Turn about the vertical axis read back from a forward direction, 0..360.
double YawOf(Vector3 forward) {
    const double yaw = std::atan2(forward.x, forward.z) * kDegrees;
    return yaw < 0 ? yaw + 360 : yaw;
}

// Angle between two directions, worked out in double apart from the engine's helper.
double AngleBetween(Vector3 a, Vector3 b) {
    const double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    const double lengths = std::sqrt((double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z) *
                                     (double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z));
    return std::acos(dot / lengths) * kDegrees;
}

class TestComponentTest : public WorldFixture {
  protected:
    engine::SceneObject* mover = world.CreateObject("Mover");
    engine::SceneObject* aim = world.CreateObject("Aim");
    ::Test* test = mover->AddComponent<::Test>();
};

TEST_F(TestComponentTest, TurnsByTheAngleToItsTargetAndRisesOverFixedFrames) {
    aim->Transform().SetPosition({10, 0, 0});
    test->target = engine::MakeHandle(&aim->Transform());

    // First frame worked by hand: the target lies 90 degrees off forward, so the turn is
    // 360 - 90 + 20; the rise is 10 units per second for 0.0625 s.
    RunFrames(1);
    EXPECT_NEAR(YawOf(mover->Transform().Forward()), 290, 1e-3);
    EXPECT_EQ(mover->Transform().Position(), (Vector3{0, 0.625f, 0}));

    for (int frame = 2; frame <= 6; ++frame) {
        const Vector3 forward = mover->Transform().Forward();
        const Vector3 toTarget = aim->Transform().Position() - mover->Transform().Position();
        const double expected = std::fmod(360 - AngleBetween(forward, toTarget) + 20, 360);
        RunFrames(1);
        EXPECT_NEAR(YawOf(mover->Transform().Forward()), expected, 1e-3) << "frame " << frame;
        EXPECT_NEAR(mover->Transform().Position().y, 0.625f * static_cast<float>(frame), 1e-5f);
        EXPECT_NEAR(mover->Transform().Up().y, 1, 1e-6f) << "it only turns about the vertical axis";
    }
}

TEST_F(TestComponentTest, WithoutATargetItStaysPut) {
    RunFrames(3);
    EXPECT_EQ(mover->Transform().Position(), Vector3::Zero());
    EXPECT_EQ(mover->Transform().Rotation(), engine::Quaternion::Identity());
    test->target = engine::MakeHandle(&aim->Transform());
    world.Destroy(aim);
    RunFrames(2);
    EXPECT_EQ(mover->Transform().Position(), (Vector3{0, 0.625f, 0})) << "moved only while the target lived";
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
