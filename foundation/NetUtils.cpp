/*
 * Turns counted lists, strings, number arrays and a packed position into bytes or back, at the
 * current position of the given reader or writer. The integer list readers take a count in their
 * own width and pass it to ReadList or ReadArray, which settle odd counts and widths and leave the
 * rest to ReadElements. The list writers check the count first and build the bytes in memory, so
 * the target gets a single write. The decoders change the caller's bytes in place, and
 * EncryptBinary builds a new reader on top of DecryptBytes.
 */
#include "foundation/NetUtils.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/ByteSubstitution.h"
#include "foundation/MemoryStream.h"
#include "foundation/SubstitutionTables.h"

namespace {

constexpr std::size_t kByteCountLimit = 255;

// Bytes per element on the wire; 0 for Int64 and widths outside the table.
std::size_t ElementWidth(IntSizeEnum width) {
    switch (width) {
        case IntSizeEnum::Byte:
        case IntSizeEnum::SByte:
            return 1;
        case IntSizeEnum::Int16:
            return 2;
        case IntSizeEnum::Int32:
            return 4;
        default:
            return 0;
    }
}

// Wire sets both the step and the sign extension: the byte 0xFF becomes 255 through uint8_t and -1
// through int8_t. The copy goes through memcpy because the bytes need not be aligned for Wire.
template <class Wire>
void DecodeElements(const uint8_t* bytes, int32_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        Wire v;
        std::memcpy(&v, bytes + i * sizeof(Wire), sizeof(Wire));  // little-endian, as the wire
        out[i] = v;
    }
}

// Reads count elements of the given width. The values are allocated only once the stream is
// known to hold all their bytes; those are decoded through a small buffer, chunk by chunk.
std::vector<int32_t> ReadElements(io::BinaryReader& ios, IntSizeEnum width, int32_t count) {
    // DecodeElements copies raw bytes into native integers, so a big-endian build would read wide
    // elements reversed.
    static_assert(std::endian::native == std::endian::little, "the wire order is the native order");
    const std::size_t size = ElementWidth(width);
    // The product is formed in 64 bits, so no count can overflow it. size must not be 0, since it
    // divides further down; both callers turn such widths away first.
    const int64_t need = static_cast<int64_t>(count) * static_cast<int64_t>(size);
    if (ios.BaseStream().Remaining() < need) {
        ios.ReadBytes(need);  // consumes what is there, as an element-by-element read would
        throw io::EndOfStreamError();
    }
    std::vector<int32_t> values(static_cast<std::size_t>(count));
    uint8_t chunk[4096];
    const std::size_t perChunk = sizeof(chunk) / size;
    for (std::size_t done = 0; done < values.size();) {
        // For Int16 perChunk is 2048, so 5000 elements arrive as 2048, 2048 and 904. The last
        // round asks only for its own bytes and leaves the data after the list unread.
        const std::size_t n = std::min(perChunk, values.size() - done);
        ios.ReadExactly(std::span<uint8_t>(chunk, n * size));
        int32_t* out = values.data() + done;
        switch (width) {
            case IntSizeEnum::Byte:
                DecodeElements<uint8_t>(chunk, out, n);
                break;
            case IntSizeEnum::SByte:
                DecodeElements<int8_t>(chunk, out, n);
                break;
            case IntSizeEnum::Int16:
                DecodeElements<int16_t>(chunk, out, n);
                break;
            default:
                DecodeElements<int32_t>(chunk, out, n);
                break;
        }
        done += n;
    }
    return values;
}

std::vector<int32_t> ReadList(io::BinaryReader& ios, IntSizeEnum width, int32_t count) {
    if (count <= 0 || ElementWidth(width) == 0) return {};
    return ReadElements(ios, width, count);
}

std::vector<int32_t> ReadArray(io::BinaryReader& ios, IntSizeEnum width, int32_t count) {
    // This test comes before the width test, because a negative count cast to size_t would ask for
    // an enormous vector of zeros.
    if (count < 0) throw io::InvalidDataError("An array count cannot be negative: " + std::to_string(count));
    if (ElementWidth(width) == 0) return std::vector<int32_t>(static_cast<std::size_t>(count), 0);
    return ReadElements(ios, width, count);
}

// The writers cast the count to uint8_t afterwards: 256 items would be announced as 0, and a
// reader would take the items for the next field.
void CheckByteCount(std::size_t count) {
    if (count > kByteCountLimit)
        throw std::invalid_argument("A byte-counted list holds at most 255 items, not " +
                                    std::to_string(count));
}

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<uint8_t> NetUtils::WriteUTF(std::string_view data, io::BinaryWriter& buffer) {
    // The prefix is a signed 32-bit number and ReadUTF rejects negative ones, so a longer text has
    // to be stopped before the cast.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("A string of more than 2^31 - 1 bytes cannot be written");
    buffer.WriteInt32(static_cast<int32_t>(data.size()));
    buffer.WriteBytes(BytesOf(data));
    return {data.begin(), data.end()};
}

