#include "foundation/BinaryReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/core/TextCodec.h"

namespace io {

namespace {

static_assert(std::endian::native == std::endian::little, "the wire order is the native order");

template <class T>
T FromLittleEndian(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

}  // namespace

std::string TextFromUtf8Bytes(std::span<const uint8_t> bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text::IsStrictUtf8(raw)) return std::string(raw);
    return text::Utf16ToUtf8(text::Utf8ToUtf16(raw));
}

void BinaryReader::ReadExactly(uint8_t* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const std::size_t got = stream_->Read(std::span<uint8_t>(out + done, count - done));
        if (got == 0) throw EndOfStreamError();
        done += got;
    }
}

uint8_t BinaryReader::ReadByte() {
    uint8_t b;
    ReadExactly(&b, 1);
    return b;
}

int8_t BinaryReader::ReadSByte() { return static_cast<int8_t>(ReadByte()); }
bool BinaryReader::ReadBoolean() { return ReadByte() != 0; }

template <class T>
T BinaryReader::ReadLittleEndian() {
    uint8_t bytes[sizeof(T)];
    ReadExactly(bytes, sizeof(T));
    return FromLittleEndian<T>(bytes);
}

int16_t BinaryReader::ReadInt16() { return ReadLittleEndian<int16_t>(); }
uint16_t BinaryReader::ReadUInt16() { return ReadLittleEndian<uint16_t>(); }
int32_t BinaryReader::ReadInt32() { return ReadLittleEndian<int32_t>(); }
uint32_t BinaryReader::ReadUInt32() { return ReadLittleEndian<uint32_t>(); }
int64_t BinaryReader::ReadInt64() { return ReadLittleEndian<int64_t>(); }
uint64_t BinaryReader::ReadUInt64() { return ReadLittleEndian<uint64_t>(); }

float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadUInt32()); }
double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadUInt64()); }

std::vector<uint8_t> BinaryReader::ReadBytes(int64_t count) {
    if (count < 0) throw std::invalid_argument("A byte count cannot be negative");
    // Bound by what remains: a count taken from the input never decides an allocation alone.
    const int64_t take = std::min(count, stream_->Remaining());
    std::vector<uint8_t> bytes(static_cast<std::size_t>(take));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t got = stream_->Read(std::span<uint8_t>(bytes.data() + done, bytes.size() - done));
        if (got == 0) break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

std::vector<uint8_t> BinaryReader::ReadBytesExactly(int64_t count) {
    std::vector<uint8_t> bytes = ReadBytes(count);
    if (static_cast<int64_t>(bytes.size()) != count) throw EndOfStreamError();
    return bytes;
}

int32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t b = ReadByte();
        if (shift == 28 && b > 0x0F) break;  // a fifth byte may only carry the top 4 bits
        value |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<int32_t>(value);
    }
    throw InvalidDataError("Too many bytes in what should have been a 7-bit encoded integer");
}

std::string BinaryReader::ReadString() {
    const int32_t count = Read7BitEncodedInt();
    if (count < 0) throw InvalidDataError("A string length cannot be negative");
    return TextFromUtf8Bytes(ReadBytesExactly(count));
}

}  // namespace io
