// NetUtils: every width of the counted lists and arrays, the string layouts, the position,
// the decoders and the refusals that keep the wire in step.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/MemoryStream.h"
#include "foundation/NetUtils.h"
#include "foundation/SubstitutionTables.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Ints = std::vector<int32_t>;

// A reader over fixed bytes, keeping its stream alive.
struct Wire {
    explicit Wire(Bytes bytes) : stream(std::move(bytes)), reader(stream) {}
    io::MemoryStream stream;
    io::BinaryReader reader;
};

Bytes Written(IntSizeEnum width, const Ints* list) {
    io::MemoryStream stream;
    io::BinaryWriter writer(stream);
    NetUtils::WriteListSizeByte(writer, width, list);
    return stream.ToArray();
}

TEST(NetUtilsTest, ByteCountedListWritesEveryWidth) {
    struct Case {
        IntSizeEnum width;
        Ints list;
        Bytes wire;
    };
    const Case cases[] = {
        {IntSizeEnum::Byte, {300, -1, 7}, {3, 0x2C, 0xFF, 0x07}},  // low 8 bits only
        {IntSizeEnum::SByte, {-128, 127, 256}, {3, 0x80, 0x7F, 0x00}},
        {IntSizeEnum::Int16, {-2, 0x12345}, {2, 0xFE, 0xFF, 0x45, 0x23}},  // low 16 bits only
        {IntSizeEnum::Int32, {-2, 0x01020304}, {2, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}},
        {IntSizeEnum::Int64, {}, {0}},  // an empty list writes its count alone
        {IntSizeEnum::Byte, {}, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.width, &c.list), c.wire) << static_cast<int>(c.width);
}

TEST(NetUtilsTest, ListReadersEveryWidthAndCount) {
    struct Case {
        bool shortCount;
        IntSizeEnum width;
        Bytes wire;
        Ints list;
        std::size_t consumed;
    };
    const Case cases[] = {
        {false, IntSizeEnum::Byte, {2, 0xFF, 0x80}, {255, 128}, 3},
        {false, IntSizeEnum::SByte, {2, 0xFF, 0x80}, {-1, -128}, 3},
        {false, IntSizeEnum::Int16, {1, 0x00, 0x80}, {-32768}, 3},
        {false, IntSizeEnum::Int32, {1, 0xFF, 0xFF, 0xFF, 0x7F}, {2147483647}, 5},
        {false, IntSizeEnum::Int64, {3, 9, 9}, {}, 1},  // only the count is consumed
        {false, static_cast<IntSizeEnum>(9), {3, 9, 9}, {}, 1},
        {true, IntSizeEnum::Byte, {2, 0, 0xFF, 0x01}, {255, 1}, 4},
        {true, IntSizeEnum::SByte, {1, 0, 0xFE}, {-2}, 3},
        {true, IntSizeEnum::Int16, {1, 0, 0x34, 0x12}, {0x1234}, 4},
        {true, IntSizeEnum::Int32, {1, 0, 0, 0, 0, 0x80}, {INT32_MIN}, 6},
        {true, IntSizeEnum::Int64, {5, 0, 1}, {}, 2},
        {true, IntSizeEnum::Int16, {0xFF, 0xFF, 1, 2}, {}, 2},  // a negative short count: empty
    };
    for (const Case& c : cases) {
        Wire wire(c.wire);
        const Ints got = c.shortCount ? NetUtils::ReadListSizeShort(wire.reader, c.width)
                                      : NetUtils::ReadListSizeByte(wire.reader, c.width);
        EXPECT_EQ(got, c.list) << static_cast<int>(c.width) << (c.shortCount ? " short" : " byte");
        EXPECT_EQ(wire.stream.Position(), static_cast<int64_t>(c.consumed));
    }
}