void NetUtils::WriteListSizeByte(io::BinaryWriter& ios, IntSizeEnum lengthEum,
                                 const std::vector<int32_t>* list) {
    if (list == nullptr) {
        ios.WriteByte(0);
        return;
    }
    CheckByteCount(list->size());
    const std::size_t size = ElementWidth(lengthEum);
    // An empty list passes with any width, since the count byte 0 describes it fully.
    if (size == 0 && !list->empty())
        throw std::invalid_argument(
            "List elements cannot be written with the Int64 width (or an unknown width)");
    // The whole list goes out in one write, so a refused list leaves the stream untouched.
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + list->size() * size);
    bytes.push_back(static_cast<uint8_t>(list->size()));
    for (int32_t value : *list) {
        // Low byte first: 300 as Int16 gives 0x2C, 0x01, while as Byte only 0x2C is kept and reads
        // back as 44.
        const auto u = static_cast<uint32_t>(value);
        for (std::size_t k = 0; k < size; ++k) bytes.push_back(static_cast<uint8_t>(u >> (8 * k)));
    }
    ios.WriteBytes(bytes);
}

void NetUtils::WriteListString(io::BinaryWriter& ios, const std::vector<Estring>* tempList) {
    if (tempList == nullptr) {
        ios.WriteByte(0);
        return;
    }
    CheckByteCount(tempList->size());
    // Staging keeps a half-written list out of ios when a later item throws.
    io::MemoryStream staged;
    io::BinaryWriter writer(staged);
    writer.WriteByte(static_cast<uint8_t>(tempList->size()));
    for (const Estring& item : *tempList) writer.WriteString(item.ToString());
    ios.WriteBytes(staged.Buffer());
}

std::string NetUtils::ReadUTF(io::BinaryReader& buffer) {
    const int32_t count = buffer.ReadInt32();
    if (count < 0) throw io::InvalidDataError("A string length cannot be negative: " + std::to_string(count));
    return io::TextFromUtf8Bytes(buffer.ReadBytes(count));
}

std::string NetUtils::ReadByteUTF(io::BinaryReader& buffer) {
    const uint8_t count = buffer.ReadByte();
    return io::TextFromUtf8Bytes(buffer.ReadBytes(count));
}

std::vector<int32_t> NetUtils::ReadListSizeByte(io::BinaryReader& ios, IntSizeEnum lengthEum) {
    return ReadList(ios, lengthEum, ios.ReadByte());
}

std::vector<int32_t> NetUtils::ReadListSizeShort(io::BinaryReader& ios, IntSizeEnum lengthEum) {
    return ReadList(ios, lengthEum, ios.ReadInt16());
}

std::vector<int32_t> NetUtils::ReadArraySizeByte(io::BinaryReader& ios, IntSizeEnum lengthEum) {
    return ReadArray(ios, lengthEum, ios.ReadByte());
}

std::vector<int32_t> NetUtils::ReadArraySizeShort(io::BinaryReader& ios, IntSizeEnum lengthEum) {
    // The count is signed, so the bytes FF FF mean -1 and throw here, where ReadListSizeShort
    // returns an empty list.
    return ReadArray(ios, lengthEum, ios.ReadInt16());
}

std::vector<std::string> NetUtils::ReadStrArray(io::BinaryReader& ios) {
    const uint8_t count = ios.ReadByte();
    std::vector<std::string> values;
    values.reserve(count);
    for (uint8_t i = 0; i < count; ++i) values.push_back(ReadUTF(ios));
    return values;
}

std::vector<float> NetUtils::ReadFloatArray(io::BinaryReader& ios) {
    const uint8_t count = ios.ReadByte();
    // The one-byte count limits this to 255 floats, so allocating before reading costs at most
    // 1020 bytes even when the stream is cut short.
    std::vector<float> values(count);
    for (float& v : values) v = ios.ReadSingle();
    return values;
}

std::vector<int64_t> NetUtils::ReadLongArray(io::BinaryReader& ios) {
    const uint8_t count = ios.ReadByte();
    std::vector<int64_t> values(count);
    for (int64_t& v : values) v = ios.ReadInt64();
    return values;
}

void NetUtils::PositionToVector3(io::BinaryReader& stream, engine::Vector3& v) {
    // Both halves are read before v is touched, so a stream that ends inside z leaves the vector
    // as it was.
    const int16_t x = stream.ReadInt16();
    const int16_t z = stream.ReadInt16();
    v.x = static_cast<float>(x);
    v.z = static_cast<float>(z);
}

// The returned span views the caller's own storage and is valid only as long as that is.
std::span<uint8_t> NetUtils::DecryptBytes(std::span<uint8_t> data) {
    substitution::Apply(data, substitution::kEncryptKeys);
    return data;
}

std::span<uint8_t> NetUtils::DecryptBytesAlt(std::span<uint8_t> data) {
    substitution::Apply(data, substitution::kEncryptKeysAlt);
    return data;
}

io::BinaryReader NetUtils::EncryptBinary(io::BinaryReader& ios) {
    // rest is a separate copy, so decoding it in place leaves the old stream's content unchanged.
    std::vector<uint8_t> rest = ios.ReadBytes(ios.BaseStream().Remaining());
    DecryptBytes(rest);
    // The new reader owns its stream, so it stays usable after ios is gone.
    return io::BinaryReader(std::make_unique<io::MemoryStream>(std::move(rest)));
}
