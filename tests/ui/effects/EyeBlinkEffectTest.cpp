/*
 * Plays a blink effect on a camera and compares the animated value, and the value the camera's
 * pass really drew with, against numbers worked out by hand. A play takes its first step inside
 * Play and one more per frame, in scaled time. Each step divides the elapsed time by the duration,
 * sends that fraction through the curve and blends between the two ends of AniValue. The step
 * after the duration has been reached switches the component off and leaves the last value
 * standing. The expected frame counts therefore include the step made by Play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "fixtures/WorldFixture.h"
#include "platform/core/Curve.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Material.h"
#include "platform/ui/Shader.h"
#include "ui/effects/EyeBlinkEffect.h"

using engine::Curve;

class EyeBlinkEffectTest : public WorldFixture {
  protected:
    EyeBlinkEffectTest() {
        camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetPixelSize({4, 2});
        material = std::make_shared<engine::Material>(
            engine::Shader::Register("Test/EyeBlink", {"_pointY", "_lineWidth", "_waveScale"}));
        blink = camera->Owner().AddComponent<EyeBlinkEffect>();
        blink->_Material = material;
        blink->AniValue = {0, 1};
        // The curve ends at 2 rather than 1, so a result that skipped the curve would be off by
        // half.
        blink->AniCur = Curve::Linear(0, 0, 1, 2);  // factor = 2 x fraction
        RunFrames(1);                               // so that the frame time is one step
    }
    // The shader registry is static and outlives a test, so it is reset before the next fixture
    // registers the same name.
    ~EyeBlinkEffectTest() override { engine::Shader::ResetForTest(); }

    // Reads the value stored with the blit, not the live material, so it tells what the pass was
    // drawn with. When there is not exactly one blit with a material, the NaN returned equals
    // nothing and makes the caller's comparison fail.
    float PassPointY() const {
        const auto& blits = camera->LastPassBlits();
        if (blits.size() != 1 || !blits[0].materialState) return std::numeric_limits<float>::quiet_NaN();
        return blits[0].materialState->GetFloat("_pointY");
    }

    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Material> material;
    EyeBlinkEffect* blink = nullptr;
};

// 4 s of 0.0625 s frames: the first step runs inside Play, the 63rd frame after it reaches
// 4 s exactly, the 64th finds it elapsed and switches the effect off.
TEST_F(EyeBlinkEffectTest, APlayFollowsTheCurveOverFixedFramesThenSwitchesOff) {
    blink->LineWidth = 0.5f;
    blink->WaveScale = 2;
    blink->Play();
    EXPECT_EQ(material->GetFloat("_lineWidth"), 0.5f);
    EXPECT_EQ(material->GetFloat("_waveScale"), 2);
    EXPECT_EQ(blink->PointY, 0.03125f);  // 2 x 0.0625 / 4, not x of AniValue

    RunFrames(1);
    EXPECT_EQ(blink->PointY, 0.0625f);
    EXPECT_EQ(PassPointY(), 0.0625f);  // the frame's pass drew with this frame's value
    EXPECT_EQ(camera->LastPassBlits()[0].material, material);
    EXPECT_EQ(camera->LastPassBlits()[0].source, camera->Frame());

    // The step in Play and 31 frames make 32 steps, or 2 s of 4. The fraction 0.5 gives a factor
    // of 1, which is the upper end of AniValue.
    RunFrames(30);  // 2 s
    EXPECT_EQ(blink->PointY, 1);
    EXPECT_EQ(PassPointY(), 1);
    RunFrames(32);  // 4 s: the curve's end, still on
    EXPECT_EQ(blink->PointY, 2);
    EXPECT_TRUE(blink->IsEnabled());
    EXPECT_EQ(PassPointY(), 2);

    RunFrames(1);
    EXPECT_FALSE(blink->IsEnabled());
    EXPECT_EQ(blink->PointY, 2);  // keeps its last value
    // Once off, the component adds no pass, and the camera puts out its own frame unchanged.
    EXPECT_TRUE(camera->LastPassBlits().empty());
    EXPECT_EQ(camera->OutputFrame(), camera->Frame());
}

TEST_F(EyeBlinkEffectTest, APlayRunsOnScaledTime) {
    struct Case {
        float timeScale;
        int framesOn;  // after Play, up to the frame that switches it off
    } cases[] = {{1, 16}, {2, 8}, {0.5f, 32}};
    // With a duration of 1 s at double speed a step is 0.125 s: Play makes the first, 7 frames
    // reach 1 s and the 8th switches off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        world.SetTimeScale(c.timeScale);
        RunFrames(1);  // so that the frame time is one scaled step
        blink->SetEnabled(true);
        blink->DurationTime = 1;
        blink->Play();
        int frames = 0;
        // The cap of 100 frames keeps a play that does not end from hanging the test.
        while (blink->IsEnabled() && frames < 100) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesOn);
        EXPECT_EQ(blink->PointY, 2);  // the curve's end
    }
}

TEST_F(EyeBlinkEffectTest, TheLastValueIsTheCurveAtTheLastElapsedTimeEvenPastTheEnd) {
    blink->DurationTime = 0.3f;
    // This curve returns its input up to 2, so a fraction above 1 stays visible in the result
    // instead of being flattened at the curve's end.
    blink->AniCur = Curve::Linear(0, 0, 2, 2);
    blink->Play();
    // After four steps 0.25 s have passed, less than 0.3, so a fifth step is taken and overshoots
    // to 0.3125. The value becomes about 1.04, and the frame after that switches off.
    RunFrames(4);  // elapsed 0.3125
    EXPECT_TRUE(blink->IsEnabled());
    EXPECT_FLOAT_EQ(blink->PointY, 0.3125f / 0.3f);
    RunFrames(1);
    EXPECT_FALSE(blink->IsEnabled());
}

TEST_F(EyeBlinkEffectTest, PlayDuringAPlayRestartsFromTheStart) {
    blink->AniValue = {3, 5};
    blink->Play();
    RunFrames(10);
    // Eleven steps give 3 + 2 x (2 x 0.6875 / 4) = 3.6875, so the restart below visibly drops the
    // value.
    EXPECT_GT(blink->PointY, 3.5f);
    blink->Play();
    EXPECT_EQ(blink->PointY, 3.0625f);  // 3 + 2 x (2 x 0.0625 / 4)
    RunFrames(63);
    EXPECT_TRUE(blink->IsEnabled());  // a full play from the restart, not from the first
    RunFrames(1);
    EXPECT_FALSE(blink->IsEnabled());
}

TEST_F(EyeBlinkEffectTest, ADurationOfZeroOrLessEndsThePlayInsidePlay) {
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // The previous duration left the component off, so it is enabled again. EnablePlay is
        // false here, so enabling does not start a play by itself.
        blink->SetEnabled(true);
        // A value that no play would give, so the start value 0.25 can only come from the Play
        // below.
        blink->PointY = 9;
        blink->AniValue = {0.25f, 1};
        blink->DurationTime = duration;
        blink->Play();
        EXPECT_FALSE(blink->IsEnabled()) << duration;
        EXPECT_EQ(blink->PointY, 0.25f) << duration;
    }
}

TEST_F(EyeBlinkEffectTest, WithoutAMaterialThePictureIsPassedThroughAndPlaysStillRun) {
    auto frame = std::make_shared<engine::Texture>("Scene", 4, 2);
    frame->SetTexels(std::vector<engine::Color32>(8, {10, 20, 30, 255}));
    camera->SetFrame(frame);
    blink->_Material = nullptr;
    blink->Play();
    RunFrames(1);
    EXPECT_EQ(blink->PointY, 0.0625f);
    // A blit is still made, but with no material, so the picture arrives with the same texels.
    ASSERT_EQ(camera->LastPassBlits().size(), 1u);
    EXPECT_EQ(camera->LastPassBlits()[0].material, nullptr);
    EXPECT_EQ(camera->OutputFrame()->Texels(), frame->Texels());
    EXPECT_EQ(log.Count(engine::LogKind::Error) + log.Count(engine::LogKind::Exception), 0u);
}

TEST_F(EyeBlinkEffectTest, WithoutACurveTheFactorIsTheElapsedFractionHeldAtOne) {
    blink->AniCur.reset();
    blink->AniValue = {1, 3};
    blink->DurationTime = 0.3f;
    blink->Play();
    EXPECT_FLOAT_EQ(blink->PointY, 1 + 2 * (0.0625f / 0.3f));
    // The fraction would be about 1.04, but without a curve it is held at 1, so the value ends
    // exactly at the upper end. With a curve the overshoot goes through.
    RunFrames(4);  // elapsed 0.3125: past the end
    EXPECT_EQ(blink->PointY, 3);
}

TEST_F(EyeBlinkEffectTest, EnablingPlaysOnlyWithEnablePlay) {
    blink->SetEnabled(false);
    blink->PointY = 7;
    blink->SetEnabled(true);
    EXPECT_EQ(blink->PointY, 7);

    blink->EnablePlay = true;
    blink->DurationTime = 0.125f;
    blink->SetEnabled(false);
    blink->SetEnabled(true);
    EXPECT_EQ(blink->PointY, 1);  // 2 x 0.0625 / 0.125
    // The first frame reaches 0.125 s exactly and the second finds it elapsed.
    RunFrames(2);
    EXPECT_FALSE(blink->IsEnabled());
    blink->SetEnabled(true);  // plays again
    EXPECT_TRUE(blink->IsEnabled());
    EXPECT_EQ(blink->PointY, 1);
}

TEST_F(EyeBlinkEffectTest, CopyTakesTheCurveMaterialDurationAndValuesOnly) {
    auto* other = world.CreateObject("Other")->AddComponent<EyeBlinkEffect>();
    // Copy is checked by comparing pointers, so a material without a shader is enough.
    other->_Material = std::make_shared<engine::Material>(nullptr);
    other->AniCur = Curve::Linear(0, 1, 1, 0);
    other->DurationTime = 2;
    other->AniValue = {4, 8};
    other->WaveScale = 9;
    other->LineWidth = 9;
    other->PointY = 9;
    other->EnablePlay = true;

    blink->Copy(*other);
    EXPECT_EQ(blink->_Material, other->_Material);
    EXPECT_EQ(blink->AniCur, other->AniCur);
    EXPECT_EQ(blink->DurationTime, 2);
    EXPECT_EQ(blink->AniValue, (engine::Vector2{4, 8}));
    // From here on the values are the ones blink already had. The fixture sets none of them, so
    // the 9s and the true flag of the other component must not show up.
    EXPECT_EQ(blink->WaveScale, 1.65f);
    EXPECT_EQ(blink->LineWidth, 0.6f);
    EXPECT_EQ(blink->PointY, 1.2f);
    EXPECT_FALSE(blink->EnablePlay);
}
