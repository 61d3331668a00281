#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"

namespace {

TEST(GroupCasesTest, GroupAlphaHalvesEveryImageUnderIt) {
    GalleryProbe picture("group_half_alpha");
    EXPECT_TRUE(picture.PixelIs({-35, 0}, {148, 150, 154, 255}));  // white at 128 over the background
    EXPECT_TRUE(picture.PixelIs({35, 0}, {148, 22, 26, 255}));     // red at 128 over the background
    EXPECT_TRUE(picture.PixelIs({0, 0}, {202, 75, 77, 255}));      // red at 128 over the white one
    EXPECT_TRUE(picture.IsBackground({60, 40}));
}

TEST(GroupCasesTest, HitGridMarksOnlyWhatTheHitTestTakes) {
    constexpr engine::Color32 kHit{0, 255, 64, 255};
    constexpr engine::Color32 kMiss{255, 60, 60, 255};
    GalleryProbe picture("group_hit_grid");
    // Grid points are pixel centres every 8 pixels from (4, 4) of the picture.
    EXPECT_TRUE(picture.PixelIs({-59.5f, -0.5f}, kHit));         // the raycast target
    EXPECT_TRUE(picture.PixelIs({-3.5f, -0.5f}, kMiss));         // not a raycast target
    EXPECT_TRUE(picture.PixelIs({52.5f, -0.5f}, kMiss));         // under a group that does not block raycasts
    EXPECT_TRUE(picture.PixelIs({-75.5f, -0.5f}, kMiss));        // nothing there
    EXPECT_TRUE(picture.PixelIs({-58, 3}, {89, 97, 115, 255}));  // between grid points: the image itself
}

}  // namespace
