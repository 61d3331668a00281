// Gallery cases of the text labels: one box per UTF-16 unit (there are no fonts here), the
// alignments, wrapping and line spacing.

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/TextLabel.h"

namespace host {

using engine::TextAlignment;
using engine::TextLabel;

// A glyph box is half as wide as the font size, so the width of a line is its count of units times
// half the size. The rectangles are larger than the text, so that the alignment can be told from
// the picture.
void AddTextCases(GalleryCases& cases) {
    cases.Add({"text_upper_left",
               "\"Hello\" at size 16, upper left in 140 x 60: five 8 x 16 glyph boxes",
               {160, 120},
               [](GalleryScene& scene) {
                   // No alignment is set, so the upper left is the label's default. The five boxes
                   // run from x -70 to -30.
                   auto* label = scene.Add<TextLabel>("Label", {0, 0}, {140, 60});
                   label->SetText("Hello");
                   label->SetFontSize(16);
                   label->SetColor(engine::ToColor(GalleryTextures::kYellow));
               }});
    cases.Add({"text_wrapped_centre",
               "\"The quick brown fox\" at size 12, middle centre, wrapped at 100, line spacing 1.5",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* label = scene.Add<TextLabel>("Label", {0, 0}, {100, 60});
                   // At 6 a unit the 19 units need 114 and do not fit in 100. The first 15, up to
                   // "brown", take 90, so "fox" goes to a second line.
                   label->SetText("The quick brown fox");
                   label->SetFontSize(12);
                   label->SetLineSpacing(1.5f);
                   label->SetAlignment(TextAlignment::MiddleCenter);
               }});
    cases.Add({"text_lower_right_lines",
               "Two lines (\"OK\\nCancel\") at size 14, lower right in 140 x 100",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* label = scene.Add<TextLabel>("Label", {0, 0}, {140, 100});
                   // The lines are 14 and 42 wide, and both end at the right edge, x 70.
                   label->SetText("OK\nCancel");
                   label->SetFontSize(14);
                   label->SetAlignment(TextAlignment::LowerRight);
                   label->SetColor(engine::ToColor(GalleryTextures::kGreen));
               }});
    cases.Add({"text_utf16_units",
               "\"确定🙂\" at size 20: one 10-wide box per UTF-16 unit, so the emoji takes two",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* label = scene.Add<TextLabel>("Label", {0, 0}, {120, 40});
                   // Two characters of one unit each and a surrogate pair make four boxes, 40
                   // wide; counting UTF-8 bytes would give ten.
                   label->SetText("确定🙂");
                   label->SetFontSize(20);
               }});
}

}  // namespace host
