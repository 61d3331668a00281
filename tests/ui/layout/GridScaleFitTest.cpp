/*
 * Checks that an element is scaled by the width of another one divided by a reference width, anew
 * on each frame. The fixture pairs a 540 wide target with a reference width of 1080, which gives
 * 0.5. Besides the scale itself, the tests cover the inputs that leave it alone and taps on a
 * button below the scaled element.
 */
#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiRect.h"
#include "ui/layout/GridScaleFit.h"

using engine::SceneObject;
using engine::UiRect;
using engine::Vector3;

class GridScaleFitTest : public UiFixture {
  protected:
    GridScaleFitTest() {
        target = MakeUi("Target", {0, 300}, {540, 20});
        fitObject = MakeUi("Fitted", {0, 0}, {200, 200});
        fit = fitObject->AddComponent<GridScaleFit>();
        fit->TargetRect = engine::MakeHandle(UiRect::Of(*target));
        fit->OriginalWidth = 1080;
    }
    Vector3 Scale() const { return fitObject->Transform().LocalScale(); }

    SceneObject* target;
    SceneObject* fitObject;
    GridScaleFit* fit;
};

TEST_F(GridScaleFitTest, FollowsTheTargetWidthEveryFrameWithAZeroDepthScale) {
    RunFrames(1);
    EXPECT_EQ(Scale(), (Vector3{0.5f, 0.5f, 0}));
    UiRect::Of(*target)->SetSizeDelta({1620, 20});
    RunFrames(1);
    EXPECT_EQ(Scale(), (Vector3{1.5f, 1.5f, 0}));

    fit->OriginalWidth = 0;  // no reference width: the scale stays as it is
    // The target is narrowed to 540, so an update that still happened would show as a scale other
    // than 1.5.
    UiRect::Of(*target)->SetSizeDelta({540, 20});
    RunFrames(1);
    EXPECT_EQ(Scale(), (Vector3{1.5f, 1.5f, 0}));
    // The reference width is valid again before the handle is emptied, so the missing target alone
    // must hold the scale.
    fit->OriginalWidth = 1080;
    fit->TargetRect.Reset();
    RunFrames(1);
    EXPECT_EQ(Scale(), (Vector3{1.5f, 1.5f, 0}));
}

TEST_F(GridScaleFitTest, AButtonUnderTheScaledElementStillTakesTaps) {
    SceneObject* buttonObject = MakeUi("Button", {100, 0}, {100, 100}, fitObject);
    buttonObject->AddComponent<engine::SpriteImage>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The scale is applied during a frame, so one has to run before the taps. Its zero depth
    // leaves the full 3D transform without an inverse, yet the hit test must still work.
    RunFrames(1);
    ASSERT_EQ(Scale(), (Vector3{0.5f, 0.5f, 0}));
    input.Tap(Screen({50, 0}));  // the button's centre at half scale
    EXPECT_EQ(clicks, 1);
    // Unscaled, the button spans 50 to 150 across; at half scale it spans 25 to 75. So 50 hits and
    // 90 misses.
    input.Tap(Screen({90, 0}));  // inside the unscaled button, outside the scaled one
    EXPECT_EQ(clicks, 1);
}
