#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using T = host::GalleryTextures;

// Particle k (size 28) shows sheet frame k: frames 0 to 3 on the top row, 4 to 7 below.
TEST(ParticleCasesTest, EachParticleShowsTheSheetFrameOfItsLife) {
    GalleryProbe picture("particle_sheet_frames");
    const engine::Color32 frames[8] = {
        T::kRed,  T::kGreen,           T::kBlue,           T::kYellow, T::kWhite,
        T::kGrey, {40, 200, 220, 255}, {200, 60, 200, 255}};
    for (int k = 0; k < 8; ++k) {
        const engine::Vector2 centre{-54.0f + 36.0f * static_cast<float>(k % 4), k < 4 ? 22.0f : -22.0f};
        EXPECT_TRUE(picture.PixelIs(centre, frames[k])) << "particle " << k;
    }
    EXPECT_TRUE(picture.IsBackground({0, 22}));
    EXPECT_TRUE(picture.IsBackground({-36, 22}));
    EXPECT_TRUE(picture.IsBackground({36, -22}));
}

// The sixth particle, at (-18, -22), is turned by 45 degrees: a diamond reaching about
// 19.8 from its centre along the axes, without the square's corners.
TEST(ParticleCasesTest, ATurnedParticleIsADiamond) {
    GalleryProbe picture("particle_sheet_frames");
    EXPECT_TRUE(picture.PixelIs({-18, -5}, T::kGrey));   // 17 above the centre
    EXPECT_TRUE(picture.PixelIs({-35, -22}, T::kGrey));  // 17 to the left
    EXPECT_TRUE(picture.IsBackground({-6, -10}));        // where the unturned square's corner was
    EXPECT_TRUE(picture.IsBackground({-30, -34}));
}

}  // namespace
