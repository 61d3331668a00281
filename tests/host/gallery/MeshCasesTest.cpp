#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using engine::Color32;
using T = host::GalleryTextures;

// Hit-grid dots sit on pixel centres every 8 pixels: x = -75.5 + 8i, y = 55.5 - 8j from
// the centre of a 160 x 120 picture. Colour probes keep 4 pixels away from them.
constexpr Color32 kHit{0, 255, 64, 255};
constexpr Color32 kMiss{255, 60, 60, 255};

TEST(MeshCasesTest, DiscHitsInsideItsPolygon) {
    GalleryProbe picture("mesh_circle_disc");
    EXPECT_TRUE(picture.PixelIs({0.5f, 3.5f}, T::kBlue));
    EXPECT_TRUE(picture.IsBackground({40.5f, 35.5f}));  // 54 from the centre, inside the rectangle
    EXPECT_TRUE(picture.PixelIs({36.5f, 31.5f}, kHit));
    EXPECT_TRUE(picture.PixelIs({44.5f, 31.5f}, kMiss));
}

TEST(MeshCasesTest, DiscOfTheUvGridIsTexturedInsideOnly) {
    GalleryProbe picture("mesh_circle_uv_grid");
    EXPECT_FALSE(picture.IsBackground({2, 2}));
    EXPECT_TRUE(picture.IsBackground({45, 40}));
    EXPECT_TRUE(picture.IsBackground({0, 54}));
}

// The half disc's hit area is closed by the chord from 162 degrees back to 0 degrees,
// which passes about 8 above the centre.
TEST(MeshCasesTest, SectorHitsAboveItsChordOnly) {
    GalleryProbe picture("mesh_circle_sector");
    EXPECT_TRUE(picture.PixelIs({0.5f, 27.5f}, T::kYellow));
    EXPECT_TRUE(picture.PixelIs({-1.5f, 3.5f}, T::kYellow));  // drawn, near the centre
    EXPECT_TRUE(picture.IsBackground({0.5f, -20.5f}));
    EXPECT_TRUE(picture.PixelIs({4.5f, 23.5f}, kHit));
    EXPECT_TRUE(picture.PixelIs({-3.5f, 7.5f}, kMiss));  // drawn, but below the chord
}

TEST(MeshCasesTest, RingMissesInItsHole) {
    GalleryProbe picture("mesh_circle_ring");
    EXPECT_TRUE(picture.PixelIs({0.5f, 43.5f}, T::kGreen));
    EXPECT_TRUE(picture.IsBackground({0.5f, 3.5f}));
    EXPECT_TRUE(picture.PixelIs({-43.5f, -0.5f}, kHit));
    EXPECT_TRUE(picture.PixelIs({4.5f, -0.5f}, kMiss));
}

// The arc's two edges are each closed by a chord; the even-odd rule over both takes the
// wedge between the chords, below right of the centre, though nothing is drawn there.
TEST(MeshCasesTest, ArcHitsBetweenItsChords) {
    GalleryProbe picture("mesh_circle_arc");
    EXPECT_TRUE(picture.PixelIs({0.5f, 43.5f}, T::kRed));
    EXPECT_TRUE(picture.IsBackground({0.5f, -44.5f}));  // past 252 degrees
    EXPECT_TRUE(picture.IsBackground({16.5f, -20.5f}));
    EXPECT_TRUE(picture.PixelIs({20.5f, -16.5f}, kHit));
    EXPECT_TRUE(picture.PixelIs({4.5f, -0.5f}, kMiss));
}

TEST(MeshCasesTest, FillChangeCellsTakeTheFramesBordersAroundAnEmptyCentre) {
    GalleryProbe picture("mesh_fill_change");
    EXPECT_TRUE(picture.PixelIs({-45, 0}, T::kRed));
    EXPECT_TRUE(picture.PixelIs({45, 0}, T::kBlue));
    EXPECT_TRUE(picture.PixelIs({0, 30}, T::kGreen));
    EXPECT_TRUE(picture.PixelIs({0, -30}, T::kYellow));
    EXPECT_TRUE(picture.PixelIs({-50, 30}, T::kWhite));
    EXPECT_TRUE(picture.IsBackground({0, 0}));
    EXPECT_TRUE(picture.IsBackground({65, 0}));
}

