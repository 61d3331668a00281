#pragma once
// Binary message helpers shared with the gameplay module and its server data: counted
// strings, counted integer lists and arrays whose element width IntSizeEnum chooses, arrays
// of strings, floats and 64-bit integers, a packed position, and the two fixed byte decoders.
// Everything is little-endian; strings are UTF-8. The helpers work at the position of the
// reader or writer and never seek. Nothing is caught here: every error reaches the caller.
//
// Errors: io::EndOfStreamError when the input ends inside a count or an element;
// io::InvalidDataError for a count that cannot be (a negative string length, a negative
// array count); std::invalid_argument for a list that the writers cannot represent (more
// than 255 items behind a byte count, items with the Int64 width), raised before any byte
// is written. Counts read from the input never drive an allocation past the bytes left.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BinaryReader.h"
#include "foundation/BinaryWriter.h"
#include "foundation/Estring.h"
#include "platform/core/Math.h"

// Width of each element of a counted integer list on the wire. In memory the elements are
// 32-bit signed integers; Int64 (and any value outside the table) carries no elements.
enum class IntSizeEnum : int32_t {
    Byte = 0,   // 1 byte, unsigned
    SByte = 1,  // 1 byte, signed
    Int16 = 2,  // 2 bytes, signed
    Int32 = 3,  // 4 bytes, signed
    Int64 = 4,  // no element is written or read
};

class NetUtils {
  public:
    NetUtils() = delete;

    // ---- Writers
    // A 32-bit byte count, then the UTF-8 bytes; returns those bytes.
    static std::vector<uint8_t> WriteUTF(std::string_view data, io::BinaryWriter& buffer);
    // A null list writes the single byte 0. Otherwise the count as one byte, then each element
    // in the chosen width (only its low 8 or 16 bits for the narrow widths); with Int64 only
    // the count, so a non-empty Int64 list is refused rather than silently dropped.
    static void WriteListSizeByte(io::BinaryWriter& ios, IntSizeEnum lengthEum,
                                  const std::vector<int32_t>* list);
    static void WriteListSizeByte(io::BinaryWriter& ios, IntSizeEnum lengthEum,
                                  const std::vector<int32_t>& list) {
        WriteListSizeByte(ios, lengthEum, &list);
    }
    // A null list writes the single byte 0. Otherwise the count as one byte, then each
    // element's plain text as a writer string (7-bit byte count, then UTF-8).
    static void WriteListString(io::BinaryWriter& ios, const std::vector<Estring>* tempList);
    static void WriteListString(io::BinaryWriter& ios, const std::vector<Estring>& tempList) {
        WriteListString(ios, &tempList);
    }

    // ---- Readers
    // A 32-bit byte count, then UTF-8. When the stream ends inside the bytes, the text of the
    // bytes that are there.
    static std::string ReadUTF(io::BinaryReader& buffer);
    // The same with a one-byte count.
    static std::string ReadByteUTF(io::BinaryReader& buffer);
    // Exactly ReadUTF: nothing is deciphered, the name is kept for the gameplay module.
    static std::string ReadUTFEncrypt(io::BinaryReader& buffer) { return ReadUTF(buffer); }

    // A one-byte (or 16-bit signed) count, then the elements. With Int64 or a width outside
    // the table only the count is consumed: the list readers give an empty list, the array
    // readers as many zeros as the count says. A negative short count gives an empty list,
    // and InvalidDataError from the array reader.
    static std::vector<int32_t> ReadListSizeByte(io::BinaryReader& ios, IntSizeEnum lengthEum);
    static std::vector<int32_t> ReadListSizeShort(io::BinaryReader& ios, IntSizeEnum lengthEum);
    static std::vector<int32_t> ReadArraySizeByte(io::BinaryReader& ios, IntSizeEnum lengthEum);
    static std::vector<int32_t> ReadArraySizeShort(io::BinaryReader& ios, IntSizeEnum lengthEum);

    // A one-byte count, then that many long strings / 4-byte floats / 8-byte integers.
    static std::vector<std::string> ReadStrArray(io::BinaryReader& ios);
    static std::vector<float> ReadFloatArray(io::BinaryReader& ios);
    static std::vector<int64_t> ReadLongArray(io::BinaryReader& ios);

    // x then z as 16-bit signed integers into v.x and v.z; v.y keeps its value.
    static void PositionToVector3(io::BinaryReader& stream, engine::Vector3& v);

    // ---- Decoders: in place, returning the argument itself.
    static std::span<uint8_t> DecryptBytes(std::span<uint8_t> data);
    static std::span<uint8_t> DecryptBytesAlt(std::span<uint8_t> data);
    // Everything from the reader's position to the end of its stream, passed through
    // DecryptBytes, in a new reader over a new memory stream. The old reader ends at the end.
    static io::BinaryReader EncryptBinary(io::BinaryReader& ios);
};
