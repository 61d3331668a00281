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

}  // namespace
