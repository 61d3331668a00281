#include "host/snapshot/PngFile.h"

#include <png.h>

#include <cstring>

namespace host {

void PngFile::Write(const std::string& path, const PixelImage& image) {
    if (image.Width() == 0 || image.Height() == 0)
        throw PngError(path + ": an empty picture cannot be written");
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGBA;
    static_assert(sizeof(engine::Color32) == 4, "pixels are handed to libpng as packed RGBA bytes");
    const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.Pixels().data(), 0, nullptr) != 0;
    const std::string message = png.message;
    png_image_free(&png);
    if (!ok) throw PngError(path + ": " + (message.empty() ? "cannot be written" : message));
}

PixelImage PngFile::Read(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        const std::string message = png.message;
        png_image_free(&png);
        throw PngError(path + ": " + message);
    }
    png.format = PNG_FORMAT_RGBA;
    // libpng checks the header's sizes against its own limits; keep pictures sane on top.
    constexpr png_uint_32 kMaxSide = 1u << 14;
    if (png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        throw PngError(path + ": picture too large");
    }
    PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr)) {
        const std::string message = png.message;
        png_image_free(&png);
        throw PngError(path + ": " + message);
    }
    return image;
}

}  // namespace host
