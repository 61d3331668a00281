#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"
#include "host/gallery/GalleryTextures.h"

namespace {

using engine::Color32;
using engine::Vector2;
using T = host::GalleryTextures;

constexpr Color32 kBackground = host::Gallery::kBackground;

// A glyph slot is 12 x 20 with 4-unit texels: texel (col, row from the top) of the slot
// centred at (x, y) has its centre at (x - 4 + 4 col, y + 8 - 4 row).
Vector2 Texel(Vector2 slot, int col, int row) { return {slot.x - 4 + 4.0f * col, slot.y + 8 - 4.0f * row}; }

TEST(WidgetCasesTest, ProgressBarsFillByTheirCounts) {
    GalleryProbe picture("widget_progress");
    picture.ExpectPixels({
        {{-50, 30}, T::kGrey},  // 0/4: empty
        {{50, 30}, T::kGrey},
        {{-30, 0}, T::kGreen},  // 2/4: the left half
        {{-1, 0}, T::kGreen},
        {{1, 0}, T::kGrey},
        {{30, 0}, T::kGrey},
        {{-50, -30}, T::kGreen},  // 4/4: full
        {{50, -30}, T::kGreen},
        {{0, 15}, kBackground},
        {{65, 0}, kBackground},
    });
}

TEST(WidgetCasesTest, DigitRowsShowTheirNumbersAndHideTheFreeSlots) {
    GalleryProbe picture("widget_digits");
    const Vector2 one{-24, 25}, two{-8, 25}, three{8, 25}, four{24, 25}, seven{-24, -25};
    picture.ExpectPixels({
        {Texel(one, 1, 0), T::kWhite},
        {Texel(one, 0, 0), kBackground},
        {Texel(two, 2, 1), T::kWhite},
        {Texel(two, 0, 1), kBackground},
        {Texel(two, 0, 3), T::kWhite},
        {Texel(two, 2, 3), kBackground},
        {Texel(three, 0, 2), T::kWhite},
        {Texel(three, 0, 3), kBackground},
        {Texel(four, 0, 0), T::kWhite},
        {Texel(four, 1, 0), kBackground},
        {Texel(four, 2, 4), T::kWhite},
        {Texel(four, 0, 4), kBackground},
        {Texel(seven, 0, 0), T::kWhite},
        {Texel(seven, 2, 4), T::kWhite},
        {Texel(seven, 0, 4), kBackground},
        {Texel({-8, -25}, 0, 0), kBackground},  // the hidden slots after the 7
        {Texel({8, -25}, 0, 0), kBackground},
        {Texel({24, -25}, 2, 4), kBackground},
    });
}

TEST(WidgetCasesTest, TheDamageNumberIsCentred) {
    GalleryProbe picture("widget_damage_centred");
    const Vector2 minus{-16, 0}, four{0, 0}, two{16, 0};
    picture.ExpectPixels({
        {Texel(minus, 1, 2), T::kRed},
        {Texel(minus, 1, 0), kBackground},
        {Texel(four, 0, 0), T::kWhite},
        {Texel(four, 1, 0), kBackground},
        {Texel(two, 2, 1), T::kWhite},
        {Texel(two, 0, 1), kBackground},
        {{-24, 0}, kBackground},  // the row spans -22 to 22
        {{24, 0}, kBackground},
        {{32, 0}, kBackground},  // the hidden third slot
    });
}

}  // namespace
