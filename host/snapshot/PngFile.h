#pragma once
// Reading and writing PNG files (8-bit RGBA) through libpng.

#include <stdexcept>
#include <string>

#include "host/snapshot/PixelImage.h"

namespace host {

// A picture file that could not be read or written; the message names the file and the cause.
class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class PngFile {
  public:
    // Writes the picture as an 8-bit RGBA PNG (replacing the file). Throws PngError.
    static void Write(const std::string& path, const PixelImage& image);
    // Reads any PNG libpng understands, converted to 8-bit RGBA. Throws PngError.
    static PixelImage Read(const std::string& path);
};

}  // namespace host
