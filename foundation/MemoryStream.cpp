/*
 * Read and Write copy at one shared position and move it on by the bytes copied.
 */
#include "foundation/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace io {

std::size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    const int64_t left = Remaining();
    const std::size_t count = std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(left));
    if (count == 0) return 0;
    std::memcpy(buffer.data(), buffer_.data() + position_, count);
    position_ += static_cast<int64_t>(count);
    return count;
}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
    // An empty write changes nothing, even after a seek past the end.
    if (bytes.empty()) return;
    const auto start = static_cast<std::size_t>(position_);
    const std::size_t end = start + bytes.size();
    if (end > buffer_.size()) buffer_.resize(end);  // zero-fills a gap left by a seek past the end
    std::memcpy(buffer_.data() + start, bytes.data(), bytes.size());
    position_ = static_cast<int64_t>(end);
}

// There is no upper limit: with 3 bytes stored and position 5, writing 2 bytes grows the buffer to
// 7 and zeroes bytes 3 and 4.
void MemoryStream::SetPosition(int64_t position) {
    if (position < 0) throw std::out_of_range("A stream position cannot be negative");
    position_ = position;
}

}  // namespace io
