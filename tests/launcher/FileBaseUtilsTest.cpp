#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/HoldingProcess.h"
#include "fixtures/ScopedLogCapture.h"
#include "fixtures/ScopedTempDir.h"
#include "fixtures/ZipBuilder.h"
#include "foundation/TDebug.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/JavaHelper.h"
#include "launcher/PlatformUtils.h"
#include "platform/io/AppFacts.h"
#include "platform/io/SettingsStore.h"
#include "platform/io/ZipReader.h"
#include "platform/java/HostJavaBackend.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(FileBaseUtilsJoinTest, JoinRule) {
    struct Case {
        std::string first, second, expected;
    };
    const std::vector<Case> cases = {
        {"a", "b", "a/b"},     {"a/", "b", "a/b"},      {"a", "", "a"}, {"a/", "", "a/"},
        {"a", "/abs", "/abs"}, {"", "b", "b"},          {"", "", ""},   {"a", "b/c", "a/b/c"},
        {"a//", "b", "a//b"},  {"a", "../b", "a/../b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileBaseUtils::JoinPath(c.first, c.second), c.expected) << c.first << " + " << c.second;
    }
}

TEST(FileBaseUtilsJoinTest, AssetPathAndDirectoryPath) {
    EXPECT_EQ(FileBaseUtils::AbsolutePathToAssetPath("/home/p/Assets/Res/a.png"), "Assets/Res/a.png");
    EXPECT_EQ(FileBaseUtils::AbsolutePathToAssetPath("/home/p/Assets/a/Assets/b"), "Assets/a/Assets/b")
        << "a second Assets folder stays a folder";
    EXPECT_EQ(FileBaseUtils::AbsolutePathToAssetPath("/home/p/assets/a"), "");
    EXPECT_EQ(FileBaseUtils::AbsolutePathToAssetPath("Assets/a"), "") << "needs the leading /";

    EXPECT_EQ(FileBaseUtils::GetDirectoryPath("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(FileBaseUtils::GetDirectoryPath("a/"), "a");
    EXPECT_EQ(FileBaseUtils::GetDirectoryPath("/x"), "");
    EXPECT_THROW(FileBaseUtils::GetDirectoryPath("file.txt"), std::invalid_argument);
}

TEST(FileBaseUtilsJoinTest, ConstantsAndStatics) {
    EXPECT_STREQ(FileBaseUtils::GameResPath, "Game/Res");
    EXPECT_STREQ(FileBaseUtils::GameLogicPath, "Game/4ca7f791f85e1cc7");
    EXPECT_STREQ(FileBaseUtils::AotMetaPath, "Game/3sc7f791f82e1cc7");
    EXPECT_STREQ(FileBaseUtils::DirRemoteDll, "Dll");
    EXPECT_EQ(FileBaseUtils::gameLogicName, "l");
    EXPECT_TRUE(FileBaseUtils::MiscDict.empty());
}

// A package with streaming assets and a persistent folder, read through the host bridge.
class FileBaseUtilsTest : public ::testing::Test {
  protected:
    FileBaseUtilsTest() {
        engine::AppFacts::SetPackagePath((root_.Path() / "package").string());
        engine::AppFacts::SetPersistentDataPath((root_.Path() / "files").string());
        engine::AppFacts::SetResourcesRoot((root_.Path() / "resources").string());
        root_.Write("package/assets/Android/AppChannelSetting.cfg", "{\"ChannelGroup\":7}");
        backend_ =
            engine::HostJavaBackend::CreateWithPlugins({(root_.Path() / "package/assets").string(), "pkg"});
        engine::JavaBridge::SetCurrent(backend_);
        JavaHelper::ResetForTest();
        engine::SettingsStore::ResetForTest();
    }
    ~FileBaseUtilsTest() override {
        JavaHelper::ResetForTest();
        engine::JavaBridge::ResetForTest();
        engine::SettingsStore::ResetForTest();
        engine::AppFacts::ResetForTest();
        engine::ZipReader::SetDefaultEntryNameEncoding(engine::ZipNameEncoding::Guess);
        TDebug::ResetForTest();
    }

    std::string Persistent() const { return (root_.Path() / "files" / "Android").string(); }

    ScopedTempDir root_{"filebase"};
    std::shared_ptr<engine::HostJavaBackend> backend_;
    ScopedLogCapture log_;
};

TEST_F(FileBaseUtilsTest, Roots) {
    const std::string streaming = "jar:file://" + (root_.Path() / "package").string() + "!/assets/Android";
    EXPECT_EQ(FileBaseUtils::StreamingAssetsPath(), streaming);
    EXPECT_EQ(FileBaseUtils::StreamingAssetsPathReadPath("/", "AppChannelSetting.cfg"),
              streaming + "/AppChannelSetting.cfg");
    EXPECT_EQ(FileBaseUtils::StreamingAssetsPathReadPath("", "x"), streaming + "/x");
    EXPECT_EQ(FileBaseUtils::PersistentReadPath("Game/4ca7f791f85e1cc7", "2"),
              Persistent() + "/Game/4ca7f791f85e1cc7/2");
    EXPECT_EQ(FileBaseUtils::PersistentReadPath("Game/4ca7f791f85e1cc7", ""),
              Persistent() + "/Game/4ca7f791f85e1cc7");
    EXPECT_EQ(FileBaseUtils::PersistentReadPath("Game", "/abs/file"), "/abs/file");
}

TEST_F(FileBaseUtilsTest, PackagedTextGoesThroughTheBridgeOnAndroid) {
    EXPECT_EQ(FileBaseUtils::StreamingAssetsPathReadString_UTF8("/", "AppChannelSetting.cfg"),
              "{\"ChannelGroup\":7}");
    ASSERT_GE(backend_->Journal().size(), 3u);
    EXPECT_EQ(backend_->Journal()[1].member, "init");
    EXPECT_EQ(backend_->Journal()[2].args, (std::vector<std::string>{"\"Android/AppChannelSetting.cfg\""}));
    EXPECT_FALSE(FileBaseUtils::StreamingAssetsPathReadString_UTF8("/", "missing.cfg").has_value());

    root_.Write("package/assets/Android/bad.txt",
                "a\xff"
                "b");
    EXPECT_EQ(FileBaseUtils::StreamingAssetsPathReadString_UTF8("/", "bad.txt"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(FileBaseUtilsTest, PackagedTextOffAndroidReadsTheFileAndRaisesWhenMissing) {
    PlatformUtils::ScopedOverride standalone(EnviormentType::Standalone);
    engine::AppFacts::SetStreamingAssetsPath((root_.Path() / "package/assets").string());
    EXPECT_EQ(FileBaseUtils::StreamingAssetsPathReadString_UTF8("/", "AppChannelSetting.cfg"),
              "{\"ChannelGroup\":7}");
    EXPECT_THROW(FileBaseUtils::StreamingAssetsPathReadString_UTF8("/", "missing.cfg"), fs::filesystem_error);
    EXPECT_TRUE(backend_->Journal().empty());
}

TEST_F(FileBaseUtilsTest, SyncReadStreamFileBranches) {
    const std::string plain = root_.Write("files/Android/Game/l", "module");
    EXPECT_EQ(Text(*FileBaseUtils::SyncReadStreamFile(plain)), "module");
    EXPECT_TRUE(backend_->Journal().empty()) << "plain files are not read through the bridge";

    const auto packaged = FileBaseUtils::SyncReadStreamFile(
        FileBaseUtils::StreamingAssetsPathReadPath("/", "AppChannelSetting.cfg"));
    EXPECT_EQ(Text(*packaged), "{\"ChannelGroup\":7}");
    EXPECT_FALSE(backend_->Journal().empty());

    EXPECT_FALSE(FileBaseUtils::SyncReadStreamFile(root_ / "nope").has_value());
    EXPECT_TRUE(log_.Contains("文件不存在" + (root_ / "nope")));

    log_.Clear();
    PlatformUtils::ScopedOverride standalone(EnviormentType::Standalone);
    EXPECT_FALSE(FileBaseUtils::SyncReadStreamFile(root_ / "nope").has_value());
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 0u) << "no message off Android";
    EXPECT_EQ(Text(*FileBaseUtils::SyncReadStreamFile(plain)), "module");
}

TEST_F(FileBaseUtilsTest, SaveBytesReplacesTheFileWhole) {
    TDebug::LogLevel = TDebug::LogLevelType::DEBUG;
    const std::string file = (root_.Path() / "files/new/sub/meta.bin").string();
    EXPECT_TRUE(FileBaseUtils::SaveBytes(file, Bytes("a much longer first version")));
    EXPECT_TRUE(log_.Contains("SaveBytes：" + file + "   " + (root_.Path() / "files/new/sub").string()));
    EXPECT_TRUE(FileBaseUtils::SaveBytes(file, Bytes("short")));
    EXPECT_EQ(root_.Read("files/new/sub/meta.bin"), "short");
    EXPECT_TRUE(FileBaseUtils::SaveBytes(file, {}));
    EXPECT_EQ(root_.Read("files/new/sub/meta.bin"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_.Path() / "files/new/sub"), fs::directory_iterator()),
              1)
        << "no temporary file left";
}

TEST_F(FileBaseUtilsTest, SaveBytesSweepsTheTemporaryFilesThatKilledSavesLeft) {
    // What saves killed before their rename leave beside the target: full-size copies.
    for (const char* stale : {".meta.bin.tmp-A1b2C3", ".meta.bin.tmp-x9Y8z7"})
        root_.Write(std::string("files/m/") + stale, std::string(1 << 20, 'm'));
    root_.Write("files/m/.other.bin.tmp-A1b2C3", "another target's");
    root_.Write("files/m/notes.txt", "kept");
    EXPECT_TRUE(FileBaseUtils::SaveBytes((root_.Path() / "files/m/meta.bin").string(), Bytes("new")));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root_.Path() / "files/m"))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".other.bin.tmp-A1b2C3", "meta.bin", "notes.txt"}));
    EXPECT_EQ(root_.Read("files/m/meta.bin"), "new");
}

