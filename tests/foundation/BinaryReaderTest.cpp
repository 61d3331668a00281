// The little-endian reader and writer over memory streams: widths, 7-bit counts, end of
// stream and counts that must not drive allocations.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/BinaryReader.h"
#include "foundation/BinaryWriter.h"
#include "foundation/MemoryStream.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(BinaryReaderTest, NumbersRoundTripLittleEndian) {
    io::MemoryStream stream;
    io::BinaryWriter writer(stream);
    writer.WriteByte(0xFE);
    writer.WriteSByte(-2);
    writer.WriteInt16(-2);
    writer.WriteUInt16(0xBEEF);
    writer.WriteInt32(0x12345678);
    writer.WriteUInt32(0xFFFFFFFFu);
    writer.WriteInt64(std::numeric_limits<int64_t>::min());
    writer.WriteUInt64(0x0102030405060708ull);
    writer.WriteSingle(-1.5f);
    writer.WriteDouble(0.1);
    writer.WriteBoolean(true);

    const Bytes& b = stream.Buffer();
    ASSERT_EQ(b.size(), 1u + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 8 + 1);
    EXPECT_EQ((Bytes{b.begin() + 6, b.begin() + 10}), (Bytes{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ((Bytes{b.begin() + 22, b.begin() + 30}), (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));

    stream.SetPosition(0);
    io::BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadByte(), 0xFE);
    EXPECT_EQ(reader.ReadSByte(), -2);
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt16(), 0xBEEF);
    EXPECT_EQ(reader.ReadInt32(), 0x12345678);
    EXPECT_EQ(reader.ReadUInt32(), 0xFFFFFFFFu);
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(reader.ReadUInt64(), 0x0102030405060708ull);
    EXPECT_EQ(reader.ReadSingle(), -1.5f);
    EXPECT_EQ(reader.ReadDouble(), 0.1);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_THROW(reader.ReadByte(), io::EndOfStreamError);
}

TEST(BinaryReaderTest, ValueCutByTheEndOfStreamThrows) {
    io::MemoryStream stream(Bytes{1, 2, 3});
    io::BinaryReader reader(stream);
    EXPECT_THROW(reader.ReadInt32(), io::EndOfStreamError);
}

TEST(BinaryReaderTest, ReadBytesGivesWhatRemainsAndBoundsTheAllocation) {
    io::MemoryStream stream(Bytes{1, 2, 3, 4});
    io::BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadBytes(1), Bytes{1});
    // A huge count from the input must not be allocated: only the 3 bytes left come back.
    const Bytes rest = reader.ReadBytes(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(rest, (Bytes{2, 3, 4}));
    EXPECT_GE(rest.capacity(), 3u);
    EXPECT_LT(rest.capacity(), 1024u);
    EXPECT_TRUE(reader.ReadBytes(5).empty());
    EXPECT_THROW(reader.ReadBytes(-1), std::invalid_argument);
}

TEST(BinaryReaderTest, SevenBitCountsAtTheGroupBoundaries) {
    struct Case {
        int32_t value;
        Bytes wire;
    };
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {std::numeric_limits<int32_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const Case& c : cases) {
        io::MemoryStream stream;
        io::BinaryWriter(stream).Write7BitEncodedInt(c.value);
        EXPECT_EQ(stream.Buffer(), c.wire) << c.value;
        stream.SetPosition(0);
        EXPECT_EQ(io::BinaryReader(stream).Read7BitEncodedInt(), c.value) << c.value;
    }
}

TEST(BinaryReaderTest, OverlongSevenBitCountIsInvalid) {
    io::MemoryStream tooLong(Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
    EXPECT_THROW(io::BinaryReader(tooLong).Read7BitEncodedInt(), io::InvalidDataError);
    io::MemoryStream highBits(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x1F});
    EXPECT_THROW(io::BinaryReader(highBits).Read7BitEncodedInt(), io::InvalidDataError);
}

TEST(BinaryReaderTest, WriterStringCountsUtf8Bytes) {
    io::MemoryStream stream;
    io::BinaryWriter writer(stream);
    writer.WriteString("é");  // one character, two bytes
    writer.WriteString(std::string(128, 'a'));
    const Bytes& b = stream.Buffer();
    EXPECT_EQ((Bytes{b.begin(), b.begin() + 3}), (Bytes{0x02, 0xC3, 0xA9}));
    EXPECT_EQ((Bytes{b.begin() + 3, b.begin() + 5}), (Bytes{0x80, 0x01}));

    stream.SetPosition(0);
    io::BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadString(), "é");
    EXPECT_EQ(reader.ReadString(), std::string(128, 'a'));
}

TEST(BinaryReaderTest, WriterStringCutByTheEndOfStreamThrows) {
    io::MemoryStream stream(Bytes{0x05, 'a', 'b'});
    EXPECT_THROW(io::BinaryReader(stream).ReadString(), io::EndOfStreamError);
}

TEST(BinaryReaderTest, TextFromIllFormedBytesIsWellFormed) {
    const Bytes cut{'a', 0xE4, 0xBD};  // "a" and the first two bytes of a three-byte character
    const std::string text = io::TextFromUtf8Bytes(cut);
    EXPECT_EQ(text.substr(0, 1), "a");
    EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(io::TextFromUtf8Bytes(Bytes{0xE4, 0xBD, 0xA0}), "你");
}

TEST(BinaryReaderTest, MemoryStreamWriteAfterSeekPastTheEndZeroFills) {
    io::MemoryStream stream;
    stream.SetPosition(3);
    io::BinaryWriter(stream).WriteByte(9);
    EXPECT_EQ(stream.Buffer(), (Bytes{0, 0, 0, 9}));
    EXPECT_EQ(stream.Remaining(), 0);
    stream.SetPosition(10);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_THROW(stream.SetPosition(-1), std::out_of_range);
}

}  // namespace
