#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"

namespace {

constexpr engine::Color32 kHit{0, 255, 64, 255};
constexpr engine::Color32 kMiss{255, 60, 60, 255};
constexpr engine::Color32 kSlate{89, 97, 115, 255};

// Grid points are pixel centres every 8 pixels from (4, 4) of the picture: x = -3.5 + 8i,
// y = -0.5 + 8j from its centre.

TEST(PolygonCasesTest, ConvexPathTakesHitsOnlyInsideTheDiamond) {
    GalleryProbe picture("polygon_hit_convex");
    EXPECT_TRUE(picture.PixelIs({-3.5f, -0.5f}, kHit));    // the centre
    EXPECT_TRUE(picture.PixelIs({20.5f, 23.5f}, kHit));    // inside, near the edge (|x| + |y| = 44)
    EXPECT_TRUE(picture.PixelIs({-43.5f, 39.5f}, kMiss));  // the image's corner, off the diamond
    EXPECT_TRUE(picture.PixelIs({28.5f, -32.5f}, kMiss));  // |x| + |y| = 61
    EXPECT_TRUE(picture.PixelIs({-42, 38}, kSlate));       // the corner is still drawn
}

TEST(PolygonCasesTest, ConcaveZoneLeavesTheNotchUnhit) {
    GalleryProbe picture("polygon_hit_concave");
    EXPECT_TRUE(picture.PixelIs({-3.5f, 23.5f}, kMiss));   // in the notch
    EXPECT_TRUE(picture.PixelIs({-35.5f, 23.5f}, kHit));   // the left arm
    EXPECT_TRUE(picture.PixelIs({28.5f, 39.5f}, kHit));    // the right arm
    EXPECT_TRUE(picture.PixelIs({-3.5f, -32.5f}, kHit));   // the base under the notch
    EXPECT_TRUE(picture.PixelIs({-59.5f, -0.5f}, kMiss));  // outside the image
    EXPECT_TRUE(picture.PixelIs({-2, 22}, kSlate));        // the notch is drawn
}

TEST(PolygonCasesTest, InvisibleTargetIsHitButNotDrawn) {
    GalleryProbe picture("polygon_hit_empty");
    EXPECT_TRUE(picture.PixelIs({-3.5f, -0.5f}, kHit));
    EXPECT_TRUE(picture.PixelIs({36.5f, 23.5f}, kHit));
    EXPECT_TRUE(picture.PixelIs({44.5f, -0.5f}, kMiss));
    EXPECT_TRUE(picture.IsBackground({-2, 2}));  // between grid points: nothing drawn
}

}  // namespace
