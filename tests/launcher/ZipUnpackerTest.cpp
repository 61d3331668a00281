#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fixtures/HoldingProcess.h"
#include "fixtures/ScopedTempDir.h"
#include "fixtures/ZipBuilder.h"
#include "launcher/ZipUnpacker.h"
#include "platform/io/ZipReader.h"

namespace fs = std::filesystem;
using engine::ZipError;

namespace {

// Every path below root with its content ("<dir>" for folders, "<link>" for links).
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& it : fs::recursive_directory_iterator(root)) {
        const std::string rel = it.path().lexically_relative(root).string();
        if (it.is_symlink()) {
            out[rel] = "<link>";
        } else if (it.is_directory()) {
            out[rel] = "<dir>";
        } else {
            std::ifstream in(it.path(), std::ios::binary);
            out[rel] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return out;
}

class ZipUnpackerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ZipReader::SetDefaultEntryNameEncodingUtf8(); }
    void TearDown() override {
        engine::ZipReader::SetDefaultEntryNameEncoding(engine::ZipNameEncoding::Guess);
    }

    fs::path Target() const { return root_.Path() / "modules" / "2"; }

    // Unpacks and expects a failure that leaves the whole tree as it was.
    void ExpectRefusedWithoutTrace(const std::vector<std::uint8_t>& archive, const std::string& why,
                                   const ZipUnpackLimits& limits = {}) {
        const auto before = Snapshot(root_.Path());
        try {
            ZipUnpacker::Unpack(archive, Target(), limits);
            ADD_FAILURE() << "no error for: " << why;
        } catch (const ZipError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
        auto after = Snapshot(root_.Path());
        after.erase("modules");  // the target's parent may be created before the archive is read
        auto expected = before;
        expected.erase("modules");
        EXPECT_EQ(after, expected) << why;
    }

    ScopedTempDir root_{"unzip"};
};

TEST_F(ZipUnpackerTest, UnpacksFoldersFilesAndNestedNames) {
    const auto archive = ZipBuilder()
                             .Folder("sub")
                             .File("sub/a.txt", "alpha")
                             .File("l", std::string(100000, 'x'))
                             .File("stored.bin", "stored bytes", false)
                             .File("deep//er/b.txt", "beta")
                             .File("no/folder/entry/c.txt", "gamma")
                             .File("./dot.txt", "dot")
                             .File("", "")
                             .Folder("empty")
                             .Build();
    std::vector<std::string> logged;
    ZipUnpacker::Unpack(archive, Target(), {}, [&](const std::string& name) { logged.push_back(name); });
    const std::map<std::string, std::string> expected = {
        {"sub", "<dir>"},
        {"sub/a.txt", "alpha"},
        {"l", std::string(100000, 'x')},
        {"stored.bin", "stored bytes"},
        {"deep", "<dir>"},
        {"deep/er", "<dir>"},
        {"deep/er/b.txt", "beta"},
        {"no", "<dir>"},
        {"no/folder", "<dir>"},
        {"no/folder/entry", "<dir>"},
        {"no/folder/entry/c.txt", "gamma"},
        {"dot.txt", "dot"},
        {"empty", "<dir>"},
    };
    EXPECT_EQ(Snapshot(Target()), expected);
    EXPECT_EQ(logged, (std::vector<std::string>{"sub/a.txt", "l", "stored.bin", "deep//er/b.txt",
                                                "no/folder/entry/c.txt", "./dot.txt"}));
    EXPECT_EQ(Snapshot(Target().parent_path()).size(), expected.size() + 1) << "no staging folder left";
}

TEST_F(ZipUnpackerTest, HostileNamesAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::string name;
        std::string patchFrom;  // patched into the stored name after building
        std::string patchTo;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"../x", "", "", "\"..\" segment"},
        {"a/../../x", "", "", "\"..\" segment"},
        {"a/..", "", "", "\"..\" segment"},
        {"/abs/x", "", "", "absolute path"},
        {"C:\\x", "", "", "backslash"},
        {"C:/x", "", "", "drive prefix"},
        {"a\\..\\x", "", "", "backslash"},
        {"aNULb", "NUL", std::string("\0\0\0", 3), "NUL byte"},
        // A marker of several bytes: a lone "X" also turns up in an entry's DOS time (11:00 to 11:07).
        {"bad-utf8-<X>", "<X>", "<\xff>", "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        auto archive = ZipBuilder().File("first-good-entry", "written first").File(c.name, "evil").Build();
        if (!c.patchFrom.empty()) {
            ASSERT_EQ(PatchBytes(archive, c.patchFrom, c.patchTo), 2) << c.name;  // local and central name
        }
        ExpectRefusedWithoutTrace(archive, c.why);
        EXPECT_FALSE(fs::exists(Target())) << c.name;
        EXPECT_FALSE(fs::exists(root_.Path() / "x")) << c.name;
    }
}

