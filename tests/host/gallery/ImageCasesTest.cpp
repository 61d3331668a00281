#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using engine::Color32;
using engine::Vector2;
using T = host::GalleryTextures;

struct CaseProbes {
    const char* name;
    std::vector<PixelProbe> probes;
};

constexpr Color32 kBackground = host::Gallery::kBackground;

// Half-alpha red (255, 0, 0, 128) over the background and over the blue texel.
constexpr Color32 kHalfRedOverBackground{148, 22, 26, 255};
constexpr Color32 kHalfRedOverBlue{153, 45, 115, 255};

TEST(ImageCasesTest, PicturesShowTheTexelsWhereTheMeshPutsThem) {
    const std::vector<CaseProbes> table = {
        {"image_simple",
         {{{-20, 15}, T::kRed},
          {{20, 15}, T::kGreen},
          {{-20, -15}, T::kBlue},
          {{20, -15}, T::kYellow},
          {{70, 0}, kBackground},
          {{0, 45}, kBackground}}},
        // Texel 5 of 64 near the bottom-left corner, texel 58 near the top-right.
        {"image_uv_grid", {{{-40, -40}, {20, 20, 64, 255}}, {{39.5f, 39.5f}, {234, 234, 64, 255}}}},
        // Eight-texel cells: the top-left cell is (0, 7), dark; the next one light.
        {"image_untextured",
         {{{-28.5f, 28.5f}, {150, 150, 150, 255}},
          {{-20.5f, 28.5f}, {235, 235, 235, 255}},
          {{40, 0}, kBackground}}},
        {"image_half_alpha",
         {{{-35, 0}, T::kBlue},
          {{35, 0}, kHalfRedOverBackground},
          {{0, 0}, kHalfRedOverBlue},
          {{55, 0}, kBackground}}},
        {"image_preserve_aspect", {{{-45, 0}, kBackground}, {{-15, 15}, T::kRed}, {{15, -15}, T::kYellow}}},
        {"image_sliced",
         {{{-56, 0}, T::kRed},
          {{56, 0}, T::kBlue},
          {{0, 36}, T::kGreen},
          {{0, -36}, T::kYellow},
          {{-56, 36}, T::kWhite},
          {{55, -35}, T::kWhite},
          {{0, 0}, T::kGrey},
          {{65, 0}, kBackground}}},
        {"image_sliced_hollow", {{{0, 0}, kBackground}, {{-56, 0}, T::kRed}, {{0, 36}, T::kGreen}}},
        // 12 wide: borders of 8 + 8 shrink to 6 + 6.
        {"image_sliced_small", {{{-3, 0}, T::kRed}, {{3, 0}, T::kBlue}, {{-8, 0}, kBackground}}},
        {"image_filled_horizontal",
         {{{-30, 15}, T::kRed},
          {{-30, -15}, T::kBlue},
          {{-12.5f, 15}, T::kRed},
          {{0, 15}, kBackground},
          {{30, -15}, kBackground}}},
        {"image_filled_vertical_top",
         {{{-20, 22}, T::kRed}, {{20, 22}, T::kGreen}, {{-20, 10}, kBackground}}},
        {"image_raw_uv_rect", {{{-20, 15}, T::kGreen}, {{20, -15}, T::kYellow}, {{40, 0}, kBackground}}},
    };
    for (const CaseProbes& c : table) {
        SCOPED_TRACE(c.name);
        GalleryProbe picture(c.name);
        picture.ExpectPixels(c.probes);
    }
}

}  // namespace
