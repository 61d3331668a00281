#pragma once
// A positioned byte stream, the base the binary reader and writer work over.
// Positions and lengths are byte counts from the start; a stream knows its length, so a
// reader can bound every allocation by the bytes that remain.

#include <cstddef>
#include <cstdint>
#include <span>

namespace io {

class Stream {
  public:
    virtual ~Stream() = default;

    // Copies up to buffer.size() bytes from the position and advances it; returns the count
    // copied, which is 0 only at the end of the stream (or for an empty buffer).
    virtual std::size_t Read(std::span<uint8_t> buffer) = 0;
    // Writes the bytes at the position (growing the stream as needed) and advances it.
    virtual void Write(std::span<const uint8_t> bytes) = 0;

    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;
    // A position past the end is allowed; a later write fills the gap with zeros.
    // A negative position throws std::out_of_range.
    virtual void SetPosition(int64_t position) = 0;

    // Bytes between the position and the end (0 when the position is past the end).
    int64_t Remaining() const {
        const int64_t left = Length() - Position();
        return left > 0 ? left : 0;
    }
};

}  // namespace io
