/*
 * Checks how sliders and scrollbars turn values into anchors and pointer positions into values.
 * MakeSlider builds the small hierarchy a slider needs, with an image for the pointer to hit and a
 * fill whose anchors show the value. Values are limited to their range, and then rounded where
 * whole numbers or steps are set.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>

#include "fixtures/UiFixture.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextureImage.h"

using engine::SceneObject;
using engine::Scrollbar;
using engine::Slider;
using engine::UiRect;
using engine::Vector2;

class SliderTest : public UiFixture {
protected:
    // A 200 x 20 slider with a stretched fill area and a fill.
    Slider* MakeSlider() {
        SceneObject* o = MakeUi("Slider", {0, 0}, {200, 20});
        o->AddComponent<engine::TextureImage>();
        auto* slider = o->AddComponent<Slider>();
        SceneObject* area = MakeUi("Fill Area", {0, 0}, {0, 0}, o);
        UiRect::Of(*area)->SetAnchorMin({0, 0});
        UiRect::Of(*area)->SetAnchorMax({1, 1});
        SceneObject* fill = MakeUi("Fill", {0, 0}, {0, 0}, area);
        slider->fillRect = engine::MakeHandle(UiRect::Of(*fill));
        // Starts in the middle, so that a later move to either end is a change.
        slider->SetValue(0.5f);
        return slider;
    }
};

TEST_F(SliderTest, ValueIsKeptInRangeAndChangesAreReported) {
    Slider* slider = MakeSlider();
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    struct Case {
        // Each result differs from the value before it, starting from 0.5, so the five sets give
        // five events. NaN ends at the minimum, 0.
        float in, out;
    } cases[] = {{0.25f, 0.25f}, {-1, 0}, {7, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}};
    for (const Case& c : cases) {
        slider->SetValue(c.in);
        EXPECT_EQ(slider->Value(), c.out) << c.in;
    }
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 0, 1, 0, 1})) << "only changes are reported";
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(reported.size(), 5u);
    EXPECT_EQ(slider->fillRect->AnchorMax().x, 0.5f) << "the fill follows the value";
    EXPECT_EQ(slider->fillRect->AnchorMin().x, 0);

    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    // The 0.5 set above lies below the new range and ends at its lower bound.
    EXPECT_EQ(slider->Value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(12.6f);
    EXPECT_EQ(slider->Value(), 13);
    // 12.6 was rounded to 13, and (13 - 10) / (20 - 10) is 0.3.
    EXPECT_EQ(slider->NormalizedValue(), 0.3f);
}

TEST_F(SliderTest, PressingSetsTheValueFromThePointerUnlessNotInteractable) {
    Slider* slider = MakeSlider();
    // The slider runs from x -100 to 100, so 50 is 150 of 200 along.
    input.Press(Screen({50, 0}));  // three quarters along
    EXPECT_EQ(slider->Value(), 0.75f);
    input.MoveTo(Screen({-100, 0}));
    EXPECT_EQ(slider->Value(), 0) << "dragging follows at once (no threshold)";
    input.Release();
    slider->SetInteractable(false);
    input.Tap(Screen({50, 0}));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, ScrollbarHandleSpansItsSizeAndSnapsToSteps) {
    SceneObject* o = MakeUi("Bar", {0, 0}, {20, 200});
    o->AddComponent<engine::TextureImage>();
    auto* bar = o->AddComponent<Scrollbar>();
    SceneObject* handle = MakeUi("Handle", {0, 0}, {0, 0}, o);
    bar->handleRect = engine::MakeHandle(UiRect::Of(*handle));
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    bar->SetSize(0.25f);
    bar->SetValue(1);
    // The handle takes a quarter of the bar and slides over the remaining 0.75, so at value 1 it
    // spans 0.75 to 1.
    EXPECT_EQ(bar->handleRect->AnchorMin().y, 0.75f);
    EXPECT_EQ(bar->handleRect->AnchorMax().y, 1);
    bar->SetNumberOfSteps(3);
    // Three steps allow 0, 0.5 and 1, and 0.5 is the nearest to 0.3.
    bar->SetValue(0.3f);
    EXPECT_EQ(bar->Value(), 0.5f);
    // Half the bar is 100 and half the handle 25. The handle's centre travels from -75 to 75, so a
    // tap at 75 gives 1 and one at 0 gives 0.5.
    input.Tap(Screen({0, 100 - 25}));  // the handle's centre at the top
    EXPECT_EQ(bar->Value(), 1);
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(bar->Value(), 0.5f);
    bar->SetSize(2);
    EXPECT_EQ(bar->Size(), 1);
}
