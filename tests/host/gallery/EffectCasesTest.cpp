#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using engine::Color32;
using T = host::GalleryTextures;

constexpr Color32 kHalfBlack{20, 22, 26, 255};  // half-alpha black over the background

TEST(EffectCasesTest, ShadowIsDrawnBehindTheImageAndMovedByItsDistance) {
    GalleryProbe picture("effect_shadow_image");
    EXPECT_TRUE(picture.PixelIs({0, 10}, T::kWhite));            // the image over its shadow
    EXPECT_TRUE(picture.PixelIs({25, -17}, {20, 22, 26, 255}));  // half black over the background
    EXPECT_TRUE(picture.IsBackground({-35, -17}));
    EXPECT_TRUE(picture.IsBackground({25, 22}));
}

TEST(EffectCasesTest, ShadowTakesTheGraphicsAlpha) {
    GalleryProbe picture("effect_shadow_graphic_alpha");
    EXPECT_TRUE(picture.PixelIs({25, -17}, {30, 33, 39, 255}));     // black at alpha 64
    EXPECT_TRUE(picture.PixelIs({-35, 20}, {148, 150, 154, 255}));  // white at alpha 128
    EXPECT_TRUE(picture.PixelIs({0, 10}, {143, 144, 147, 255}));    // the image over its shadow
}

TEST(EffectCasesTest, TextShadowCopiesEveryGlyph) {
    GalleryProbe picture("effect_shadow_text");
    EXPECT_TRUE(picture.PixelIs({-25, 0}, T::kWhite));
    EXPECT_TRUE(picture.PixelIs({31.5f, 0}, T::kBlue));  // right of the last glyph: its shadow only
    EXPECT_TRUE(picture.IsBackground({40, 0}));
}

// Glyph boxes have a clear ring (2 units wide and 4 high at size 32), so the outline shows
// around each glyph and between them.
TEST(EffectCasesTest, TextOutlineSurroundsEveryGlyphOnEachSide) {
    GalleryProbe picture("effect_outline_text");
    EXPECT_TRUE(picture.PixelIs({-8, 0}, T::kWhite));     // "A", drawn last
    EXPECT_TRUE(picture.PixelIs({0.5f, 0}, T::kRed));     // between the glyphs
    EXPECT_TRUE(picture.PixelIs({16.5f, 0}, T::kRed));    // the +x layer alone past "b"
    EXPECT_TRUE(picture.PixelIs({-16.5f, 0}, T::kRed));   // the -x layer before "A"
    EXPECT_TRUE(picture.PixelIs({-8, 14.5f}, T::kRed));   // above
    EXPECT_TRUE(picture.PixelIs({-8, -14.5f}, T::kRed));  // below
    EXPECT_TRUE(picture.IsBackground({17.5f, 0}));        // the distance is 3, no more
    EXPECT_TRUE(picture.IsBackground({-8, 16.5f}));
}

// The image spans (-30, -20) to (30, 20); the shadow (-26, -32) to (42, 16): moved by
// (8, -8) and 4 larger on every side, also on the image's own corner order.
TEST(EffectCasesTest, ImageOutlineSitsOverAGrownDropShadow) {
    GalleryProbe picture("effect_outline_image");
    EXPECT_TRUE(picture.PixelIs({0, 0}, T::kWhite));
    for (engine::Vector2 p : {engine::Vector2{31.5f, 0}, {-31.5f, 0}, {0, 21.5f}, {0, -21.5f}})
        EXPECT_TRUE(picture.PixelIs(p, T::kBlue));
    for (engine::Vector2 p : {engine::Vector2{38, 14}, {38, -28}, {-24, -28}, {34.5f, 0}})
        EXPECT_TRUE(picture.PixelIs(p, kHalfBlack));
    for (engine::Vector2 p : {engine::Vector2{38, 17.5f}, {-28, -28}, {44, 0}, {-34.5f, 0}})
        EXPECT_TRUE(picture.IsBackground(p));
}

// Two lines of 32: vertex rows at the top (yellow), at half height (the middle colour
// (145, 150, 135)) and at the bottom (blue); the rasteriser blends between them.
TEST(EffectCasesTest, TextGradientRunsFromBlueThroughTheMiddleColourToYellow) {
    GalleryProbe picture("effect_gradient_text");
    EXPECT_TRUE(picture.PixelIs({0, 27.5f}, {227, 202, 53, 255}, 2));  // 27.5 / 32 of middle to top
    EXPECT_TRUE(picture.PixelIs({0, 4.5f}, {158, 158, 122, 255}, 2));
    EXPECT_TRUE(picture.PixelIs({0, -4.5f}, {132, 142, 148, 255}, 2));
    EXPECT_TRUE(picture.PixelIs({0, -27.5f}, {63, 98, 217, 255}, 2));
    EXPECT_TRUE(picture.IsBackground({-8, 16}));  // between two glyphs
}

// "Space" at size 20 without spacing would fill -25 to 25; spacing 6 around the middle
// glyph puts the glyphs at -37, -21, -5, 11 and 27 (each 10 wide).
TEST(EffectCasesTest, TextSpacingMovesTheGlyphsApartAroundTheMiddleOne) {
    GalleryProbe picture("effect_spacing_text");
    for (float x : {-32.0f, 0.0f, 16.0f, 32.0f}) EXPECT_TRUE(picture.PixelIs({x, 0}, T::kWhite)) << x;
    for (float x : {-24.0f, -8.0f, 8.0f, 40.0f}) EXPECT_TRUE(picture.IsBackground({x, 0})) << x;
}

// u as red and v as green, 1.5 units inside the corners of two 64 x 64 images.
TEST(EffectCasesTest, MaskImageSpansTheSecondUvsOverTheAtlasSprite) {
    GalleryProbe picture("effect_mask_image");
    EXPECT_TRUE(picture.PixelIs({-66.5f, -30.5f}, {67, 67, 0, 255}, 2));  // first UVs start at 0.25
    EXPECT_TRUE(picture.PixelIs({-5.5f, 30.5f}, {188, 188, 0, 255}, 2));  // and end at 0.75
    EXPECT_TRUE(picture.PixelIs({5.5f, -30.5f}, {6, 6, 0, 255}, 2));      // second UVs from 0
    EXPECT_TRUE(picture.PixelIs({66.5f, 30.5f}, {249, 249, 0, 255}, 2));  // to 1
    EXPECT_TRUE(picture.PixelIs({66.5f, -30.5f}, {249, 6, 0, 255}, 2));
    EXPECT_TRUE(picture.IsBackground({0, 0}));
}

}  // namespace
