#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using host::GalleryTextures;

// Probes stay left of the labels (centred in each cell).
TEST(ListCasesTest, ListMidScrollShowsOnlyTheWindowsEntries) {
    GalleryProbe picture("list_mid_scroll");
    // Cell n spans y 240 - 24n down to 220 - 24n.
    EXPECT_TRUE(picture.PixelIs({-60, 56}, GalleryTextures::kGreen));   // 7, cut by the top edge
    EXPECT_TRUE(picture.PixelIs({-60, 38}, GalleryTextures::kBlue));    // 8
    EXPECT_TRUE(picture.IsBackground({-60, 26}));                       // the gap under 8
    EXPECT_TRUE(picture.PixelIs({-60, -34}, GalleryTextures::kGreen));  // 11
    EXPECT_TRUE(picture.IsBackground({-60, -54}));                      // 12 lies past the window
    EXPECT_TRUE(picture.IsBackground({-78, 38}));                       // left of the content's x 5
}

TEST(ListCasesTest, GridMidScrollShowsOnlyTheWindowsLines) {
    GalleryProbe picture("list_grid_mid_scroll");
    // Line q spans y 120 - 24q down to 100 - 24q; column c x -74 + 38c to -40 + 38c.
    EXPECT_TRUE(picture.PixelIs({-71, 56}, GalleryTextures::kBlue));            // 8, cut by the top edge
    EXPECT_TRUE(picture.PixelIs({-71, 38}, GalleryTextures::kBlue));            // 12
    EXPECT_TRUE(picture.PixelIs({-33, 38}, GalleryTextures::kGreen));           // 13
    EXPECT_TRUE(picture.IsBackground({-38, 38}));                               // between columns
    EXPECT_TRUE(picture.IsBackground({-71, 26}));                               // between lines
    EXPECT_TRUE(picture.PixelIs({81 - 40 - 38, -34}, GalleryTextures::kBlue));  // 26
    EXPECT_TRUE(picture.IsBackground({-71, -54}));                              // line 7 lies past the window
}

}  // namespace
