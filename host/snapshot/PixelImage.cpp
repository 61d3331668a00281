/*
 * Stores a picture as one row-major array of colours and composites new colours onto it. At and
 * Set treat a position outside as an error and throw, while Blend ignores it, so drawing code can
 * run over the borders without clipping first.
 */
#include "host/snapshot/PixelImage.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace host {

using engine::Color32;

PixelImage::PixelImage(int width, int height, Color32 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Color32 PixelImage::At(int x, int y) const {
    if (!Contains(x, y))
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a " +
                                std::to_string(width_) + " x " + std::to_string(height_) + " picture");
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void PixelImage::Set(int x, int y, Color32 color) {
    if (!Contains(x, y))
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a " +
                                std::to_string(width_) + " x " + std::to_string(height_) + " picture");
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color;
}

void PixelImage::Blend(int x, int y, Color32 color) {
    if (!Contains(x, y)) return;
    Color32& pixel =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    pixel = BlendOver(pixel, color);
}

Color32 PixelImage::BlendOver(Color32 destination, Color32 source) {
    const double sa = source.a / 255.0;
    const double da = destination.a / 255.0;
    const double outA = sa + da * (1 - sa);
    // Both colours are fully transparent; there is no colour to weigh, and the division below
    // would be by zero.
    if (outA <= 0) return {0, 0, 0, 0};
    const auto channel = [&](std::uint8_t s, std::uint8_t d) {
        // Each colour counts by its share of the resulting alpha. Red at alpha 128 over opaque
        // blue gives red 128, blue 127 and alpha 255.
        const double v = (s * sa + d * da * (1 - sa)) / outA;
        return static_cast<std::uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
    };
    return {channel(source.r, destination.r), channel(source.g, destination.g),
            channel(source.b, destination.b), static_cast<std::uint8_t>(std::lround(outA * 255))};
}

}  // namespace host