TEST_F(FileBaseUtilsTest, SaveBytesFailureIsReportedAndKeepsTheOldContent) {
    root_.Write("files/dir/inner", "x");
    EXPECT_FALSE(FileBaseUtils::SaveBytes((root_.Path() / "files/dir").string(), Bytes("new")));
    EXPECT_EQ(root_.Read("files/dir/inner"), "x");
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 1u);

    const std::string longName = (root_.Path() / "files" / std::string(300, 'n')).string();
    EXPECT_FALSE(FileBaseUtils::SaveBytes(longName, Bytes("new")));
    EXPECT_EQ(std::distance(fs::directory_iterator(root_.Path() / "files"), fs::directory_iterator()), 1)
        << "no temporary file left beside the targets";

    root_.Write("files/plainfile", "f");
    EXPECT_THROW(FileBaseUtils::SaveBytes((root_.Path() / "files/plainfile/x.bin").string(), Bytes("new")),
                 fs::filesystem_error)
        << "a folder that cannot be created is raised";
}

TEST_F(FileBaseUtilsTest, SyncReadStreamFileRefusesAFileAboveTheCapBeforeReadingIt) {
    const std::string plain = root_.Write("files/Android/Game/l", "module");
    EXPECT_EQ(Text(*FileBaseUtils::SyncReadStreamFile(plain, 6)), "module") << "at the cap";
    try {
        FileBaseUtils::SyncReadStreamFile(plain, 5);
        ADD_FAILURE() << "no error";
    } catch (const fs::filesystem_error& e) {
        EXPECT_NE(std::string(e.what()).find("file is 6 bytes, more than the cap of 5"), std::string::npos)
            << e.what();
        EXPECT_EQ(e.code(), std::errc::file_too_large);
    }
    EXPECT_FALSE(FileBaseUtils::SyncReadStreamFile(root_ / "nope", 5).has_value());
    EXPECT_FALSE(FileBaseUtils::SyncReadStreamFile(root_ / "files", 5).has_value()) << "a folder is no file";
}

