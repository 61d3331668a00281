#pragma once
// Inner margins of a rectangle in whole pixels: left, right, top, bottom.

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    constexpr int Horizontal() const { return left + right; }
    constexpr int Vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