// The hole spans x 5 to 55 and y -10 to 30.
TEST(MeshCasesTest, GuideMaskLeavesItsHoleUncoveredAndUnhit) {
    GalleryProbe picture("mesh_guide_mask");
    EXPECT_TRUE(picture.PixelIs({32.5f, 11.5f}, T::kYellow));
    EXPECT_TRUE(picture.PixelIs({-39.5f, 3.5f}, {120, 105, 20, 255}));  // half black over yellow
    EXPECT_TRUE(picture.PixelIs({0.5f, 11.5f}, {120, 105, 20, 255}));   // just left of the hole
    EXPECT_TRUE(picture.PixelIs({28.5f, 15.5f}, kMiss));
    EXPECT_TRUE(picture.PixelIs({-43.5f, -0.5f}, kHit));
    EXPECT_TRUE(picture.PixelIs({60.5f, 15.5f}, kHit));
}

// Strips 120 x 20 centred at y 42, 14, -14 and -42, from x -60; borders 8.
TEST(MeshCasesTest, ExtendImageCutsTheCellItsFillEndsIn) {
    GalleryProbe picture("mesh_extend_fill_ends");
    // 0.05: the left column alone, cut at 6.
    EXPECT_TRUE(picture.PixelIs({-57, 42}, T::kRed));
    EXPECT_TRUE(picture.PixelIs({-57, 48}, T::kWhite));
    EXPECT_TRUE(picture.IsBackground({-52.5f, 42}));
    // 0.5: the middle column ends at 0.
    EXPECT_TRUE(picture.PixelIs({-5, 14}, T::kGrey));
    EXPECT_TRUE(picture.PixelIs({-5, 20}, T::kGreen));
    EXPECT_TRUE(picture.IsBackground({5, 14}));
    // 0.95: the right column cut at 54, showing the start of the right border.
    EXPECT_TRUE(picture.PixelIs({52, -14}, T::kBlue));
    EXPECT_TRUE(picture.PixelIs({52, -8}, T::kWhite));
    EXPECT_TRUE(picture.IsBackground({56.5f, -14}));
    // 1: the whole frame.
    EXPECT_TRUE(picture.PixelIs({57, -42}, T::kBlue));
    EXPECT_TRUE(picture.PixelIs({0, -42}, T::kGrey));
    EXPECT_TRUE(picture.PixelIs({0, -48}, T::kYellow));
}

TEST(MeshCasesTest, RadarChartsFillTheirPolygonOrBand) {
    GalleryProbe filled("mesh_radar_filled");
    EXPECT_TRUE(filled.PixelIs({20, 8}, T::kBlue));
    EXPECT_TRUE(filled.PixelIs({40.5f, 0.25f}, T::kWhite));  // axis 0's line
    EXPECT_TRUE(filled.IsBackground({55, 40}));

    GalleryProbe band("mesh_radar_band");
    EXPECT_TRUE(band.PixelIs({63.5f, 0.5f}, T::kGreen));
    EXPECT_TRUE(band.PixelIs({0.5f, 45.5f}, T::kGreen));
    EXPECT_TRUE(band.IsBackground({30.5f, 0.5f}));  // inside the band's inner edge
    EXPECT_TRUE(band.IsBackground({0.5f, 0.5f}));
}

// The image spans x -50 to 50 and y -40 to 40.
TEST(MeshCasesTest, BaseImageMapsTheWholeTextureOntoItsQuad) {
    GalleryProbe picture("mesh_base_image");
    picture.ExpectPixels({{{-25, 20}, T::kRed},
                          {{25, 20}, T::kGreen},
                          {{-25, -20}, T::kYellow},
                          {{25, -20}, T::kBlue},
                          {{-49.5f, 39.5f}, T::kRed},  // the very corner
                          {{49.5f, -39.5f}, T::kBlue},
                          {{55, 0}, host::Gallery::kBackground},
                          {{0, 45}, host::Gallery::kBackground}});
}

// The sprite image spans x -75 to -5, the circle-rect image x 5 to 75; both y -35 to 35.
TEST(MeshCasesTest, CircleRectImageDrawsSquareCornersLikeTheSpriteImage) {
    GalleryProbe picture("mesh_circle_rect");
    for (const float left : {-75.0f, 5.0f}) {
        SCOPED_TRACE(left);
        picture.ExpectPixels({{{left + 0.5f, 34.5f}, T::kRed},
                              {{left + 69.5f, 34.5f}, T::kGreen},
                              {{left + 0.5f, -34.5f}, T::kYellow},
                              {{left + 69.5f, -34.5f}, T::kBlue},
                              {{left + 35, 37}, host::Gallery::kBackground}});
    }
    EXPECT_TRUE(picture.IsBackground({0, 0}));  // between the two
    EXPECT_TRUE(picture.IsBackground({78, 0}));
}

}  // namespace
