#include <gtest/gtest.h>

#include "fixtures/GalleryProbe.h"

namespace {

// Red at the tween's alpha over the gallery's background (40, 44, 52).
TEST(TweenCasesTest, FiveFramesOfOneTweenSideBySide) {
    GalleryProbe picture("tween_position_alpha_frames");
    struct Sample {
        float x;
        float y;  // the image's centre at that moment
        engine::Color32 colour;
    };
    for (const Sample& s : {Sample{-120, -40, {83, 35, 42, 255}},  // frame 0: alpha 0.2
                            Sample{-60, -20, {126, 26, 31, 255}},  // frame 4: alpha 0.4
                            Sample{0, 0, {169, 18, 21, 255}},      // frame 8: alpha 0.6
                            Sample{60, 20, {212, 9, 10, 255}},     // frame 12: alpha 0.8
                            Sample{120, 40, {255, 0, 0, 255}}}) {  // frame 16: the end
        SCOPED_TRACE(s.x);
        EXPECT_TRUE(picture.PixelIs({s.x, s.y}, s.colour, 2));
        EXPECT_TRUE(picture.IsBackground({s.x, s.y + 18})) << "above the image";
        EXPECT_TRUE(picture.IsBackground({s.x, s.y - 18})) << "below the image";
    }
}

}  // namespace