TEST(NetUtilsTest, ArrayReadersGiveZerosForInt64AndRefuseNegativeCounts) {
    Wire byteCount(Bytes{4, 0xAA});
    EXPECT_EQ(NetUtils::ReadArraySizeByte(byteCount.reader, IntSizeEnum::Int64), Ints(4, 0));
    EXPECT_EQ(byteCount.stream.Position(), 1);

    Wire shortCount(Bytes{3, 0, 0xAA});
    EXPECT_EQ(NetUtils::ReadArraySizeShort(shortCount.reader, IntSizeEnum::Int64), Ints(3, 0));
    EXPECT_EQ(shortCount.stream.Position(), 2);

    Wire widths(Bytes{2, 0, 0xFE, 0xFF, 0x01, 0x00, 2, 0xFF, 0x01});
    EXPECT_EQ(NetUtils::ReadArraySizeShort(widths.reader, IntSizeEnum::Int16), (Ints{-2, 1}));
    EXPECT_EQ(NetUtils::ReadArraySizeByte(widths.reader, IntSizeEnum::Byte), (Ints{255, 1}));

    Wire negative(Bytes{0xFE, 0xFF});
    EXPECT_THROW(NetUtils::ReadArraySizeShort(negative.reader, IntSizeEnum::Int32), io::InvalidDataError);
}

TEST(NetUtilsTest, ByteCountedListOf255RoundTrips) {
    Ints list(255);
    for (int i = 0; i < 255; ++i) list[i] = i * 100 - 12000;
    const Bytes wire = Written(IntSizeEnum::Int16, &list);
    ASSERT_EQ(wire.size(), 1u + 255 * 2);
    EXPECT_EQ(wire[0], 0xFF);
    Wire back(wire);
    EXPECT_EQ(NetUtils::ReadListSizeByte(back.reader, IntSizeEnum::Int16), list);
}

TEST(NetUtilsTest, NullListIsOneZeroByteAndReadsBackEmpty) {
    const Bytes wire = Written(IntSizeEnum::Int32, nullptr);
    EXPECT_EQ(wire, Bytes{0});
    Wire back(wire);
    EXPECT_TRUE(NetUtils::ReadListSizeByte(back.reader, IntSizeEnum::Int32).empty());
}

TEST(NetUtilsTest, ShortCountedListOf300Int16ReadsAllElements) {
    Bytes wire{0x2C, 0x01};  // 300
    for (int i = 0; i < 300; ++i) {
        wire.push_back(static_cast<uint8_t>(i));
        wire.push_back(static_cast<uint8_t>(i >> 8));
    }
    Wire back(wire);
    const Ints got = NetUtils::ReadListSizeShort(back.reader, IntSizeEnum::Int16);
    ASSERT_EQ(got.size(), 300u);
    EXPECT_EQ(got[299], 299);
    EXPECT_EQ(back.stream.Position(), 602);
}

TEST(NetUtilsTest, LargestShortCountReadsEveryElement) {
    // 32767 elements span many of the reader's internal chunks, in every width.
    const std::pair<IntSizeEnum, std::size_t> widths[] = {
        {IntSizeEnum::Byte, 1}, {IntSizeEnum::SByte, 1}, {IntSizeEnum::Int16, 2}, {IntSizeEnum::Int32, 4}};
    for (const auto& [width, size] : widths) {
        Bytes wire{0xFF, 0x7F};
        for (int32_t i = 0; i < 32767; ++i)
            for (std::size_t k = 0; k < size; ++k)
                wire.push_back(static_cast<uint8_t>((i * 2654435761u) >> (8 * k)));
        Wire back(wire);
        const Ints got = NetUtils::ReadListSizeShort(back.reader, width);
        ASSERT_EQ(got.size(), 32767u);
        EXPECT_EQ(back.stream.Position(), back.stream.Length());
        for (int32_t i : {0, 1, 2047, 2048, 4095, 32766}) {
            const uint32_t bits = i * 2654435761u;
            const int32_t expected = width == IntSizeEnum::Byte    ? static_cast<int32_t>(bits & 0xFF)
                                     : width == IntSizeEnum::SByte ? static_cast<int8_t>(bits)
                                     : width == IntSizeEnum::Int16 ? static_cast<int16_t>(bits)
                                                                   : static_cast<int32_t>(bits);
            EXPECT_EQ(got[i], expected) << static_cast<int>(width) << " " << i;
        }
    }
}

