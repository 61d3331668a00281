#include "foundation/BinaryWriter.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace io {

static_assert(std::endian::native == std::endian::little, "the wire order is the native order");

template <class T>
void BinaryWriter::WriteLittleEndian(T value) {
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    stream_->Write(bytes);
}

void BinaryWriter::WriteByte(uint8_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteSByte(int8_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
void BinaryWriter::WriteInt16(int16_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteUInt16(uint16_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteInt32(int32_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteUInt32(uint32_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteInt64(int64_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteUInt64(uint64_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteSingle(float value) { WriteLittleEndian(std::bit_cast<uint32_t>(value)); }
void BinaryWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<uint64_t>(value)); }
void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) { stream_->Write(bytes); }

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
    uint8_t bytes[5];
    std::size_t length = 0;
    auto rest = static_cast<uint32_t>(value);
    while (rest >= 0x80) {
        bytes[length++] = static_cast<uint8_t>(rest | 0x80);
        rest >>= 7;
    }
    bytes[length++] = static_cast<uint8_t>(rest);
    stream_->Write(std::span<const uint8_t>(bytes, length));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("A string of more than 2^31 - 1 bytes cannot be written");
    Write7BitEncodedInt(static_cast<int32_t>(utf8.size()));
    stream_->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
}

}  // namespace io
