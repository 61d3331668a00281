/*
 * Builds archives in memory, alters some of their bytes, and checks what the reader lists, decodes
 * and refuses. The constructor reads the directory and raises ZipError if it is broken; Open then
 * gives a stream for one entry, which is read until it returns 0. Trouble in an entry's data shows
 * only when that entry is opened or read. PatchBytes returns how many places it changed, and the
 * tests assert that number so that a patch that missed cannot pass unnoticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ZipBuilder.h"
#include "platform/io/ZipReader.h"

namespace engine {
namespace {

// A read of 0 bytes ends the loop; damage comes out as an exception, which callers can expect from
// this one call.
std::string ReadAll(ZipReader& reader, std::size_t index) {
    auto stream = reader.Open(index);
    std::string out;
    std::uint8_t buf[7];  // small on purpose: data crosses many reads
    for (std::size_t n; (n = stream.Read(buf)) > 0;) {
        out.append(reinterpret_cast<const char*>(buf), n);
    }
    return out;
}

class ZipReaderTest : public ::testing::Test {
  protected:
    // The encoding is shared by the process, so it is put back here, which also happens after a
    // failed assertion.
    ~ZipReaderTest() override { ZipReader::SetDefaultEntryNameEncoding(ZipNameEncoding::Guess); }
};

TEST_F(ZipReaderTest, EntriesInArchiveOrderWithKindsAndData) {
    const auto bytes = ZipBuilder()
                           .Folder("dir")
                           .File("dir/a.txt", "alpha, long enough to be deflated ........")
                           .File("b.bin", "stored", false)
                           .Symlink("link", "/etc")
                           .Encrypted("secret", "s")
                           .Build();
    ZipReader reader(bytes);
    const auto& e = reader.Entries();
    ASSERT_EQ(e.size(), 5u);
    // The builder was given "dir"; the listing has the trailing slash that marks a folder in a
    // ZIP.
    EXPECT_EQ(e[0].name, "dir/");
    EXPECT_TRUE(e[0].isDirectory);
    EXPECT_EQ(e[1].name, "dir/a.txt");
    EXPECT_FALSE(e[1].isDirectory);
    // This is the size of the inflated data, 42 characters, not of the packed data.
    EXPECT_EQ(e[1].size, 42u);
    EXPECT_EQ(ReadAll(reader, 1), "alpha, long enough to be deflated ........");
    EXPECT_EQ(ReadAll(reader, 2), "stored");
    EXPECT_TRUE(e[3].isSymlink);
    EXPECT_FALSE(e[1].isSymlink);
    EXPECT_TRUE(e[4].encrypted);
    EXPECT_FALSE(e[1].encrypted);
    // An encrypted entry does not spoil the listing; only opening it fails.
    EXPECT_THROW(reader.Open(4), ZipError) << "no password is ever given";
}

TEST_F(ZipReaderTest, RawNamesKeepNulBytesThatLibraryNamesHide) {
    auto bytes = ZipBuilder().File("aNULb", "x").Build();
    // Three bytes replace three, so the lengths and offsets in the archive still hold. The name
    // stands in the local header and in the directory, hence 2.
    ASSERT_EQ(PatchBytes(bytes, "NUL", std::string("\0\0\0", 3)), 2);
    ZipReader reader(bytes);
    EXPECT_EQ(reader.Entries()[0].rawName, std::string("a\0\0\0b", 5));
}

TEST_F(ZipReaderTest, NameEncodingIsAProcessWideSetting) {
    auto bytes = ZipBuilder().File("caf?.txt", "x").Build();
    ASSERT_EQ(PatchBytes(bytes, "caf?", "caf\x81"), 2);  // 0x81 is u-umlaut in code page 437
    EXPECT_EQ(ZipReader::DefaultEntryNameEncoding(), ZipNameEncoding::Guess);
    // A lone 0x81 is not valid UTF-8, so Guess reads it as code page 437 and returns the letter as
    // UTF-8, c3 bc.
    EXPECT_EQ(ZipReader(bytes).Entries()[0].name, "caf\xc3\xbc.txt");
    ZipReader::SetDefaultEntryNameEncodingUtf8();
    EXPECT_EQ(ZipReader::DefaultEntryNameEncoding(), ZipNameEncoding::Utf8);
    EXPECT_EQ(ZipReader(bytes).Entries()[0].name, "caf\x81.txt")
        << "raw bytes, checked as UTF-8 by the unpacker";
    const auto utf8 = ZipBuilder().File("\xe4\xb8\xad", "x").Build();
    EXPECT_EQ(ZipReader(utf8).Entries()[0].name, "\xe4\xb8\xad");
}

TEST_F(ZipReaderTest, Zip64DirectoryOfManyEntries) {
    ZipBuilder builder;
    // The classic end record counts entries in 16 bits, at most 65535, so 70000 entries need the
    // ZIP64 records.
    for (int i = 0; i < 70000; ++i) {
        builder.File(std::to_string(i), "", false);
    }
    auto bytes = builder.Build();
    // The signature is replaced by itself: the call changes nothing and serves to count it.
    ASSERT_EQ(PatchBytes(bytes, "PK\x06\x07", "PK\x06\x07"), 1) << "the archive has a ZIP64 locator";
    ZipReader reader(bytes);
    ASSERT_EQ(reader.Entries().size(), 70000u);
    EXPECT_EQ(reader.Entries()[69999].rawName, "69999");
}

TEST_F(ZipReaderTest, AnArchiveWhoseDirectoryReadsTwoWaysIsRefused) {
    auto bytes = ZipBuilder().File("l", "x").Build();
    // A comment that looks like an empty end record: the name walk takes the real end, the
    // library the fake one. Such an archive must be refused, not read either way.
    const std::string comment = std::string("PK\x05\x06", 4) + std::string(18, '\0');
    // Without a comment, an archive ends with the comment's two-byte length, low byte first. The
    // comment has 4 + 18 = 22 bytes, the size of an end record, so setting the low byte is enough.
    bytes[bytes.size() - 2] = static_cast<std::uint8_t>(comment.size());
    bytes.insert(bytes.end(), comment.begin(), comment.end());
    EXPECT_THROW(ZipReader{bytes}, ZipError);
}

TEST_F(ZipReaderTest, DamagedArchivesAndDataRaise) {
    const auto good = ZipBuilder().File("l", std::string(3000, 'q')).Build();
    EXPECT_THROW(ZipReader(std::vector<std::uint8_t>{}), ZipError);
    // One byte short, the end record is incomplete.
    EXPECT_THROW(ZipReader(std::vector<std::uint8_t>(good.begin(), good.end() - 1)), ZipError);
    EXPECT_THROW(ZipReader(std::vector<std::uint8_t>(100, 0)), ZipError);

    auto badCrc = ZipBuilder().File("l", "plain stored data", false).Build();
    // Stored data lies in the archive as it is, so it is found once. The length stays the same and
    // only the CRC, still that of the old text, gives the change away.
    ASSERT_EQ(PatchBytes(badCrc, "plain", "PLAIN"), 1);
    ZipReader reader(badCrc);
    EXPECT_THROW(ReadAll(reader, 0), ZipError);
}

// ZIP keeps its numbers low byte first: 1048576 (0x100000) becomes 00 00 10 00.
std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// An archive may declare any size for an entry whose data (and CRC) say otherwise; the
// declared size is what callers cap and plan by, so a difference is damage.
TEST_F(ZipReaderTest, AnEntryWhoseDataDiffersFromItsDeclaredSizeIsDamaged) {
    struct Case {
        const char* name;
        std::string data;
        bool deflate;
        std::uint32_t declared;
        const char* error;
        // Upper bound on the bytes given out before the error: with 100 declared, the caller must
        // not receive more than 100 of the 1048576 held.
        std::size_t mostHandedOut;
    };
    const Case cases[] = {
        {"deflated, declares less", std::string(1 << 20, 'z'), true, 100,
         "it holds more than the 100 bytes it declares", 100},
        {"deflated, declares more", std::string(1 << 20, 'z'), true, 2 << 20,
         "it holds 1048576 of the 2097152 bytes it declares", 1 << 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = ZipBuilder().File("l", c.data, c.deflate).Build();
        const int patched =
            PatchBytes(bytes, Le32(static_cast<std::uint32_t>(c.data.size())), Le32(c.declared));
        // The data deflates to far less than 1 MiB, so the packed size differs and only the two
        // fields for the full size match.
        ASSERT_EQ(patched, 2) << "the local header and the directory both declare it";
        ZipReader reader(bytes);
        // The listing repeats the declared size unchecked; the difference shows only while
        // reading.
        ASSERT_EQ(reader.Entries()[0].size, c.declared);
        auto stream = reader.Open(0);
        std::vector<std::uint8_t> buf(4096);
        std::size_t handedOut = 0;
        // A plain try block keeps the count reached before the throw and lets the message be
        // compared.
        try {
            for (std::size_t n; (n = stream.Read(buf)) > 0;) handedOut += n;
            FAIL() << "no error";
        } catch (const ZipError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("ZIP entry \"l\" is damaged: ") + c.error);
        }
        EXPECT_LE(handedOut, c.mostHandedOut);
    }

    // The counterpart: with true sizes, no error may come, not even for an entry of 0 bytes.
    const auto good = ZipBuilder().File("l", std::string(5000, 'q')).File("empty", "").Build();
    ZipReader reader(good);
    EXPECT_EQ(ReadAll(reader, 0), std::string(5000, 'q')) << "an entry of its declared size reads whole";
    EXPECT_EQ(ReadAll(reader, 1), "");
}

}  // namespace
}  // namespace engine
