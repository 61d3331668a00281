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

// Line n is n boxes of 6 x 12; glyph k of a line centres on x -77 + 6(k - 1).
TEST(ListCasesTest, TextScrollerAtTheBottomShowsItsNewestLines) {
    GalleryProbe picture("list_text_scroller_bottom");
    // Line 8 is the top row (y 60 to 48, its boxes' clear ring 1.5 high): lines 6 and 7 were
    // scrolled above the view. Probes near the rows' outer edges tell a scroll stopped short.
    EXPECT_TRUE(picture.PixelIs({-35, 57}, GalleryTextures::kYellow));  // its 8th box
    EXPECT_TRUE(picture.IsBackground({-29, 54}));                       // no 9th
    // Line 12 in the middle.
    EXPECT_TRUE(picture.PixelIs({-11, 6}, GalleryTextures::kYellow));
    EXPECT_TRUE(picture.IsBackground({-5, 6}));
    // Line 17, in the chunk recycled from lines 1 to 5, sits on the bottom edge.
    EXPECT_TRUE(picture.PixelIs({19, -57}, GalleryTextures::kYellow));
    EXPECT_TRUE(picture.IsBackground({25, -54}));
}

// Rows of 16 from the top; glyph k centres on x -76 + 8(k - 1).
TEST(ListCasesTest, TextScrollViewCapShowsAnEmptyLineThenTheLastFour) {
    GalleryProbe picture("list_text_view_line_cap");
    EXPECT_TRUE(picture.IsBackground({-76, 52}));                      // the cut lines' kept break
    EXPECT_TRUE(picture.PixelIs({-52, 36}, GalleryTextures::kGreen));  // line 4's 4th box
    EXPECT_TRUE(picture.IsBackground({-44, 36}));
    EXPECT_TRUE(picture.PixelIs({-28, -12}, GalleryTextures::kGreen));  // line 7's 7th box
    EXPECT_TRUE(picture.IsBackground({-20, -12}));
    EXPECT_TRUE(picture.IsBackground({-76, -28}));  // nothing after line 7
}

}  // namespace