TEST(NetUtilsTest, UnwritableListsAreRefusedBeforeAnyByte) {
    const Ints tooMany(256, 1);
    const Ints someInt64{1, 2};
    const Ints unknownWidth{1};
    io::MemoryStream stream(Bytes{0xEE});
    stream.SetPosition(1);
    io::BinaryWriter writer(stream);
    EXPECT_THROW(NetUtils::WriteListSizeByte(writer, IntSizeEnum::Byte, tooMany), std::invalid_argument);
    EXPECT_THROW(NetUtils::WriteListSizeByte(writer, IntSizeEnum::Int64, someInt64), std::invalid_argument);
    EXPECT_THROW(NetUtils::WriteListSizeByte(writer, static_cast<IntSizeEnum>(-1), unknownWidth),
                 std::invalid_argument);
    const std::vector<Estring> strings(256, Estring("x"));
    EXPECT_THROW(NetUtils::WriteListString(writer, strings), std::invalid_argument);
    EXPECT_EQ(stream.Buffer(), Bytes{0xEE});
    EXPECT_EQ(stream.Position(), 1);
}

TEST(NetUtilsTest, ElementsCutByTheEndOfStreamThrow) {
    Wire list(Bytes{3, 1, 0, 2});  // three Int16 announced, one and a half there
    EXPECT_THROW(NetUtils::ReadListSizeByte(list.reader, IntSizeEnum::Int16), io::EndOfStreamError);
    // A huge announced count with few bytes: an error, not a 32767-element allocation of data.
    Wire huge(Bytes{0xFF, 0x7F, 1, 2, 3, 4});
    EXPECT_THROW(NetUtils::ReadListSizeShort(huge.reader, IntSizeEnum::Int32), io::EndOfStreamError);
    Wire count(Bytes{});
    EXPECT_THROW(NetUtils::ReadListSizeByte(count.reader, IntSizeEnum::Byte), io::EndOfStreamError);
    Wire shortCount(Bytes{1});
    EXPECT_THROW(NetUtils::ReadArraySizeShort(shortCount.reader, IntSizeEnum::Byte), io::EndOfStreamError);
    Wire floats(Bytes{2, 0, 0, 0x80, 0x3F, 0});
    EXPECT_THROW(NetUtils::ReadFloatArray(floats.reader), io::EndOfStreamError);
}

TEST(NetUtilsTest, LongAndShortStrings) {
    io::MemoryStream stream;
    io::BinaryWriter writer(stream);
    const std::vector<uint8_t> bytes = NetUtils::WriteUTF("é你", writer);
    EXPECT_EQ(bytes, (Bytes{0xC3, 0xA9, 0xE4, 0xBD, 0xA0}));
    EXPECT_EQ(stream.Buffer(), (Bytes{5, 0, 0, 0, 0xC3, 0xA9, 0xE4, 0xBD, 0xA0}));

    Wire twice(Bytes{2, 0, 0, 0, 'h', 'i', 2, 0, 0, 0, 'h', 'i', 3, 'a', 'b', 'c', 0, 0, 0, 0});
    EXPECT_EQ(NetUtils::ReadUTF(twice.reader), "hi");
    EXPECT_EQ(NetUtils::ReadUTFEncrypt(twice.reader), "hi");
    EXPECT_EQ(NetUtils::ReadByteUTF(twice.reader), "abc");
    EXPECT_EQ(NetUtils::ReadUTF(twice.reader), "");
}

TEST(NetUtilsTest, StringCutByTheEndOfStreamGivesTheBytesThatRemain) {
    Wire cut(Bytes{10, 0, 0, 0, 'a', 'b'});
    EXPECT_EQ(NetUtils::ReadUTF(cut.reader), "ab");
    Wire shortCut(Bytes{200, 'x'});
    EXPECT_EQ(NetUtils::ReadByteUTF(shortCut.reader), "x");
    // Cut inside a character: the partial character becomes U+FFFD, never raw bytes.
    Wire inside(Bytes{3, 0xE4, 0xBD});
    EXPECT_EQ(NetUtils::ReadByteUTF(inside.reader).substr(0, 3), "\xEF\xBF\xBD");
    Wire countCut(Bytes{1, 0});
    EXPECT_THROW(NetUtils::ReadUTF(countCut.reader), io::EndOfStreamError);
}

TEST(NetUtilsTest, NegativeLongStringCountIsAnError) {
    Wire negative(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 'a'});
    EXPECT_THROW(NetUtils::ReadUTF(negative.reader), io::InvalidDataError);
    // A count far past the input: the bytes left, no allocation by the count.
    Wire huge(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 'a'});
    EXPECT_EQ(NetUtils::ReadUTF(huge.reader), "a");
}

