#pragma once
// An RGBA8 picture in memory, rows from the top, with straight-alpha source-over blending:
// what the snapshot tools draw into and what picture files are read back as.

#include <cstdint>
#include <vector>

#include "platform/ui/UiVertex.h"

namespace host {

class PixelImage {
  public:
    PixelImage() = default;
    // A picture of this size filled with one colour; negative sizes count as 0.
    PixelImage(int width, int height, engine::Color32 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Column x from the left, row y from the top; std::out_of_range outside the picture.
    engine::Color32 At(int x, int y) const;
    void Set(int x, int y, engine::Color32 color);
    // Draws color over the pixel (straight alpha, source over); pixels outside are ignored.
    void Blend(int x, int y, engine::Color32 color);
    const std::vector<engine::Color32>& Pixels() const { return pixels_; }
    std::vector<engine::Color32>& Pixels() { return pixels_; }

    // Straight-alpha source-over of one colour onto another, rounded to nearest.
    static engine::Color32 BlendOver(engine::Color32 destination, engine::Color32 source);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<engine::Color32> pixels_;
};

}  // namespace host
