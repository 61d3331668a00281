#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using host::GalleryTextures;

constexpr engine::Color32 kSlate{89, 97, 115, 255};

TEST(LayoutCasesTest, GridOfSevenInThreeColumnsWithItsStartPaddingAndFittedHeight) {
    GalleryProbe picture("layout_grid_7_in_3");
    // The group is 120 x 106 around the centre; cells start 5 from the left, 6 from the top.
    EXPECT_TRUE(picture.PixelIs({-40, 32}, GalleryTextures::kRed));   // first cell
    EXPECT_TRUE(picture.PixelIs({30, 32}, GalleryTextures::kBlue));   // third cell, first row
    EXPECT_TRUE(picture.PixelIs({-5, -3}, GalleryTextures::kGreen));  // fifth cell, second row
    EXPECT_TRUE(picture.PixelIs({-40, -38}, GalleryTextures::kRed));  // seventh cell, alone in its row
    EXPECT_TRUE(picture.PixelIs({-5, -38}, kSlate));                  // no eighth cell
    EXPECT_TRUE(picture.PixelIs({-22.5f, 32}, kSlate));               // the space between columns
    EXPECT_TRUE(picture.PixelIs({52, 32}, kSlate));                   // the right padding
    EXPECT_TRUE(
        picture.PixelIs({-40, -52.5f}, GalleryTextures::kRed));  // the last row reaches the bottom edge
    EXPECT_TRUE(picture.IsBackground({-40, -55}));
    EXPECT_TRUE(picture.IsBackground({0, 56}));
}

TEST(LayoutCasesTest, CircleArcsOf120And60Degrees) {
    struct Case {
        const char* name;
        engine::Vector2 first, middle, last, empty;
    } cases[] = {
        // 150, 120, 90, 60, 30 degrees on radius 80 around (0, -40).
        {"layout_circle_arc_120", {-69.3f, 0}, {0, 40}, {69.3f, 0}, {0, 0}},
        // 120, 105, 90, 75, 60 degrees.
        {"layout_circle_arc_60", {-40, 29.3f}, {0, 40}, {40, 29.3f}, {-69.3f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GalleryProbe picture(c.name);
        EXPECT_TRUE(picture.PixelIs(c.first, GalleryTextures::kRed));
        EXPECT_TRUE(picture.PixelIs(c.middle, GalleryTextures::kGreen));
        EXPECT_TRUE(picture.PixelIs(c.last, GalleryTextures::kBlue));
        EXPECT_TRUE(picture.IsBackground(c.empty));
    }
}

TEST(LayoutCasesTest, ImageFitterTextReachesAroundEachLabelAndNoFurther) {
    constexpr engine::Color32 kYellow = GalleryTextures::kYellow;
    GalleryProbe picture("layout_image_fitter_text");
    picture.ExpectPixels({
        // "OK": 16 x 16 of text around (-50, 0), its background 32 x 24.
        {{-54, 0}, kYellow},
        {{-46, 0}, kYellow},
        {{-62, 0}, kSlate},
        {{-38, 0}, kSlate},
        {{-50, 10}, kSlate},
        {{-50, -10}, kSlate},
        {{-68, 0}, host::Gallery::kBackground},
        {{-32, 0}, host::Gallery::kBackground},
        {{-50, 14}, host::Gallery::kBackground},
        {{-50, -14}, host::Gallery::kBackground},
        // "Cancel": 48 x 16 of text around (40, 0), its background 64 x 24.
        {{20, 0}, kYellow},
        {{60, 0}, kYellow},
        {{12, 0}, kSlate},
        {{68, 0}, kSlate},
        {{40, 10}, kSlate},
        {{6, 0}, host::Gallery::kBackground},
        {{74, 0}, host::Gallery::kBackground},
        {{40, 14}, host::Gallery::kBackground},
    });
}

TEST(LayoutCasesTest, GridScaleFitShrinksTheGridIntoItsParent) {
    GalleryProbe picture("layout_grid_scale_fit");
    // Scaled by 0.5 around the centre: cells 15 wide, centred 20 apart from (-30, 20).
    picture.ExpectPixels({
        {{-30, 20}, GalleryTextures::kRed},       // top left
        {{30, 20}, GalleryTextures::kYellow},     // top right
        {{10, 0}, GalleryTextures::kBlue},        // middle row
        {{-10, -20}, GalleryTextures::kGreen},    // bottom row
        {{-20, 20}, kSlate},                      // the scaled space between columns
        {{-39, 0}, kSlate},                       // the scaled padding
        {{-60, 40}, host::Gallery::kBackground},  // the unscaled top-left cell
        {{-20, 40}, host::Gallery::kBackground},  // the unscaled second cell
        {{60, -40}, host::Gallery::kBackground},  // the unscaled bottom-right cell
        {{-41, 0}, host::Gallery::kBackground},   // just outside the parent
    });
}

TEST(LayoutCasesTest, ContentParentSizeFitWidensTheParentToItsActiveCells) {
    GalleryProbe picture("layout_content_parent_size_fit");
    // 4 x 20 + 3 x 5 + 10 = 105 wide, centred; the height stays 30.
    picture.ExpectPixels({
        {{-37.5f, 0}, GalleryTextures::kRed},
        {{-12.5f, 0}, GalleryTextures::kGreen},
        {{12.5f, 0}, GalleryTextures::kBlue},
        {{37.5f, 0}, GalleryTextures::kYellow},
        {{-25, 0}, kSlate},  // between cells
        {{-50, 0}, kSlate},  // past the first width of 40
        {{50, 0}, kSlate},
        {{0, 12}, kSlate},
        {{-55, 0}, host::Gallery::kBackground},  // no room for the inactive fifth cell
        {{55, 0}, host::Gallery::kBackground},
        {{0, 17}, host::Gallery::kBackground},
    });
}

TEST(LayoutCasesTest, DisabledTriggerButtonIsDrawnButTakesNoHits) {
    constexpr engine::Color32 kHit{0, 255, 64, 255};
    constexpr engine::Color32 kMiss{255, 60, 60, 255};
    GalleryProbe picture("layout_trigger_button_disabled");
    // Grid points are pixel centres every 8 pixels from (4, 4) of the picture.
    picture.ExpectPixels({
        {{-43.5f, -0.5f}, kHit},  // the enabled button
        {{-11.5f, 23.5f}, kHit},  // near its top-right corner
        {{44.5f, -0.5f}, kMiss},  // the disabled button
        {{12.5f, 23.5f}, kMiss},  // near its top-left corner
        {{-3.5f, -0.5f}, kMiss},  // nothing there
        {{42, 3}, kSlate},        // between grid points: the disabled button's image is still drawn
        {{-42, 3}, kSlate},
    });
}

}  // namespace
