#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using T = host::GalleryTextures;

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

}  // namespace