TEST_F(FileBaseUtilsTest, DeletingUnlessHeldLeavesWhatAnotherProcessHolds) {
    const std::string moduleRoot = FileBaseUtils::PersistentReadPath(FileBaseUtils::GameLogicPath, "");
    root_.Write("files/Android/Game/4ca7f791f85e1cc7/2/l", "held");
    root_.Write("files/Android/Game/4ca7f791f85e1cc7/1/l", "old");
    root_.Write("files/Android/Game/4ca7f791f85e1cc7/.3.unpack-x/l", "stale");
    HoldingProcess other(moduleRoot + "/2");
    ASSERT_TRUE(other.Holds());
    EXPECT_TRUE(FileBaseUtils::ClearDirectoryUnlessHeld(moduleRoot)) << "a held entry is no error";
    EXPECT_EQ(root_.Read("files/Android/Game/4ca7f791f85e1cc7/2/l"), "held");
    EXPECT_FALSE(fs::exists(moduleRoot + "/1"));
    EXPECT_FALSE(fs::exists(moduleRoot + "/.3.unpack-x"));
    EXPECT_FALSE(FileBaseUtils::DeleteDirectoryUnlessHeld(moduleRoot + "/2"));
    other.Kill();
    EXPECT_TRUE(FileBaseUtils::DeleteDirectoryUnlessHeld(moduleRoot + "/2"));
    EXPECT_TRUE(fs::is_empty(moduleRoot)) << "the root itself stays";
    EXPECT_TRUE(FileBaseUtils::ClearDirectoryUnlessHeld(root_ / "never-there"));
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 0u);
}

