#pragma once
// Reads little-endian numbers, byte blocks and 7-bit-counted UTF-8 strings from a stream,
// at the stream's position (the reader never seeks).

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Stream.h"

namespace io {

// The stream ended inside a value that had to be read whole.
struct EndOfStreamError : std::runtime_error {
    EndOfStreamError() : std::runtime_error("Unable to read beyond the end of the stream.") {}
};

// The bytes cannot be what the reader was asked for (a negative count, a 7-bit count that
// runs too long).
struct InvalidDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text of UTF-8 bytes read off the wire. Ill-formed sequences (a string cut inside a
// character, stray bytes) become U+FFFD, so the result is always well-formed text.
std::string TextFromUtf8Bytes(std::span<const uint8_t> bytes);

class BinaryReader {
  public:
    // Reads from a stream the caller keeps alive.
    explicit BinaryReader(Stream& stream) : stream_(&stream) {}
    // Reads from a stream the reader owns.
    explicit BinaryReader(std::unique_ptr<Stream> stream)
        : owned_(std::move(stream)), stream_(owned_.get()) {}

    BinaryReader(BinaryReader&&) noexcept = default;
    BinaryReader& operator=(BinaryReader&&) noexcept = default;

    Stream& BaseStream() const { return *stream_; }

    // Each throws EndOfStreamError when fewer bytes remain than the value needs.
    uint8_t ReadByte();
    int8_t ReadSByte();
    bool ReadBoolean();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();

    // Up to count bytes: fewer (possibly none) when the stream ends first. A negative count
    // throws std::invalid_argument. Allocates no more than the bytes that remain.
    std::vector<uint8_t> ReadBytes(int64_t count);
    // Exactly count bytes, or EndOfStreamError.
    std::vector<uint8_t> ReadBytesExactly(int64_t count);
    // Fills the whole buffer, or throws EndOfStreamError (the bytes that were there are consumed).
    void ReadExactly(std::span<uint8_t> buffer) { ReadExactly(buffer.data(), buffer.size()); }

    // A 32-bit value in 7-bit groups, least significant first (at most 5 bytes).
    int32_t Read7BitEncodedInt();
    // A 7-bit byte count, then that many bytes of UTF-8; the bytes must all be there.
    std::string ReadString();

  private:
    void ReadExactly(uint8_t* out, std::size_t count);
    template <class T>
    T ReadLittleEndian();

    std::unique_ptr<Stream> owned_;
    Stream* stream_;
};

}  // namespace io
