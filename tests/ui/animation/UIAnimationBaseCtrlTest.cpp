/*
 * Drives UIAnimationBaseCtrl through whole plays and compares the target's properties, the end
 * callback and the error log after exact numbers of frames. Tests put entries into m_AnimationData
 * and start them with DoSelfAnimation, or play a single one with DoAnimation, then step time with
 * RunFrames; sixteen frames make one second. The first play of a kind stores the target's earlier
 * state in m_SaveStartData, which ResetBySaveData puts back, while ResetByOriginData applies the
 * entries' own start values. Two opening tests check the unset markers and default field values
 * that this capture depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Material.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "ui/animation/ClassBaseUtils.h"
#include "ui/animation/UIAnimationBaseCtrl.h"

using engine::Color;
using engine::SceneObject;
using engine::SpriteImage;
using engine::UiGroup;
using engine::UiRect;
using engine::Vector2;
using engine::Vector3;

namespace {

// NaN differs even from itself, so a comparison with == cannot find it; the tests below ask
// HasValue instead.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Leaves delay, loop, offset and curve at their defaults, so an entry plays once along a straight
// line unless a test changes it. How much of the vectors counts depends on the type: sizes and
// anchored positions use x and y, a shader parameter x alone.
std::shared_ptr<AnimationData> Entry(AnimationType type, Vector3 start, Vector3 end, float duration) {
    auto data = std::make_shared<AnimationData>();
    data->m_AniType = type;
    data->m_Start = start;
    data->m_End = end;
    data->m_Duration = duration;
    return data;
}

// Colour and alpha entries take their values from the colour pair, so the vectors can stay zero.
std::shared_ptr<AnimationData> ColorEntry(AnimationType type, Color start, Color end, float duration) {
    auto data = Entry(type, {}, {}, duration);
    data->m_StartColor = start;
    data->m_EndColor = end;
    return data;
}

}  // namespace

// ---- Markers

TEST(ClassBaseUtilsTest, MarkersAreUnsetAndOnlyTheFirstComponentCounts) {
    EXPECT_FALSE(ClassBaseUtils::HasValue(ClassBaseUtils::NullInt));
    // The integer marker is the lowest int32, so that one number cannot be stored as a real value.
    // The next one up already counts as set.
    EXPECT_EQ(ClassBaseUtils::NullInt, std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(ClassBaseUtils::HasValue(ClassBaseUtils::NullFloat));
    EXPECT_FALSE(ClassBaseUtils::HasValue(ClassBaseUtils::NullVector2));
    EXPECT_FALSE(ClassBaseUtils::HasValue(ClassBaseUtils::NullVector3));
    EXPECT_FALSE(ClassBaseUtils::HasValue(ClassBaseUtils::NullColor));
    // The marker's alpha is an ordinary 1, so alpha cannot tell whether a colour is set; red does.
    EXPECT_EQ(ClassBaseUtils::NullColor.a, 1);

    EXPECT_TRUE(ClassBaseUtils::HasValue(0));
    EXPECT_TRUE(ClassBaseUtils::HasValue(std::numeric_limits<std::int32_t>::min() + 1));
    // Infinity of either sign is a value, while NaN means unset whatever its sign.
    EXPECT_TRUE(ClassBaseUtils::HasValue(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(ClassBaseUtils::HasValue(-std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(ClassBaseUtils::HasValue(-kNaN));
    // A NaN outside the first component goes unnoticed: {0, NaN, NaN} counts as set and {NaN, 1,
    // 2} does not. Code that marks a vector as unset must therefore put the marker in x, or in r
    // for a colour.
    EXPECT_TRUE(ClassBaseUtils::HasValue(Vector3{0, kNaN, kNaN}));
    EXPECT_FALSE(ClassBaseUtils::HasValue(Vector3{kNaN, 1, 2}));
    EXPECT_FALSE(ClassBaseUtils::HasValue(Vector2{kNaN, 1}));
    EXPECT_TRUE(ClassBaseUtils::HasValue(Color{0, kNaN, kNaN, kNaN}));
    EXPECT_FALSE(ClassBaseUtils::HasValue(Color{kNaN, 1, 1, 1}));
}

TEST(AnimationDataTest, NewEntryAndNewSaveRecord) {
    const AnimationData data;
    EXPECT_EQ(data.m_AniType, AnimationType::LocalPosition);
    // The default curve is a straight line, so progress equals the share of the pass that has gone
    // by. Mid-play values in the controller tests rest on this, for instance 8 * 0.5 = 4 after
    // half a pass.
    EXPECT_EQ(data.m_AniCurve.Evaluate(0), 0);
    EXPECT_EQ(data.m_AniCurve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(data.m_AniCurve.Evaluate(0.25f), 0.25f);
    EXPECT_EQ(data.m_StartColor, Color::White());
    EXPECT_EQ(data.m_EndColor, Color::White());
    EXPECT_EQ(data.m_Duration, 0);
    EXPECT_EQ(data.m_Delay, 0);
    EXPECT_TRUE(data.m_ShaderParam.empty());
    EXPECT_FALSE(data.m_Loop || data.m_IsOffsetValue || data.m_IsEndSetToStart);

    const AnimationSaveData save;
    // Each slot starts unset, which tells a property that was never captured from one whose
    // captured value happens to be zero. ResetBySaveData leaves an unset property alone.
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_LocalPos));
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_LocalRotate));
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_LocalScale));
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_Color));
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_WidthAndHeight));
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_WorldPos));
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_ShaderParam));
    EXPECT_FALSE(ClassBaseUtils::HasValue(save.m_AnchoredPos));
}

// ---- The controller

class UIAnimationBaseCtrlTest : public UiFixture {
  protected:
    // Target and controller sit on separate objects, so hiding or destroying the target leaves the
    // controller able to run. The controller refers to the target by handle, which turns empty
    // once the target is destroyed.
    UIAnimationBaseCtrlTest() {
        target = world.CreateObject("Target");
        ctrl = world.CreateObject("Ctrl")->AddComponent<UIAnimationBaseCtrl>();
        ctrl->m_AnimationObj = target->GetHandle();
    }
    // Counts the ends of the next play (the callback is one-shot).
    void CountEnds() {
        ctrl->m_OverCallBack = [this] { ++ends; };
    }
    Vector3 Position() const { return target->Transform().LocalPosition(); }
    // A UI image as the target.
    SpriteImage* ImageTarget(Color color = Color::White()) {
        // Replaces the plain object from the constructor, so the controller must be pointed at the
        // new one or a play would still change the old target.
        target = MakeUi("Image", {0, 0}, {100, 50});
        ctrl->m_AnimationObj = target->GetHandle();
        auto* image = target->AddComponent<SpriteImage>();
        image->SetColor(color);
        return image;
    }

    // A raw pointer, unlike the controller's handle: once the object is destroyed it must not be
    // used until a test assigns a new one.
    SceneObject* target = nullptr;
    UIAnimationBaseCtrl* ctrl = nullptr;
    // CountEnds does not set this back to zero. Tests with several plays either expect a running
    // total, such as 1, 2, 3, or clear it themselves.
    int ends = 0;
};

TEST_F(UIAnimationBaseCtrlTest, PositionTweenStepsAlongTheCurveAndEndsOnce) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {8, 0, 0}, 1)};
    CountEnds();
    ctrl->DoSelfAnimation();
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    // One frame is 1/16 s, which a float holds exactly, so eight frames are precisely 0.5 s and x
    // is 8 * 0.5 = 4. After fifteen frames it is 7.5, still short of the end.
    RunFrames(8);
    EXPECT_FLOAT_EQ(Position().x, 4);
    RunFrames(7);
    EXPECT_LT(Position().x, 8);
    EXPECT_EQ(ends, 0);
    RunFrames(1);  // pass time 1: the final value, and the end in the same frame
    EXPECT_EQ(Position(), Vector3(8, 0, 0));
    EXPECT_EQ(ends, 1);
    RunFrames(4);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ctrl->m_OverCallBack);
}

TEST_F(UIAnimationBaseCtrlTest, ShortOrZeroDurationPlaysOneShortPass) {
    // All three durations are shorter than a frame of 0.0625 s, so the first step already reaches
    // the end. The start value is still applied inside the call and the end is reported a frame
    // later, so the two never fall together.
    for (float duration : {0.0f, -1.0f, 0.01f}) {
        SCOPED_TRACE(duration);
        target->Transform().SetLocalPosition({});
        ends = 0;
        ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {1, 0, 0}, {3, 0, 0}, duration)};
        CountEnds();
        ctrl->DoSelfAnimation();
        EXPECT_EQ(Position(), Vector3(1, 0, 0));
        EXPECT_EQ(ends, 0);
        RunFrames(1);
        EXPECT_EQ(Position(), Vector3(3, 0, 0));
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(UIAnimationBaseCtrlTest, DelayAtTheThresholdIsNotWaited) {
    struct Case {
        float delay;
        bool startedInCall;
        int framesToStart;
    };
    // A delay of up to 0.0001 s is skipped, and the start value is in place when the call returns.
    // 0.0002 s is waited for and costs a whole frame; 0.25 s takes 0.25 * 16 = 4 frames.
    for (const Case& c : {Case{0.0001f, true, 0}, Case{0.0f, true, 0}, Case{-2.0f, true, 0},
                          Case{0.0002f, false, 1}, Case{0.25f, false, 4}}) {
        SCOPED_TRACE(c.delay);
        // This point lies off the tween's path, so it shows that the target stays untouched while
        // the delay runs.
        target->Transform().SetLocalPosition({9, 9, 9});
        auto entry = Entry(AnimationType::LocalPosition, {1, 0, 0}, {3, 0, 0}, 1);
        entry->m_Delay = c.delay;
        ctrl->m_AnimationData = {entry};
        ctrl->DoSelfAnimation();
        EXPECT_EQ(Position() == Vector3(1, 0, 0), c.startedInCall);
        if (c.framesToStart > 0) {
            RunFrames(c.framesToStart - 1);
            EXPECT_EQ(Position(), Vector3(9, 9, 9));
            RunFrames(1);
            EXPECT_EQ(Position(), Vector3(1, 0, 0));  // the start value; the first step follows
        }
        ctrl->StopAnimation();
    }
}

TEST_F(UIAnimationBaseCtrlTest, PauseStopsThePassButNotTheDelay) {
    auto entry = Entry(AnimationType::LocalPosition, {0, 0, 0}, {8, 0, 0}, 1);
    entry->m_Delay = 0.25f;
    ctrl->m_AnimationData = {entry};
    CountEnds();
    target->Transform().SetLocalPosition({-1, 0, 0});
    ctrl->DoSelfAnimation();
    ctrl->SetPause(true);
    RunFrames(4);  // the delay ran out while paused: the pass starts and stands
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    RunFrames(10);
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    ctrl->SetPause(false);
    // Only unpaused frames advance the pass: four here, then eleven and one below, sixteen in all
    // for one second. The ten paused frames before and the twenty after add nothing, so x is 8 *
    // 4/16 = 2.
    RunFrames(4);
    EXPECT_FLOAT_EQ(Position().x, 2);
    ctrl->SetPause(true);  // pause during a pass
    RunFrames(20);
    EXPECT_FLOAT_EQ(Position().x, 2);
    EXPECT_EQ(ends, 0);
    ctrl->SetPause(false);
    RunFrames(11);
    EXPECT_LT(Position().x, 8);
    RunFrames(1);
    EXPECT_EQ(Position(), Vector3(8, 0, 0));
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimationBaseCtrlTest, LoopingOffsetMovesOnFromWhereThePassEnded) {
    target->Transform().SetLocalPosition({10, 0, 0});
    auto entry = Entry(AnimationType::LocalPosition, {0, 0, 0}, {5, 0, 0}, 0.25f);
    entry->m_IsOffsetValue = true;
    entry->m_Loop = true;
    entry->m_Delay = 0.125f;  // waited once, never between passes
    ctrl->m_AnimationData = {entry};
    CountEnds();
    ctrl->DoSelfAnimation();
    // Two frames use up the delay, then each pass takes four. The offset is added to the position
    // where a pass begins, so pass one runs from 10 to 15 and pass two from 15 to 20.
    RunFrames(2);
    EXPECT_EQ(Position(), Vector3(10, 0, 0));
    RunFrames(4);
    EXPECT_EQ(Position(), Vector3(15, 0, 0));  // end of pass one, start of pass two
    RunFrames(2);
    EXPECT_FLOAT_EQ(Position().x, 17.5f);
    RunFrames(2);
    EXPECT_EQ(Position(), Vector3(20, 0, 0));
    // Forty frames are ten more passes and take x from 20 to 70. One more frame leaves the target
    // a quarter of the way into a pass, so any step after StopAnimation would show.
    RunFrames(40);
    EXPECT_EQ(ends, 0) << "a looping entry never lets the play end";
    RunFrames(1);
    const float midway = Position().x;
    ctrl->StopAnimation();
    RunFrames(10);
    EXPECT_EQ(Position().x, midway);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(ctrl->m_OverCallBack) << "stopping keeps the callback";
}

TEST_F(UIAnimationBaseCtrlTest, EndSetToStart) {
    for (bool offset : {false, true}) {
        SCOPED_TRACE(offset);
        target->Transform().SetLocalPosition({10, 0, 0});
        auto entry = Entry(AnimationType::LocalPosition, {1, 0, 0}, {5, 0, 0}, 0.25f);
        entry->m_IsOffsetValue = offset;
        entry->m_IsEndSetToStart = true;
        ctrl->m_AnimationData = {entry};
        ctrl->DoSelfAnimation();
        // With the offset the tween runs from 10 + 1 = 11 to 15, without it from 1 to 5. After
        // three of four frames x is 14 or 4, and the fourth puts the start value back instead of
        // showing the end.
        const Vector3 start = offset ? Vector3(11, 0, 0) : Vector3(1, 0, 0);
        RunFrames(3);
        EXPECT_GT(Position().x, start.x);
        RunFrames(1);
        EXPECT_EQ(Position(), start);
    }
}

// A looping offset entry that ends on its start does not move on: each pass goes 10 to 15
// and back to 10.
TEST_F(UIAnimationBaseCtrlTest, LoopingOffsetEndSetToStartStaysInPlace) {
    target->Transform().SetLocalPosition({10, 0, 0});
    auto entry = Entry(AnimationType::LocalPosition, {0, 0, 0}, {5, 0, 0}, 0.25f);
    entry->m_IsOffsetValue = true;
    entry->m_Loop = true;
    entry->m_IsEndSetToStart = true;
    ctrl->m_AnimationData = {entry};
    ctrl->DoSelfAnimation();
    for (int pass = 0; pass < 3; ++pass) {
        // Two frames are half a pass: 10 + 5 * 0.5 = 12.5. If the next pass took its base from the
        // end value, the second round would already read 17.5 here.
        RunFrames(2);
        EXPECT_FLOAT_EQ(Position().x, 12.5f);
        RunFrames(2);
        EXPECT_EQ(Position(), Vector3(10, 0, 0));
    }
}

TEST_F(UIAnimationBaseCtrlTest, CurveAboveOneOvershoots) {
    auto entry = Entry(AnimationType::LocalPosition, {0, 0, 0}, {4, 0, 0}, 1);
    // The middle key is 2 and progress is not clamped to 1, so at half time x is 4 * 2 = 8, twice
    // the end value. The last key brings it back to 4.
    entry->m_AniCurve = engine::Curve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    ctrl->m_AnimationData = {entry};
    ctrl->DoSelfAnimation();
    RunFrames(8);
    EXPECT_FLOAT_EQ(Position().x, 8);
    RunFrames(8);
    EXPECT_EQ(Position(), Vector3(4, 0, 0));
}

TEST_F(UIAnimationBaseCtrlTest, LocalScaleIsNotSetAtPreparation) {
    target->Transform().SetLocalScale({3, 3, 3});
    ctrl->m_AnimationData = {Entry(AnimationType::LocalScale, {1, 1, 1}, {2, 2, 2}, 1)};
    ctrl->DoSelfAnimation();
    // A position entry shows its start value as soon as the call returns, but the scale keeps its
    // old 3 until the first step. After eight frames it is 1 + 1 * 0.5 = 1.5, so the old scale
    // plays no part in the tween.
    EXPECT_EQ(target->Transform().LocalScale(), Vector3(3, 3, 3));
    RunFrames(8);
    EXPECT_FLOAT_EQ(target->Transform().LocalScale().x, 1.5f);
}

// Rotations interpolate the Euler angles themselves (0 to 270 passes 135, not the short way
// round), and the capture reads the angles back in 0..360.
TEST_F(UIAnimationBaseCtrlTest, RotationInterpolatesEulerAngles) {
    target->Transform().SetLocalEulerAngles({0, 0, -30});
    ctrl->m_AnimationData = {Entry(AnimationType::LocalRotation, {0, 0, 0}, {0, 0, 270}, 1)};
    ctrl->DoSelfAnimation();
    // The angle set as -30 is captured as -30 + 360 = 330. The tolerance allows for rounding when
    // angles are read back.
    EXPECT_NEAR(ctrl->m_SaveStartData->m_LocalRotate.z, 330, 1e-3);
    RunFrames(8);
    EXPECT_NEAR(target->Transform().LocalEulerAngles().z, 135, 1e-3);
    RunFrames(8);
    EXPECT_NEAR(target->Transform().LocalEulerAngles().z, 270, 1e-3);
}

// The offset flag applies to the transform kinds and the anchored position only.
TEST_F(UIAnimationBaseCtrlTest, OffsetIsIgnoredBySizeColourAndShaderEntries) {
    SpriteImage* image = ImageTarget(Color{0, 0, 1, 1});
    auto size = Entry(AnimationType::WidthAndHeight, {10, 10, 0}, {20, 20, 0}, 0.25f);
    auto colour = ColorEntry(AnimationType::Color, Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, 0.25f);
    auto shader = Entry(AnimationType::ShaderAniParam, {1, 0, 0}, {2, 0, 0}, 0.25f);
    shader->m_ShaderParam = "_Glow";
    for (auto* entry : {&size, &colour, &shader}) (*entry)->m_IsOffsetValue = true;
    ctrl->m_AnimationData = {size, colour, shader};
    ctrl->DoSelfAnimation();
    RunFrames(4);
    // The image starts at 100 by 50, so an added offset would end at 120 by 70. The end values are
    // reached exactly as the entries give them.
    EXPECT_EQ(UiRect::Of(*target)->SizeDelta(), (Vector2{20, 20}));
    EXPECT_EQ(image->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 2);
}

// Every kind's start value, reached from a property that differs from it.
TEST_F(UIAnimationBaseCtrlTest, ResetsPutBackStartValuesOrTheStateBeforeTheFirstPlay) {
    SpriteImage* image = ImageTarget(Color{0.5f, 0.5f, 0.5f, 1});
    auto* rect = UiRect::Of(*target);
    engine::Transform& transform = target->Transform();
    transform.SetLocalEulerAngles({0, 0, 30});
    transform.SetLocalScale({2, 2, 2});
    rect->SetAnchoredPosition({7, 8});
    image->EditableMaterial()->SetFloat("_Glow", 0.25f);
    auto shader = Entry(AnimationType::ShaderAniParam, {1, 0, 0}, {3, 0, 0}, 0.5f);
    shader->m_ShaderParam = "_Glow";
    ctrl->m_AnimationData = {
        Entry(AnimationType::LocalRotation, {0, 0, 90}, {0, 0, 180}, 0.5f),
        Entry(AnimationType::LocalScale, {1, 1, 1}, {4, 4, 4}, 0.5f),
        ColorEntry(AnimationType::Color, Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, 0.5f),
        Entry(AnimationType::WidthAndHeight, {10, 20, 0}, {30, 40, 0}, 0.5f),
        Entry(AnimationType::AnchoredPosition, {1, 2, 0}, {3, 4, 0}, 0.5f),
        shader,
    };
    ctrl->DoSelfAnimation();
    // The six entries run side by side, so eight frames, or 0.5 s, finish them all together.
    RunFrames(8);
    EXPECT_FLOAT_EQ(transform.LocalEulerAngles().z, 180);
    EXPECT_EQ(transform.LocalScale(), Vector3(4, 4, 4));
    EXPECT_EQ(image->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{30, 40}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{3, 4}));
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 3);

    // A second play captures nothing new.
    ctrl->DoSelfAnimation();
    // The properties held the first play's end values when this play began; a fresh capture would
    // make the reset below give an angle of 180 instead of 30. Half a pass moves them to values in
    // between, so the reset has something to change.
    RunFrames(4);
    ctrl->ResetBySaveData();
    EXPECT_NEAR(transform.LocalEulerAngles().z, 30, 1e-3);
    EXPECT_EQ(transform.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{100, 50}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{7, 8}));
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 0.25f);

    // This reads the entries, not the saved record, so the angle goes to the entry's start of 90
    // and not to 30. No frame runs between a reset and its checks, so they see just what the reset
    // wrote.
    ctrl->ResetByOriginData();
    EXPECT_NEAR(transform.LocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(transform.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{10, 20}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{1, 2}));
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 1);
}

TEST_F(UIAnimationBaseCtrlTest, PositionResetsAndSeparateSaveSlots) {
    target->Transform().SetLocalPosition({1, 2, 3});
    auto offset = Entry(AnimationType::WorldPosition, {0, 0, 0}, {0, 10, 0}, 0.25f);
    offset->m_IsOffsetValue = true;
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {5, 0, 0}, {6, 0, 0}, 0.25f)};
    ctrl->DoSelfAnimation();
    RunFrames(4);
    ctrl->m_AnimationData = {offset};
    ctrl->DoSelfAnimation();
    RunFrames(4);
    EXPECT_EQ(Position(), Vector3(6, 10, 0));
    // Each slot is filled when its own kind is first played. The local slot keeps 1, 2, 3 from
    // before the first play, and the world slot gets 6, 0, 0, where that play ended.
    ASSERT_TRUE(ctrl->m_SaveStartData);
    EXPECT_EQ(ctrl->m_SaveStartData->m_LocalPos, Vector3(1, 2, 3));
    EXPECT_EQ(ctrl->m_SaveStartData->m_WorldPos, Vector3(6, 0, 0));
    EXPECT_FALSE(ClassBaseUtils::HasValue(ctrl->m_SaveStartData->m_AnchoredPos));
    EXPECT_FALSE(ClassBaseUtils::HasValue(ctrl->m_SaveStartData->m_LocalScale));

    // A field never captured is left alone; offset entries reset to their absolute start.
    ctrl->ResetByOriginData();
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    ctrl->m_AnimationData.push_back(Entry(AnimationType::LocalScale, {5, 5, 5}, {5, 5, 5}, 1));
    target->Transform().SetLocalScale({3, 3, 3});
    // The reset follows the entries now in the list, so the world position goes back to 6, 0, 0
    // although the local slot still holds 1, 2, 3. The scale entry was added after the last play,
    // so its slot is unset and the scale stays 3.
    ctrl->ResetBySaveData();
    EXPECT_EQ(Position(), Vector3(6, 0, 0));
    EXPECT_EQ(target->Transform().LocalScale(), Vector3(3, 3, 3));
}

TEST_F(UIAnimationBaseCtrlTest, WorldPositionWorksInWorldSpaceUnderAMovedParent) {
    SceneObject* parent = world.CreateObject("Parent");
    // The shift of 100 keeps world and local values apart: a start of 110 written as a local
    // position would put the target at 210 in the world.
    parent->Transform().SetPosition({100, 0, 0});
    target->Transform().SetParent(&parent->Transform());
    struct Case {
        const char* what;
        bool offset;
        Vector3 start, end;
        Vector3 atStart, halfway, atEnd;  // world positions
    } cases[] = {
        {"absolute", false, {110, 0, 0}, {130, 0, 0}, {110, 0, 0}, {120, 0, 0}, {130, 0, 0}},
        {"offset from the world position", true, {0, 0, 0}, {0, 8, 0}, {101, 2, 3}, {101, 6, 3}, {101, 10, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A slot that is already filled is not captured again, so the record is dropped to make
        // each case capture for itself.
        ctrl->m_SaveStartData.reset();
        target->Transform().SetLocalPosition({1, 2, 3});  // world (101, 2, 3)
        auto entry = Entry(AnimationType::WorldPosition, c.start, c.end, 0.25f);
        entry->m_IsOffsetValue = c.offset;
        ctrl->m_AnimationData = {entry};
        ctrl->DoSelfAnimation();
        EXPECT_EQ(target->Transform().Position(), c.atStart);
        RunFrames(2);
        EXPECT_EQ(target->Transform().Position(), c.halfway);
        RunFrames(2);
        EXPECT_EQ(target->Transform().Position(), c.atEnd);
        EXPECT_EQ(ctrl->m_SaveStartData->m_WorldPos, Vector3(101, 2, 3));

        ctrl->ResetByOriginData();
        // In the offset case this is the world origin, because the reset applies the start as
        // written and does not add it to 101, 2, 3.
        EXPECT_EQ(target->Transform().Position(), c.start);
        ctrl->ResetBySaveData();
        EXPECT_EQ(target->Transform().Position(), Vector3(101, 2, 3));
    }
}

TEST_F(UIAnimationBaseCtrlTest, ResetBySaveDataBeforeAnyPlayDoesNothing) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {5, 0, 0}, {6, 0, 0}, 1)};
    target->Transform().SetLocalPosition({1, 0, 0});
    // No play has made a record yet. The reset neither creates one nor falls back on the entry's
    // start of 5.
    ctrl->ResetBySaveData();
    EXPECT_FALSE(ctrl->m_SaveStartData);
    EXPECT_EQ(Position(), Vector3(1, 0, 0));
}

TEST_F(UIAnimationBaseCtrlTest, AnchoredAndLocalPositionKeepTheirOwnCaptures) {
    ImageTarget();
    auto* rect = UiRect::Of(*target);
    rect->SetAnchoredPosition({7, 8});
    ctrl->m_AnimationData = {Entry(AnimationType::AnchoredPosition, {0, 0, 0}, {10, 10, 0}, 0.25f)};
    ctrl->DoSelfAnimation();
    RunFrames(4);
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {-5, 0, 0}, 0.25f)};
    ctrl->DoSelfAnimation();
    RunFrames(4);
    const AnimationSaveData& save = *ctrl->m_SaveStartData;
    EXPECT_EQ(save.m_AnchoredPos, (Vector2{7, 8}));
    // Captured when the local play began, at the place where the anchored play had left the
    // target. With one slot for both kinds the earlier 7, 8 would stand here, and the reset below
    // would go there.
    EXPECT_EQ(save.m_LocalPos, Vector3(10, 10, 0));
    ctrl->ResetBySaveData();
    EXPECT_EQ(Position(), Vector3(10, 10, 0)) << "the local slot holds the local capture";
}

TEST_F(UIAnimationBaseCtrlTest, EndCallbackFiresOnceAndOneSetInsideItIsDropped) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {1, 0, 0}, 0.125f)};
    int late = 0;
    ctrl->m_OverCallBack = [&] {
        ++ends;
        // The controller empties m_OverCallBack after the callback has run, so this assignment is
        // lost and late stays 0 through the second play. A callback for a following play has to be
        // set after the end.
        ctrl->m_OverCallBack = [&] { ++late; };
    };
    ctrl->DoSelfAnimation();
    RunFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ctrl->m_OverCallBack);
    ctrl->DoSelfAnimation();
    RunFrames(10);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimationBaseCtrlTest, EmptyListAndMissingEntriesEndAtOnce) {
    CountEnds();
    ctrl->m_PlayEndInactive = true;
    // With nothing to play, the end comes inside the call, callback and hiding included. The saved
    // record is created even without entries.
    ctrl->DoSelfAnimation();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_TRUE(ctrl->m_SaveStartData);

    // A null entry counts as finished; a single entry that is null too.
    ctrl->m_AnimationData = {nullptr, nullptr};
    CountEnds();
    // Two null entries make one end between them, not one each, so the total goes from 1 to 2.
    ctrl->DoSelfAnimation();
    EXPECT_TRUE(target->ActiveSelf() == false);
    EXPECT_EQ(ends, 2);
    CountEnds();
    ctrl->DoAnimation(nullptr);
    EXPECT_EQ(ends, 3);
    RunFrames(3);
    EXPECT_EQ(ends, 3);
}

// The end actions run once per play: a callback that shows the target again keeps it shown
// although the list routine checks the count again a frame later.
TEST_F(UIAnimationBaseCtrlTest, EndActionsRunOncePerPlay) {
    ctrl->m_PlayEndInactive = true;
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {1, 0, 0}, 0.125f)};
    ctrl->m_OverCallBack = [&] {
        ++ends;
        // The target is hidden before the callback runs; in the opposite order the hiding would
        // undo this call.
        target->SetActive(true);
    };
    ctrl->DoSelfAnimation();
    RunFrames(2);
    EXPECT_EQ(ends, 1);
    RunFrames(3);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(UIAnimationBaseCtrlTest, InactiveDestroyDestroysAHiddenTarget) {
    ctrl->m_PlayEndInactive = true;
    ctrl->m_InactiveDestory = true;
    CountEnds();
    ctrl->DoSelfAnimation();
    EXPECT_EQ(ends, 1);
    // The end is reported inside the call, but the handle is checked a frame later, when the
    // destruction has taken effect.
    RunFrames(1);
    EXPECT_FALSE(ctrl->m_AnimationObj);

    // Without hiding, an active target stays.
    target = world.CreateObject("Other");
    ctrl->m_AnimationObj = target->GetHandle();
    ctrl->m_PlayEndInactive = false;
    // m_InactiveDestory is still set, so the target survives only because it is active when the
    // play ends.
    ctrl->DoSelfAnimation();
    RunFrames(1);
    EXPECT_TRUE(ctrl->m_AnimationObj);
}

TEST_F(UIAnimationBaseCtrlTest, UnsetTargetLogsAndEndsWithTheCallback) {
    ctrl->m_AnimationObj = nullptr;
    // Brings the reset before a play into this case as well: it must not add a second error to the
    // one logged for the play.
    ctrl->m_ResetStartWhenPlay = true;
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {1, 0, 0}, 1)};
    CountEnds();
    ctrl->DoSelfAnimation();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    EXPECT_TRUE(log.Contains("m_AnimationObj"));
    CountEnds();
    ctrl->DoAnimation(Entry(AnimationType::LocalScale, {}, {}, 1));
    EXPECT_EQ(ends, 2);
    // Each reset logs one error of its own, which with one from each play makes 1 + 1 + 2 = 4.
    ctrl->ResetByOriginData();
    ctrl->ResetBySaveData();
    EXPECT_EQ(log.Count(engine::LogKind::Error), 4u);
}

TEST_F(UIAnimationBaseCtrlTest, TargetDestroyedDuringAPassEndsTheEntry) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {1, 0, 0}, 1)};
    CountEnds();
    ctrl->DoSelfAnimation();
    RunFrames(2);
    // Only two of the sixteen frames have run. An entry counts as finished once its target is
    // gone, so whoever waits for the callback still gets it.
    world.Destroy(target);
    RunFrames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimationBaseCtrlTest, AlphaOnAGraphicKeepsItsHueAndRewritesTheEntry) {
    SpriteImage* image = ImageTarget(Color{1, 0, 0, 1});
    auto entry = ColorEntry(AnimationType::Alpha, Color{1, 1, 1, 0}, Color{1, 1, 1, 1}, 1);
    ctrl->m_AnimationData = {entry};
    ctrl->DoSelfAnimation();
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0}));
    // The entry's white is replaced by the image's red in both colours, and only the alphas 0 and
    // 1 are kept. The entry object itself is changed, so anything else holding it sees the new
    // colours.
    EXPECT_EQ(entry->m_StartColor, (Color{1, 0, 0, 0}));
    EXPECT_EQ(entry->m_EndColor, (Color{1, 0, 0, 1}));
    RunFrames(8);
    EXPECT_EQ(image->GetColor().r, 1);
    EXPECT_EQ(image->GetColor().g, 0);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    RunFrames(8);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));

    // This blue appears in no entry colour, so the checks below show that a reset takes the hue
    // from the image and only the alpha from stored data.
    image->SetColor({0, 0, 1, 0.75f});
    ctrl->ResetByOriginData();
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 0}));
    ctrl->ResetBySaveData();
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 1})) << "the captured alpha, the current hue";
}

TEST_F(UIAnimationBaseCtrlTest, AlphaOnACanvasGroup) {
    auto* group = target->AddComponent<UiGroup>();
    group->SetAlpha(0.75f);
    ctrl->m_AnimationData = {ColorEntry(AnimationType::Alpha, Color{1, 1, 1, 0}, Color{1, 1, 1, 1}, 1)};
    ctrl->DoSelfAnimation();
    EXPECT_EQ(group->Alpha(), 0);
    RunFrames(4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    RunFrames(12);
    EXPECT_EQ(group->Alpha(), 1);
    // A group has an alpha but no colour, so the record holds white with the alpha that was found,
    // 0.75.
    EXPECT_EQ(ctrl->m_SaveStartData->m_Color, (Color{1, 1, 1, 0.75f}));
    ctrl->ResetBySaveData();
    EXPECT_EQ(group->Alpha(), 0.75f);
    ctrl->ResetByOriginData();
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(UIAnimationBaseCtrlTest, EntriesWithoutTheirComponentEndAtOnce) {
    // A plain object: no graphic, no group, no UI rectangle.
    for (AnimationType type :
         {AnimationType::Alpha, AnimationType::Color, AnimationType::WidthAndHeight,
          AnimationType::AnchoredPosition, AnimationType::ShaderAniParam, static_cast<AnimationType>(42)}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto entry = Entry(type, {1, 1, 1}, {2, 2, 2}, 1);
        // A looping entry would otherwise keep the play from ending, so an end inside the call
        // shows that the missing component is noticed before a pass begins.
        entry->m_Loop = true;
        entry->m_ShaderParam = "_Glow";
        ctrl->m_AnimationData = {entry};
        ends = 0;
        CountEnds();
        ctrl->DoSelfAnimation();
        EXPECT_EQ(ends, 1);
        // Resets must pass over such entries quietly too; the error log is expected to be empty at
        // the end.
        ctrl->ResetByOriginData();
        ctrl->ResetBySaveData();
    }
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}

TEST_F(UIAnimationBaseCtrlTest, ShaderParameterChangesOnlyTheTweenedGraphic) {
    SpriteImage* image = ImageTarget();
    SpriteImage* other = MakeUi("Other", {0, 0}, {10, 10})->AddComponent<SpriteImage>();
    // Three graphics show who is affected: the tweened one, one on the default material and one
    // drawing with this shared copy, whose _Glow of 0.5 must survive.
    auto shared = std::make_shared<engine::Material>(*engine::Material::DefaultUi());
    shared->SetFloat("_Glow", 0.5f);
    SpriteImage* sharing = MakeUi("Sharing", {0, 0}, {10, 10})->AddComponent<SpriteImage>();
    sharing->SetMaterial(shared);

    auto entry = Entry(AnimationType::ShaderAniParam, {1, 0, 0}, {3, 0, 0}, 1);
    entry->m_ShaderParam = "_Glow";
    ctrl->m_AnimationData = {entry};
    ctrl->DoSelfAnimation();
    RunFrames(8);
    // The image gets a material of its own before the parameter is written. Halfway from 1 to 3 is
    // 2, while the default keeps 0, which is also the value captured before the play.
    ASSERT_TRUE(image->OwnMaterial());
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Glow"), 2);
    EXPECT_FALSE(other->OwnMaterial());
    EXPECT_EQ(engine::Material::DefaultUi()->GetFloat("_Glow"), 0);
    EXPECT_EQ(ctrl->m_SaveStartData->m_ShaderParam, 0);

    // A graphic drawing with a shared material gets a copy of it.
    image->SetMaterial(shared);
    // The shader slot is already filled, so this play captures nothing and the last reset goes
    // back to 0, not to the shared material's 0.5.
    ctrl->DoSelfAnimation();
    RunFrames(16);
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 3);
    EXPECT_NE(image->GetMaterial(), shared);
    EXPECT_EQ(shared->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(sharing->GetMaterial(), shared);

    // The resets do the same on a graphic without a material of its own.
    image->SetMaterial(nullptr);
    ctrl->ResetByOriginData();
    ASSERT_TRUE(image->OwnMaterial());
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 1);
    image->SetMaterial(nullptr);
    ctrl->ResetBySaveData();
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 0);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u) << "nothing wrote to the read-only default";
}

TEST_F(UIAnimationBaseCtrlTest, IgnoreTimeScaleRunsOnUnscaledTime) {
    for (bool ignore : {true, false}) {
        SCOPED_TRACE(ignore);
        target->Transform().SetLocalPosition({});
        world.SetTimeScale(0);
        auto entry = Entry(AnimationType::LocalPosition, {0, 0, 0}, {8, 0, 0}, 1);
        entry->m_Delay = 0.25f;
        ctrl->m_AnimationData = {entry};
        ctrl->m_IgnoreTimeScale = ignore;
        ends = 0;
        CountEnds();
        ctrl->DoSelfAnimation();
        // At time scale 0 only unscaled time passes: four frames of delay and eight of the pass
        // bring x to 4. On scaled time nothing has moved.
        RunFrames(4 + 8);
        EXPECT_EQ(Position().x, ignore ? 4.0f : 0.0f);
        world.SetTimeScale(2);
        // On unscaled time eight frames are left. On scaled time a frame now counts 0.125 s, so
        // delay and pass together take 1.25 / 0.125 = 10 frames. Seven are too few for either
        // mode, and ten are enough for both.
        RunFrames(7);
        EXPECT_EQ(ends, 0);
        RunFrames(3);
        EXPECT_EQ(ends, 1) << "unscaled 0.5 s or scaled 1 s";
        world.SetTimeScale(1);
    }
}

TEST_F(UIAnimationBaseCtrlTest, DoAnimationPlaysOneEntryOutsideTheList) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalScale, {5, 5, 5}, {6, 6, 6}, 1)};
    ctrl->m_ResetStartWhenPlay = true;  // only the whole-list play resets
    target->SetActive(false);
    CountEnds();
    ctrl->DoAnimation(Entry(AnimationType::LocalPosition, {0, 0, 0}, {2, 0, 0}, 0.25f));
    // The call itself activates the hidden target. The scale is still 1 and not the listed 5,
    // since a single play neither plays nor resets the list.
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(target->Transform().LocalScale(), Vector3(1, 1, 1));
    RunFrames(4);
    EXPECT_EQ(Position(), Vector3(2, 0, 0));
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimationBaseCtrlTest, NewPlayAbandonsTheRunningOne) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {8, 0, 0}, 1)};
    ctrl->m_PlayEndInactive = true;
    ctrl->DoSelfAnimation();
    RunFrames(8);
    CountEnds();
    ctrl->DoAnimation(Entry(AnimationType::LocalScale, {1, 1, 1}, {2, 2, 2}, 2));
    // The first play had eight frames left, so if it were still running it would end within these
    // sixteen, fire the new callback early and hide the target. x staying at 4 shows that it was
    // dropped halfway.
    RunFrames(16);
    EXPECT_FLOAT_EQ(Position().x, 4);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(target->ActiveSelf());
    RunFrames(16);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimationBaseCtrlTest, EnableAndDisable) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {1, 0, 0}, {9, 0, 0}, 1)};
    ctrl->m_PlayOnEnable = true;
    ctrl->m_ResetStartWhenDisable = false;
    // The component has to be off first, so that switching it on is a change that starts the play.
    // Four frames later x is 1 + 8 * 4/16 = 3.
    ctrl->SetEnabled(false);
    ctrl->SetEnabled(true);
    RunFrames(4);
    EXPECT_FLOAT_EQ(Position().x, 3);
    ctrl->m_PlayOnEnable = false;
    ctrl->SetEnabled(false);  // stops playing although routines outlive a disabled component
    RunFrames(4);
    EXPECT_FLOAT_EQ(Position().x, 3);
    ctrl->m_ResetStartWhenDisable = true;
    // m_PlayOnEnable is off now, so enabling plays nothing. It is the disable that follows which
    // moves the target from 3 to the entry's start of 1.
    ctrl->SetEnabled(true);
    ctrl->SetEnabled(false);
    EXPECT_EQ(Position(), Vector3(1, 0, 0));

    // With the target gone there is nothing to reset, and nothing to complain about.
    ctrl->SetEnabled(true);
    world.Destroy(target);
    RunFrames(1);
    // ResetByOriginData logs an error when called directly with an unset target, but the reset on
    // disable must stay quiet when the target has been destroyed.
    ctrl->SetEnabled(false);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}

// A controller on its own inactive target with play-on-enable: activating the target plays
// once, not once for the enable and again for the call.
TEST_F(UIAnimationBaseCtrlTest, PlayOnEnableOnAnInactiveTargetPlaysOnce) {
    SceneObject* self = world.CreateObject("Self");
    self->Transform().SetLocalPosition({10, 0, 0});
    auto* own = self->AddComponent<UIAnimationBaseCtrl>();
    own->m_AnimationObj = self->GetHandle();
    auto entry = Entry(AnimationType::LocalPosition, {1, 0, 0}, {5, 0, 0}, 0.25f);
    entry->m_IsOffsetValue = true;
    own->m_AnimationData = {entry};
    own->m_PlayEndInactive = true;
    self->SetActive(false);
    // Switched on only while the object is inactive, so the activation inside DoSelfAnimation is
    // the one event that could start a play by itself.
    own->m_PlayOnEnable = true;
    own->m_OverCallBack = [&] { ++ends; };
    own->DoSelfAnimation();
    // A single play starts at 10 + 1 = 11. A second one would take its offset from there and start
    // at 12, which is how a double start would show.
    EXPECT_EQ(self->Transform().LocalPosition(), Vector3(11, 0, 0));
    RunFrames(4);
    EXPECT_EQ(self->Transform().LocalPosition(), Vector3(15, 0, 0));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(self->ActiveSelf());
    RunFrames(2);
    EXPECT_EQ(ends, 1);
}

// A callback that starts the next play: the new play runs whole and is not ended by the
// list routine of the finished one.
TEST_F(UIAnimationBaseCtrlTest, CallbackMayStartTheNextPlay) {
    ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {1, 0, 0}, 0),
                             Entry(AnimationType::LocalScale, {1, 1, 1}, {2, 2, 2}, 0)};
    int second = 0;
    ctrl->m_OverCallBack = [&] {
        ++ends;
        ctrl->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {4, 0, 0}, 0.5f)};
        ctrl->DoSelfAnimation();
    };
    ctrl->DoSelfAnimation();
    // Both entries have zero duration and end in this one frame. The callback then starts the next
    // play, which applies its start value at once.
    RunFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    // Set only now because the controller empties the callback after running it. The new play
    // lasts 0.5 * 16 = 8 frames, so it stays silent for seven and ends on the eighth.
    ctrl->m_OverCallBack = [&] { ++second; };
    RunFrames(7);
    EXPECT_EQ(second, 0);
    RunFrames(1);
    EXPECT_EQ(Position(), Vector3(4, 0, 0));
    EXPECT_EQ(second, 1);
}

TEST_F(UIAnimationBaseCtrlTest, CloneCopiesEntriesAndPointsAtItsOwnTarget) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* child = world.CreateObject("Child", root);
    auto* original = root->AddComponent<UIAnimationBaseCtrl>();
    original->m_AnimationObj = child->GetHandle();
    original->m_AnimationData = {Entry(AnimationType::LocalPosition, {0, 0, 0}, {1, 0, 0}, 1), nullptr};
    original->m_IgnoreTimeScale = true;
    // Playing first gives the original a saved record, so the last check shows that the record is
    // left out of the clone and not merely absent from both.
    original->DoSelfAnimation();

    SceneObject* copy = world.Instantiate(*root);
    auto* cloned = copy->GetComponent<UIAnimationBaseCtrl>();
    ASSERT_NE(cloned, nullptr);
    // The clone's handle must lead to the child inside the copy, or the clone would animate the
    // original's child.
    EXPECT_TRUE(cloned->m_AnimationObj.Is(copy->Find("Child")));
    ASSERT_EQ(cloned->m_AnimationData.size(), 2u);
    // Entries have to be separate objects because playing an alpha entry rewrites its colours; a
    // shared entry would carry that change into the other controller. The null entry keeps its
    // place in the copied list.
    EXPECT_NE(cloned->m_AnimationData[0], original->m_AnimationData[0]);
    EXPECT_EQ(cloned->m_AnimationData[0]->m_End, Vector3(1, 0, 0));
    EXPECT_FALSE(cloned->m_AnimationData[1]);
    EXPECT_TRUE(cloned->m_IgnoreTimeScale);
    EXPECT_FALSE(cloned->m_SaveStartData);
}