TEST_F(FileBaseUtilsTest, DeleteDirectory) {
    root_.Write("files/Android/Game/4ca7f791f85e1cc7/2/l", "m");
    root_.Write("files/Android/Game/4ca7f791f85e1cc7/2/sub/x", "m");
    EXPECT_TRUE(
        FileBaseUtils::DeleteDirectory(FileBaseUtils::PersistentReadPath(FileBaseUtils::GameLogicPath, "")));
    EXPECT_FALSE(fs::exists(root_.Path() / "files/Android/Game/4ca7f791f85e1cc7"));
    EXPECT_TRUE(fs::exists(root_.Path() / "files/Android/Game"));
    EXPECT_TRUE(FileBaseUtils::DeleteDirectory(root_ / "never-there"));
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 0u);

    EXPECT_FALSE(FileBaseUtils::DeleteDirectory(root_ / std::string(5000, 'x')));
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 1u);
}

TEST_F(FileBaseUtilsTest, UnGzipDirectoryFileLogsEachFileAndReadsNamesAsUtf8) {
    const std::string dir = FileBaseUtils::PersistentReadPath(FileBaseUtils::GameLogicPath, "2");
    const auto archive = ZipBuilder()
                             .Folder("res")
                             .File("l", "module")
                             .File("res/\xe4\xb8\xad.txt", "zh")
                             .File("", "")
                             .Build();
    FileBaseUtils::UnGzipDirectoryFile(archive, dir);
    EXPECT_EQ(engine::ZipReader::DefaultEntryNameEncoding(), engine::ZipNameEncoding::Utf8);
    EXPECT_EQ(root_.Read("files/Android/Game/4ca7f791f85e1cc7/2/l"), "module");
    EXPECT_EQ(root_.Read("files/Android/Game/4ca7f791f85e1cc7/2/res/\xe4\xb8\xad.txt"), "zh");
    EXPECT_TRUE(log_.Contains(dir + "/l"));
    EXPECT_TRUE(log_.Contains(dir + "/res/\xe4\xb8\xad.txt"));
    EXPECT_EQ(log_.Count(engine::LogKind::Log), 2u) << "one line per file entry";

    EXPECT_THROW(FileBaseUtils::UnGzipDirectoryFile(
                     ZipBuilder().File("../../evil", "x").Build(),
                     FileBaseUtils::PersistentReadPath(FileBaseUtils::GameLogicPath, "3")),
                 engine::ZipError);
    EXPECT_FALSE(fs::exists(root_.Path() / "files/Android/Game/4ca7f791f85e1cc7/3"));
    EXPECT_FALSE(fs::exists(root_.Path() / "files/Android/evil"));
}

TEST_F(FileBaseUtilsTest, AotMetadataPathFollowsTheStoredVersion) {
    const std::string root = Persistent() + "/Game/3sc7f791f82e1cc7/";
    EXPECT_EQ(FileBaseUtils::AotMetadataPath(), root + "0/d8a939b8921dba115b1ee2ac648e77e5");
    engine::SettingsStore::SetFloat("MetaVersion", 1.5f);
    EXPECT_EQ(FileBaseUtils::AotMetadataPath(), root + "1.5/d8a939b8921dba115b1ee2ac648e77e5");
    engine::SettingsStore::SetFloat("MetaVersion", 2.0f);
    EXPECT_EQ(FileBaseUtils::AotMetadataPath(), root + "2/d8a939b8921dba115b1ee2ac648e77e5");
}

TEST_F(FileBaseUtilsTest, LoadResourceFileFindsATextResourceByName) {
    root_.Write("resources/Data/Android/AppSetting.txt", "{\"AppHost\":\"h\"}");
    EXPECT_EQ(FileBaseUtils::LoadResourceFile("Data/Android", "AppSetting"),
              engine::Value("{\"AppHost\":\"h\"}"));
    EXPECT_TRUE(FileBaseUtils::LoadResourceFile("Data/Android", "appsetting").IsNull()) << "ordinal names";
    EXPECT_TRUE(FileBaseUtils::LoadResourceFile("Data", "Android/AppSetting").IsNull())
        << "not in that folder";
    EXPECT_TRUE(FileBaseUtils::LoadResourceFile("Data/Android", "Missing").IsNull());
}

}  // namespace
