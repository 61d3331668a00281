#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using engine::Color32;
using engine::Vector2;
using T = host::GalleryTextures;

constexpr Color32 kBackground = host::Gallery::kBackground;

// Each glyph quad shows as a box with a clear ring, so glyphs next to each other stay apart.
TEST(TextCasesTest, GlyphBoxesSitWhereTheAlignmentPutsThem) {
    const std::vector<std::pair<const char*, std::vector<PixelProbe>>> table = {
        // Five 8 x 16 boxes from the top-left corner (-70, 30).
        {"text_upper_left",
         {{{-66, 22}, T::kYellow},
          {{-34, 22}, T::kYellow},
          {{-62.5f, 22}, kBackground},
          {{-25, 22}, kBackground},
          {{-66, 0}, kBackground}}},
        // "The quick brown " on the first line (x -48..48, y 6..18), "fox" centred below (x -9..9, y -12..0).
        {"text_wrapped_centre",
         {{{-45, 12}, T::kWhite},
          {{-6, -6}, T::kWhite},
          {{15, -6}, kBackground},
          {{0, 3}, kBackground},
          {{-52, 12}, kBackground}}},
        // "OK" ends at the right edge above "Cancel", whose last line sits on the bottom edge.
        {"text_lower_right_lines",
         {{{59.5f, -29}, T::kGreen},
          {{66.5f, -29}, T::kGreen},
          {{31.5f, -43}, T::kGreen},
          {{40, -29}, kBackground},
          {{20, -43}, kBackground}}},
        // Four boxes for three characters: the emoji is two UTF-16 units.
        {"text_utf16_units",
         {{{-55, 10}, T::kWhite},
          {{-45, 10}, T::kWhite},
          {{-35, 10}, T::kWhite},
          {{-25, 10}, T::kWhite},
          {{-15, 10}, kBackground}}},
    };
    for (const auto& [name, probes] : table) {
        SCOPED_TRACE(name);
        GalleryProbe picture(name);
        picture.ExpectPixels(probes);
    }
}

}  // namespace