TEST(NetUtilsTest, ArraysOfStringsFloatsAndLongs) {
    io::MemoryStream stream;
    io::BinaryWriter writer(stream);
    writer.WriteByte(2);
    NetUtils::WriteUTF("one", writer);
    NetUtils::WriteUTF("", writer);
    writer.WriteByte(2);
    writer.WriteSingle(1.25f);
    writer.WriteSingle(-0.0f);
    writer.WriteByte(1);
    writer.WriteInt64(-5);
    writer.WriteByte(0);
    stream.SetPosition(0);
    io::BinaryReader reader(stream);
    EXPECT_EQ(NetUtils::ReadStrArray(reader), (std::vector<std::string>{"one", ""}));
    const std::vector<float> floats = NetUtils::ReadFloatArray(reader);
    ASSERT_EQ(floats.size(), 2u);
    EXPECT_EQ(floats[0], 1.25f);
    EXPECT_TRUE(std::signbit(floats[1]));
    EXPECT_EQ(NetUtils::ReadLongArray(reader), std::vector<int64_t>{-5});
    EXPECT_TRUE(NetUtils::ReadLongArray(reader).empty());
}

TEST(NetUtilsTest, ListOfProtectedStringsUsesWriterStrings) {
    const std::vector<Estring> list{Estring("ab"), Estring("é"), Estring("")};
    io::MemoryStream stream;
    io::BinaryWriter writer(stream);
    NetUtils::WriteListString(writer, list);
    NetUtils::WriteListString(writer, nullptr);
    EXPECT_EQ(stream.Buffer(), (Bytes{3, 2, 'a', 'b', 2, 0xC3, 0xA9, 0, 0}));

    stream.SetPosition(1);
    io::BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_EQ(reader.ReadString(), "é");
}

TEST(NetUtilsTest, PositionSetsXAndZAndKeepsY) {
    Wire wire(Bytes{0x0A, 0x00, 0xF6, 0xFF});
    engine::Vector3 v(1.0f, 2.5f, 3.0f);
    NetUtils::PositionToVector3(wire.reader, v);
    EXPECT_EQ(v.x, 10.0f);
    EXPECT_EQ(v.y, 2.5f);
    EXPECT_EQ(v.z, -10.0f);

    Wire cut(Bytes{0x0A, 0x00, 0xF6});
    engine::Vector3 kept(1.0f, 2.0f, 3.0f);
    EXPECT_THROW(NetUtils::PositionToVector3(cut.reader, kept), io::EndOfStreamError);
    EXPECT_EQ(kept.x, 1.0f);
}

TEST(NetUtilsTest, DecodersWorkInPlaceAndInvertTheProducerTables) {
    Bytes all(256);
    for (int b = 0; b < 256; ++b) all[b] = static_cast<uint8_t>(b);

    Bytes data = all;
    const std::span<uint8_t> result = NetUtils::DecryptBytes(data);
    EXPECT_EQ(result.data(), data.data());
    EXPECT_EQ(result.size(), data.size());
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(data[b], substitution::kEncryptKeys[b]);
        EXPECT_EQ(substitution::kEncryptKeysInverse[data[b]], b);
    }

    // What the packer enciphers with the inverse table comes back through DecryptBytesAlt.
    Bytes body = all;
    for (uint8_t& b : body) b = substitution::kEncryptKeysAltInverse[b];
    EXPECT_NE(body, all);
    NetUtils::DecryptBytesAlt(body);
    EXPECT_EQ(body, all);
    EXPECT_NE(substitution::kEncryptKeys, substitution::kEncryptKeysAlt);

    Bytes empty;
    EXPECT_TRUE(NetUtils::DecryptBytes(empty).empty());
}

TEST(NetUtilsTest, EncryptBinaryDeciphersTheRestIntoANewReader) {
    Bytes plain{'r', 'e', 's', 't'};
    Bytes wire{0x01, 0x02};
    for (uint8_t b : plain) wire.push_back(substitution::kEncryptKeysInverse[b]);
    Wire old(wire);
    EXPECT_EQ(old.reader.ReadInt16(), 0x0201);

    io::BinaryReader fresh = NetUtils::EncryptBinary(old.reader);
    EXPECT_EQ(old.stream.Position(), old.stream.Length());
    EXPECT_EQ(fresh.BaseStream().Position(), 0);
    EXPECT_EQ(fresh.ReadBytes(10), plain);

    io::BinaryReader none = NetUtils::EncryptBinary(old.reader);
    EXPECT_EQ(none.BaseStream().Length(), 0);
}

}  // namespace
