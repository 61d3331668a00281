#pragma once
// Writes little-endian numbers, byte blocks and 7-bit-counted UTF-8 strings into a stream,
// at the stream's position (the writer never seeks).

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/Stream.h"

namespace io {

class BinaryWriter {
  public:
    // Writes into a stream the caller keeps alive.
    explicit BinaryWriter(Stream& stream) : stream_(&stream) {}
    // Writes into a stream the writer owns.
    explicit BinaryWriter(std::unique_ptr<Stream> stream)
        : owned_(std::move(stream)), stream_(owned_.get()) {}

    BinaryWriter(BinaryWriter&&) noexcept = default;
    BinaryWriter& operator=(BinaryWriter&&) noexcept = default;

    Stream& BaseStream() const { return *stream_; }

    void WriteByte(uint8_t value);
    void WriteSByte(int8_t value);
    void WriteBoolean(bool value);
    void WriteInt16(int16_t value);
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteUInt64(uint64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteBytes(std::span<const uint8_t> bytes);

    // 7-bit groups, least significant first, top bit set on every byte but the last; a
    // negative value takes five bytes (its unsigned form).
    void Write7BitEncodedInt(int32_t value);
    // The UTF-8 byte count as a 7-bit value, then the bytes. A text of more than 2^31 - 1
    // bytes throws std::length_error before anything is written.
    void WriteString(std::string_view utf8);

  private:
    template <class T>
    void WriteLittleEndian(T value);

    std::unique_ptr<Stream> owned_;
    Stream* stream_;
};

}  // namespace io
