#pragma once
// A growable in-memory byte stream: the stream of binary messages, of deciphered data and
// of tests.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/Stream.h"

namespace io {

class MemoryStream final : public Stream {
  public:
    MemoryStream() = default;
    // Starts at position 0 over a copy (or the moved buffer) of the bytes.
    explicit MemoryStream(std::vector<uint8_t> bytes) : buffer_(std::move(bytes)) {}
    explicit MemoryStream(std::span<const uint8_t> bytes) : buffer_(bytes.begin(), bytes.end()) {}

    std::size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    int64_t Length() const override { return static_cast<int64_t>(buffer_.size()); }
    int64_t Position() const override { return position_; }
    void SetPosition(int64_t position) override;

    // The whole content, independent of the position.
    const std::vector<uint8_t>& Buffer() const { return buffer_; }
    std::vector<uint8_t> ToArray() const { return buffer_; }

  private:
    std::vector<uint8_t> buffer_;
    int64_t position_ = 0;
};

}  // namespace io
