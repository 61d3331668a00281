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

// Left button x -60..-12, right 12..60, both y -24..24; each counter is one 8 x 16 box at the centre.
TEST(WidgetCasesTest, CoolTimeCoversFillByTheRemainingFraction) {
    GalleryProbe picture("widget_cooltime");
    picture.ExpectPixels({
        {{-50, -18}, T::kGrey},  // 1/4: the bottom 12 covered
        {{-50, -13}, T::kGrey},
        {{-50, -11}, T::kBlue},
        {{-50, 18}, T::kBlue},
        {{-36, 0}, T::kYellow},  // the counter
        {{-42, 0}, T::kBlue},
        {{-30, 0}, T::kBlue},
        {{22, -18}, T::kGrey},  // 3/4: the bottom 36 covered
        {{22, 11}, T::kGrey},
        {{22, 13}, T::kBlue},
        {{36, 0}, T::kYellow},
        {{42, 0}, T::kGrey},
        {{0, 0}, kBackground},
        {{-36, 28}, kBackground},
        {{65, 0}, kBackground},
    });
}

// Size-16 glyphs are 8 x 16 boxes with a clear one-pixel ring at the sides, in y 14..30.
TEST(WidgetCasesTest, NumScrollRowShowsNameNumberAndHandleSize) {
    GalleryProbe picture("widget_num_scroll");
    picture.ExpectPixels({
        {{-66, 22}, T::kWhite},  // "HP" from the left edge -70: two boxes
        {{-58, 22}, T::kWhite},
        {{-62.5f, 22}, kBackground},
        {{-50, 22}, kBackground},
        {{-66, 12}, kBackground},
        {{21.5f, 22}, kBackground},  // "40/100" ends at the right edge 70: six boxes from 22
        {{23.5f, 22}, T::kYellow},
        {{26, 22}, T::kYellow},
        {{30.5f, 22}, kBackground},
        {{50, 22}, T::kYellow},
        {{68.5f, 22}, T::kYellow},
        {{69.5f, 22}, kBackground},
        {{-60, -20}, T::kGreen},  // the handle covers 0.4 of the bar: x -70..-14
        {{-15, -20}, T::kGreen},
        {{-13, -20}, T::kGrey},
        {{60, -20}, T::kGrey},
        {{0, -10}, kBackground},
        {{-75, -20}, kBackground},
    });
}

// Item x -20..20, y -40..0; popup x -60..60, y 12..48; six 6 x 12 boxes of "ATK+10" in x -18..18,
// centred on y 30 in the popup and on y -50 under the item.
TEST(WidgetCasesTest, TouchToDetailPopupIsClosedUntilPressed) {
    GalleryProbe picture("widget_touch_detail_closed");
    picture.ExpectPixels({
        {{0, -20}, T::kBlue},
        {{-40, 30}, kBackground},
        {{-15, 30}, kBackground},
        {{-15, -50}, kBackground},
        {{15, -50}, kBackground},
    });
}

TEST(WidgetCasesTest, TouchToDetailPressOpensThePopupWithItsText) {
    GalleryProbe picture("widget_touch_detail_open");
    picture.ExpectPixels({
        {{0, -20}, T::kBlue},
        {{-40, 30}, T::kGrey},  // the popup
        {{40, 30}, T::kGrey},
        {{0, 46}, T::kGrey},
        {{0, 50}, kBackground},
        {{-15, 30}, T::kYellow},  // its text
        {{-11.5f, 30}, T::kGrey},
        {{15, 30}, T::kYellow},
        {{-21, 30}, T::kGrey},
        {{21, 30}, T::kGrey},
        {{-15, -50}, T::kWhite},  // the anchor text under the item
        {{15, -50}, T::kWhite},
        {{-21, -50}, kBackground},
        {{21, -50}, kBackground},
    });
}

// Buttons at x -36 and 36: a 56 x 56 frame behind a 40 x 40 icon, so the frame shows as an 8-wide ring.
TEST(WidgetCasesTest, OnlyTheSelectedButtonShowsItsFrame) {
    GalleryProbe picture("widget_select_cooltime");
    picture.ExpectPixels({
        {{-36, 0}, T::kBlue},  // unselected: the icon alone
        {{-60, 0}, kBackground},
        {{-36, 24}, kBackground},
        {{36, 0}, T::kBlue},  // selected: the same icon inside the frame
        {{12, 0}, T::kYellow},
        {{60, 0}, T::kYellow},
        {{36, 24}, T::kYellow},
        {{36, -24}, T::kYellow},
        {{36, 30}, kBackground},
        {{0, 0}, kBackground},
    });
}

}  // namespace