TEST_F(ZipUnpackerTest, HostileNamesLeaveAnExistingTargetUnchanged) {
    root_.Write("modules/2/l", "old module");
    root_.Write("modules/2/keep.txt", "keep");
    ExpectRefusedWithoutTrace(ZipBuilder().File("l", "new module").File("../x", "evil").Build(),
                              "\"..\" segment");
    EXPECT_EQ(root_.Read("modules/2/l"), "old module");
}

TEST_F(ZipUnpackerTest, EncryptedSymlinkAndUnreadableArchivesAreRefused) {
    ExpectRefusedWithoutTrace(ZipBuilder().File("a", "1").Encrypted("l", "secret").Build(), "encrypted");
    ExpectRefusedWithoutTrace(ZipBuilder().Symlink("link", "/etc").File("link/x", "1").Build(),
                              "symbolic link");

    const auto good = ZipBuilder().File("l", "module bytes that are long enough").Build();
    ExpectRefusedWithoutTrace({good.begin(), good.begin() + static_cast<long>(good.size() / 2)}, "damaged");
    ExpectRefusedWithoutTrace({good.begin(), good.end() - 3}, "damaged");
    ExpectRefusedWithoutTrace(std::vector<std::uint8_t>(200, 0x41), "damaged");
    ExpectRefusedWithoutTrace({}, "damaged");

    auto badCrc = ZipBuilder().File("l", "module bytes that are long enough", false).Build();
    ASSERT_EQ(PatchBytes(badCrc, "module", "MODULE"), 1);
    ExpectRefusedWithoutTrace(badCrc, "CRC");

    auto badDeflate = ZipBuilder().File("l", std::string(5000, 'z')).Build();
    badDeflate[40] ^= 0xFF;  // inside the compressed data, behind the 30-byte header and name
    ExpectRefusedWithoutTrace(badDeflate, "damaged");
}

TEST_F(ZipUnpackerTest, CapsOnEntriesAndBytes) {
    const auto four = ZipBuilder().File("a", "1").File("b", "2").Folder("c").File("c/d", "3").Build();
    ExpectRefusedWithoutTrace(four, "more than the cap of 3", {.maxEntries = 3});
    ZipUnpacker::Unpack(four, Target(), {.maxEntries = 4});
    EXPECT_EQ(root_.Read("modules/2/c/d"), "3");
    fs::remove_all(Target());

    const auto big = ZipBuilder().File("a", std::string(60, 'a')).File("b", std::string(60, 'b')).Build();
    ExpectRefusedWithoutTrace(big, "more than the cap of 100 bytes", {.maxTotalBytes = 100});
    ZipUnpacker::Unpack(big, Target(), {.maxTotalBytes = 120});
    EXPECT_EQ(root_.Read("modules/2/b"), std::string(60, 'b'));
}

TEST_F(ZipUnpackerTest, FailureHalfWayKeepsThePreviousModuleAndLeavesNoPartialFolder) {
    root_.Write("modules/2/l", "previous module");
    auto archive = ZipBuilder()
                       .File("l", "the new module", false)
                       .File("extra/data.bin", "payload that fails its check", false)
                       .Build();
    ASSERT_EQ(PatchBytes(archive, "payload", "PAYLOAD"), 1);
    ExpectRefusedWithoutTrace(archive, "CRC");
    EXPECT_EQ(root_.Read("modules/2/l"), "previous module");

    // Fresh install: no module folder at all, and none appears.
    fs::remove_all(Target());
    ExpectRefusedWithoutTrace(archive, "CRC");
    EXPECT_FALSE(fs::exists(Target()));
    EXPECT_TRUE(fs::is_empty(Target().parent_path())) << "no staging folder left";
}

