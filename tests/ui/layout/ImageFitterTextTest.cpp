/*
 * Checks that a background image is resized to fit a text label, with a margin of 16 across and 4
 * down. The fixture makes the label a child of the image and links both to the fitter through
 * handles. Tests call Init or Refresh directly, or run frames so that the fitter initialises
 * itself and then follows the text. The fitter's public fields, such as textScale and
 * lastTextSize, are used to set up and inspect its state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/UiFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/layout/ImageFitterText.h"

using engine::LogKind;
using engine::SceneObject;
using engine::TextLabel;
using engine::UiRect;
using engine::Vector2;

class ImageFitterTextTest : public UiFixture {
  protected:
    ImageFitterTextTest() {
        imageObject = MakeUi("Background", {0, 0}, {300, 10});
        SceneObject* labelObject = MakeUi("Label", {0, 0}, {400, 100}, imageObject);
        label = labelObject->AddComponent<TextLabel>();
        label->SetFontSize(40);  // half the size per unit: 10 units are 200 x 40
        label->SetWrapLines(false);
        label->SetText("0123456789");
        fitter = imageObject->AddComponent<ImageFitterText>();
        fitter->imageRectTrans = engine::MakeHandle(UiRect::Of(*imageObject));
        fitter->targetText = engine::MakeHandle(label);
    }
    Vector2 ImageSize() const { return UiRect::Of(*imageObject)->SizeDelta(); }

    SceneObject* imageObject;
    TextLabel* label;
    ImageFitterText* fitter;
};

TEST_F(ImageFitterTextTest, SizesTheImageToTheTextPlusTheMarginOnItsFirstFrame) {
    struct Case {
        const char* what;
        bool widthFitter;
        Vector2 size;
    } cases[] = {
        {"height only", false, {300, 44}},
        {"width too", true, {216, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiRect::Of(*imageObject)->SetSizeDelta({300, 10});
        fitter->widthFitter = c.widthFitter;
        fitter->Init();
        EXPECT_EQ(ImageSize(), c.size);
        // The remembered size is that of the text alone, without the margin.
        EXPECT_EQ(fitter->lastTextSize, (Vector2{200, 40}));
    }
}

TEST_F(ImageFitterTextTest, FollowsTheTextScaledAsAtInitialisation) {
    // The scale has to be set before the first frame, because it is read at initialisation: 200 x
    // 0.5 + 16 = 116 and 40 x 0.5 + 4 = 24.
    label->Owner().Transform().SetLocalScale({0.5f, 0.5f, 1});
    fitter->widthFitter = true;
    RunFrames(1);
    EXPECT_EQ(ImageSize(), (Vector2{116, 24}));

    label->SetText("01234");  // 5 units: 100 x 40, scaled 50 x 20
    RunFrames(1);
    EXPECT_EQ(ImageSize(), (Vector2{66, 24}));

    // A scale change after initialisation is not taken; without useTextScale the raw size is.
    label->Owner().Transform().SetLocalScale({1, 1, 1});
    RunFrames(1);
    EXPECT_EQ(ImageSize(), (Vector2{66, 24}));
    fitter->useTextScale = false;
    RunFrames(1);
    EXPECT_EQ(ImageSize(), (Vector2{116, 44}));
}

TEST_F(ImageFitterTextTest, RefreshesOnlyWhenTheSizeMovesPastTheThreshold) {
    // This frame does the initialisation, so that it can't happen inside the loop and resize the
    // image there.
    RunFrames(1);
    struct Case {
        const char* what;
        float yScale;  // of the text size, applied through textScale
        bool refreshed;
    } cases[] = {
        // 40 x 2^-23 is about 4.8e-6: squared about 2.3e-11, under 1e-10.
        {"below the threshold", 1 + std::ldexp(1.0f, -23), false},
        // 40 x 2^-20 is about 3.8e-5: squared about 1.5e-9.
        {"above it", 1 + std::ldexp(1.0f, -20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refreshing at scale 1 sets the remembered size back to the unscaled text, from which the
        // next change is measured.
        fitter->textScale = {1, 1};
        fitter->Refresh();
        // The height of 10 serves as a marker: if it is still there after the frame, no refresh
        // took place.
        UiRect::Of(*imageObject)->SetSizeDelta({300, 10});  // a refresh would set it back to 44
        fitter->textScale = {1, c.yScale};
        RunFrames(1);
        EXPECT_EQ(ImageSize().y != 10, c.refreshed);
    }
}

TEST_F(ImageFitterTextTest, AMissingLabelIsLoggedAndAMissingImageLeavesAllAlone) {
    fitter->targetText.Reset();
    // Two frames with exactly one error show that the missing label is reported once and not on
    // every frame.
    RunFrames(2);
    ASSERT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_EQ(log.OfKind(LogKind::Error)[0].text, "请检查，目标Text是否为null：null");
    EXPECT_EQ(ImageSize(), (Vector2{300, 10}));
    EXPECT_EQ(fitter->GetTextPreferredSize(), (Vector2{0, 0}));

    fitter->targetText = engine::MakeHandle(label);
    fitter->imageRectTrans.Reset();
    fitter->Init();
    RunFrames(1);
    EXPECT_EQ(ImageSize(), (Vector2{300, 10}));
    // The text is still measured and remembered although there is no image to resize.
    EXPECT_EQ(fitter->lastTextSize, (Vector2{200, 40}));
}
