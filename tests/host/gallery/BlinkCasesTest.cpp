#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using T = host::GalleryTextures;

constexpr engine::Color32 kShut{0, 0, 0, 255};

// The lids of the gallery's blink stand-in lie at |v - 0.5| = _pointY / 2 x
// (1 - (2u - 1)^2 / 1.65), with an edge of 0.06 of the height fading inside them.
TEST(BlinkCasesTest, EarlyInThePlayOnlyASlitAlongTheMiddleIsOpen) {
    GalleryProbe picture("blink_start");  // _pointY 0.15: the slit is about 0.07 high at most
    EXPECT_TRUE(picture.PixelIs({-20, 0.5f}, T::kRed));
    EXPECT_TRUE(picture.PixelIs({20, -0.5f}, T::kBlue));
    EXPECT_TRUE(picture.PixelIs({-20, 10}, kShut));
    EXPECT_TRUE(picture.PixelIs({0, -30}, kShut));
}

TEST(BlinkCasesTest, HalfWayTheLidsCurveInTowardsTheSides) {
    GalleryProbe picture("blink_middle");  // _pointY 0.6
    EXPECT_TRUE(picture.PixelIs({-20, 10}, T::kRed));
    EXPECT_TRUE(picture.PixelIs({20, -10}, T::kBlue));
    EXPECT_TRUE(picture.PixelIs({-75, 5}, T::kRed));  // near the side only close to the middle
    EXPECT_TRUE(picture.PixelIs({-20, 40}, kShut));
    EXPECT_TRUE(picture.PixelIs({75, -30}, kShut));
}

TEST(BlinkCasesTest, AtTheEndOnlyTheCornersStayShut) {
    GalleryProbe picture("blink_end");  // _pointY 1.2
    EXPECT_TRUE(picture.PixelIs({-20, 55}, T::kRed));
    EXPECT_TRUE(picture.PixelIs({20, -40}, T::kBlue));
    EXPECT_TRUE(picture.PixelIs({-75, 50}, kShut));
    EXPECT_TRUE(picture.PixelIs({70, -55}, kShut));
}

}  // namespace
