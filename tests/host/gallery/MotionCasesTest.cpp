/*
 * Checks two pictures of motion by sampling single points, expecting a set colour where a frame or
 * copy must show and plain background in the gaps.
 */
#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using T = host::GalleryTextures;

TEST(MotionCasesTest, FrameStripShowsTheSequenceLeftToRight) {
    GalleryProbe picture("motion_frame_strip");
    EXPECT_TRUE(picture.PixelIs({-54, 0}, T::kRed));
    EXPECT_TRUE(picture.PixelIs({-18, 0}, T::kGreen));
    EXPECT_TRUE(picture.PixelIs({18, 0}, T::kBlue));
    EXPECT_TRUE(picture.PixelIs({54, 0}, T::kYellow));
    // Midway between the centres at -54 and -18, so frames wide enough to touch would fail here.
    EXPECT_TRUE(picture.IsBackground({-36, 0}));
    EXPECT_TRUE(picture.IsBackground({18, 20}));
}

// Blue at each copy's alpha over the gallery's background (40, 44, 52).
TEST(MotionCasesTest, GhostTrailFadesTowardsTheOldestCopy) {
    GalleryProbe picture("motion_ghost_trail");
    EXPECT_TRUE(picture.PixelIs({70, 0}, T::kBlue)) << "the square itself";
    EXPECT_TRUE(picture.PixelIs({46, 0}, {48, 83, 202, 255}, 2));   // alpha 0.84
    EXPECT_TRUE(picture.PixelIs({-2, 0}, {45, 68, 146, 255}, 2));   // alpha 0.53
    EXPECT_TRUE(picture.PixelIs({-26, 0}, {44, 61, 119, 255}, 2));  // alpha 0.38
    // Red is barely above the background here (41 against 40); blue, 63 against 52, shows the copy
    // is there.
    EXPECT_TRUE(picture.PixelIs({-74, 0}, {41, 47, 63, 255}, 2));   // alpha 0.06
    // Frame n's place is x = 24n - 122, so a missing record leaves a hole and the others keep
    // their places.
    EXPECT_TRUE(picture.IsBackground({-50, 0})) << "no record at frame 3";
    EXPECT_TRUE(picture.IsBackground({22, 0})) << "no record at frame 6";
    EXPECT_TRUE(picture.IsBackground({-98, 0})) << "the record of frame 1 was never made";
}

}  // namespace
