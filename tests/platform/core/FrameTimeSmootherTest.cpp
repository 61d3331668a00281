/*
 * Checks the smoothed frame delta that Time reports while the fixture steps the world: steady
 * frames, one spike, and a time scale of zero. Smoothing begins at the first read, so a test that
 * needs a history reads once before it runs its frames.
 */
#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"
#include "platform/core/FrameTimeSmoother.h"
#include "platform/core/Time.h"

namespace {

using engine::Time;

class FrameTimeSmootherTest : public WorldFixture {};

TEST_F(FrameTimeSmootherTest, SteadyFramesGiveTheirDeltaExactly) {
    EXPECT_EQ(Time::SmoothDeltaTime(), 0) << "before the first frame";
    RunFrames(1);
    EXPECT_EQ(Time::SmoothDeltaTime(), kStep);
    RunFrames(20);
    EXPECT_EQ(Time::SmoothDeltaTime(), kStep);
}

TEST_F(FrameTimeSmootherTest, ASpikeIsAveragedAndFadesOut) {
    Time::SmoothDeltaTime();  // starts smoothing
    RunFrames(4, 0.125f);
    RunFrames(1, 0.625f);
    const float afterSpike = Time::SmoothDeltaTime();
    // One frame moves the value from 0.125 towards 0.625 by the share Weight of the 0.5 between
    // them.
    EXPECT_FLOAT_EQ(afterSpike, 0.125f + (0.625f - 0.125f) * engine::FrameTimeSmoother::Weight);
    RunFrames(60, 0.125f);
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.125f, 1e-6f);
}

TEST_F(FrameTimeSmootherTest, StartsFromTheFrameOfItsFirstReadAndFollowsTheTimeScale) {
    RunFrames(3, 0.5f);
    EXPECT_EQ(Time::SmoothDeltaTime(), 0.5f) << "first read: the current frame's delta";
    world.SetTimeScale(0);
    RunFrames(1);
    // At scale 0 the frame's delta is 0, so the old 0.5 just decays by one step.
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.5f * (1 - engine::FrameTimeSmoother::Weight));
}

}  // namespace