TEST_F(ZipUnpackerTest, UnpackIntoExistingFolderReplacesEntriesAndKeepsOthers) {
    root_.Write("modules/2/l", "old module, longer than the new one");
    root_.Write("modules/2/keep.txt", "keep");
    ZipUnpacker::Unpack(ZipBuilder().File("l", "new").File("sub/x", "x").Build(), Target());
    EXPECT_EQ(root_.Read("modules/2/l"), "new");
    EXPECT_EQ(root_.Read("modules/2/keep.txt"), "keep");
    EXPECT_EQ(root_.Read("modules/2/sub/x"), "x");
}

TEST_F(ZipUnpackerTest, ConflictsWithTheExistingFolderMoveNothing) {
    root_.Write("modules/2/a", "a file where the archive has a folder");
    root_.Write("modules/2/l/inner", "a folder where the archive has a file");
    ExpectRefusedWithoutTrace(ZipBuilder().File("first", "1").File("a/b", "2").Build(), "in the way");
    ExpectRefusedWithoutTrace(ZipBuilder().File("first", "1").File("l", "2").Build(), "in the way");
    fs::remove_all(Target());
    fs::create_directories(root_.Path() / "elsewhere");
    fs::create_directory_symlink(root_.Path() / "elsewhere", Target());
    ExpectRefusedWithoutTrace(ZipBuilder().File("l", "1").Build(), "not a folder");
    EXPECT_TRUE(fs::is_empty(root_.Path() / "elsewhere"));
}

TEST_F(ZipUnpackerTest, StagingLeftByACrashIsSweptAndTrailingSlashTargetWorks) {
    root_.Write("modules/.2.unpack-abc123/l", "half written");
    root_.Write("modules/.2.unpack-dead00/l", "a killed unpack's");
    root_.Write("modules/.2.unpack-live00/l", "another process unpacking now");
    root_.Write("modules/.20.unpack-keep/l", "another target's staging");
    HoldingProcess live(root_.Path() / "modules/.2.unpack-live00");
    HoldingProcess killed(root_.Path() / "modules/.2.unpack-dead00");
    ASSERT_TRUE(live.Holds() && killed.Holds());
    killed.Kill();
    ZipUnpacker::Unpack(ZipBuilder().File("l", "module").Build(), Target().string() + "/");
    EXPECT_EQ(root_.Read("modules/2/l"), "module");
    EXPECT_FALSE(fs::exists(root_.Path() / "modules/.2.unpack-abc123"));
    EXPECT_FALSE(fs::exists(root_.Path() / "modules/.2.unpack-dead00"));
    EXPECT_EQ(root_.Read("modules/.2.unpack-live00/l"), "another process unpacking now");
    EXPECT_TRUE(fs::exists(root_.Path() / "modules/.20.unpack-keep/l"));
}

// The caller holds what it unpacked, from before the move into place: a sweep of another
// process leaves it, whether the staging folder became the target or was moved into it.
TEST_F(ZipUnpackerTest, TheTargetIsHeldUntilTheCallerLetsGo) {
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed);
        fs::remove_all(Target());
        if (existed) root_.Write("modules/2/keep.txt", "keep");
        engine::LiveHold held = ZipUnpacker::Unpack(ZipBuilder().File("l", "module").Build(), Target());
        ASSERT_TRUE(held);
        std::error_code ec;
        EXPECT_FALSE(engine::RemoveUnlessHeld(Target(), ec));
        EXPECT_EQ(root_.Read("modules/2/l"), "module");
        EXPECT_EQ(Snapshot(root_.Path() / "modules").size(), existed ? 3u : 2u) << "no staging folder left";
        held.Release();
        EXPECT_TRUE(engine::RemoveUnlessHeld(Target(), ec));
    }
}

TEST(ZipUnpackerRejectTest, ReasonTable) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"l", true},
        {"a/b/c", true},
        {"a..b", true},
        {"..a", true},
        {"a//b", true},
        {"./a", true},
        {"\xe4\xb8\xad", true},
        {"../x", false},
        {"..", false},
        {"a/../b", false},
        {"/x", false},
        {"C:x", false},
        {"z:/x", false},
        {"a\\b", false},
        {std::string("a\0", 2), false},
        {"\xc0\xaf", false},
    };
    for (const auto& [name, ok] : cases) {
        EXPECT_EQ(ZipUnpacker::RejectReason(name, true).empty(), ok) << name;
    }
    EXPECT_TRUE(ZipUnpacker::RejectReason("\xff", false).empty())
        << "bytes are not checked as UTF-8 when guessing";
}

}  // namespace
