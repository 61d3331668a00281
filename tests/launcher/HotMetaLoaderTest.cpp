// The metadata loader after a real profile load against the test content server: when it
// downloads, where the file lands, what it deletes, and that every failure ends in the
// message whose OK quits, with nothing written.

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/StartupEnvironment.h"
#include "launcher/FileBaseUtils.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kNoConnection = "网络未连接,请检查网络后重试";
constexpr const char* kMetaName = "d8a939b8921dba115b1ee2ac648e77e5";

class HotMetaLoaderTest : public StartupEnvironment {
  protected:
    // Serves the app information with metadata version `version` and the metadata body.
    void ServeMeta(const std::string& version) {
        AppInfo info;
        info.metaVersion = version;
        info.metaHash = Sha256Hex(metadata);
        server.Put(DllPath(info.version, "metadata"), metadata);
        ServeAppInfo(info);
    }
    // The profile, then the metadata loader; true once the metadata loader's callback ran
    // or its box opened.
    bool Run() {
        engine::SceneObject* obj = Active().CreateObject("Loaders");
        auto* profile = obj->AddComponent<ProfileLoader>();
        meta = obj->AddComponent<HotMetaLoader>();
        profile->Load([this] { meta->Load([this] { ++done; }); });
        return RunUntil([&] { return done > 0 || State().boxShown; });
    }
    std::string MetaFile(const std::string& version) const {
        return (fs::path("files/Android") / kMetaRoot / version / kMetaName).string();
    }
    bool Exists(const std::string& relative) const { return fs::exists(root.Path() / relative); }

    HotMetaLoader* meta = nullptr;
    int done = 0;
    std::string metadata = "metadata for generic code";
};

TEST_F(HotMetaLoaderTest, AStoredVersionAsHighAsTheServersNeedsNoRequest) {
    for (const float stored : {1.0f, 2.0f}) {
        SCOPED_TRACE(stored);
        Restart();
        engine::SettingsStore::SetFloat("MetaVersion", stored);
        const std::string storedFile = MetaFile(stored == 1.0f ? "1" : "2");
        root.Write(storedFile, "stored");
        ServeMeta("1");
        done = 0;
        ASSERT_TRUE(Run());
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"}));
        EXPECT_EQ(root.Read(storedFile), "stored");
        fs::remove_all(root.Path() / "files/Android" / kMetaRoot);
    }
}

TEST_F(HotMetaLoaderTest, ALostFileOfTheStoredVersionIsFetchedAgain) {
    // Stored as high as the server's or above it, but the file is gone: the server's file
    // is downloaded and its version stored, so the module's metadata path points at it.
    for (const float stored : {1.0f, 2.0f}) {
        SCOPED_TRACE(stored);
        Restart();
        engine::SettingsStore::SetFloat("MetaVersion", stored);
        ServeMeta("1");
        done = 0;
        ASSERT_TRUE(Run());
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Requests(),
                  (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.3/Self/Dll/metadata?S"}));
        EXPECT_EQ(root.Read(MetaFile("1")), metadata);
        EXPECT_EQ(engine::SettingsStore::GetFloat("MetaVersion"), 1.0f);
        EXPECT_EQ(FileBaseUtils::AotMetadataPath(), (root.Path() / MetaFile("1")).string());
        fs::remove_all(root.Path() / "files/Android" / kMetaRoot);
    }
}

TEST_F(HotMetaLoaderTest, ANewVersionLandsInItsFolderAndOlderFoldersStay) {
    root.Write(MetaFile("0.5"), "older");
    ServeMeta("1");
    ASSERT_TRUE(Run());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Requests(),
              (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.3/Self/Dll/metadata?S"}));
    EXPECT_EQ(root.Read(MetaFile("1")), metadata);
    EXPECT_EQ(root.Read(MetaFile("0.5")), "older");
    EXPECT_EQ(engine::SettingsStore::GetFloat("MetaVersion", -1), 1.0f);
    EXPECT_TRUE(log.Contains("meta save path: " + (root.Path() / MetaFile("1")).string()));
    EXPECT_FALSE(State().boxShown);

    // Set, not saved: a process that ends without the engine saving has no stored version.
    engine::SettingsStore::ResetForTest();
    EXPECT_FALSE(engine::SettingsStore::HasKey("MetaVersion"));
}

TEST_F(HotMetaLoaderTest, TheNewestFileWithAnOlderStoredVersionStartsTheRootOver) {
    root.Write(MetaFile("0.5"), "older");
    root.Write(MetaFile("1"), "left by a start whose version was never saved");
    ServeMeta("1");
    ASSERT_TRUE(Run());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Exists(MetaFile("0.5")));
    EXPECT_EQ(root.Read(MetaFile("1")), metadata);
}

TEST_F(HotMetaLoaderTest, EveryFailureShowsTheMessageWhoseOkQuits) {
    struct Case {
        const char* name;
        std::optional<ContentServer::Fault> fault;
        bool offline;
        const char* logged;  // the error line, "" when none
    };
    const Case cases[] = {
        {"not found", ContentServer::Fault::NotFound(), false, "update aot error: HTTP/1.1 404"},
        {"server error", ContentServer::Fault::ServerError(), false, "update aot error: HTTP/1.1 500"},
        {"dropped connection", ContentServer::Fault::DropConnection(), false, "update aot error: "},
        {"one byte changed", ContentServer::Fault::WrongBody("metadata for generic codf"), false,
         "update aot error: the bytes do not match \"MetaHash\""},
        {"truncated", ContentServer::Fault::WrongBody("metadata for"), false,
         "update aot error: the bytes do not match \"MetaHash\""},
        {"no connection", std::nullopt, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ServeMeta("1");
        if (c.fault) server.Fail(DllPath("1.0.3", "metadata"), *c.fault);
        engine::SceneObject* obj = Active().CreateObject("Loaders");
        auto* profile = obj->AddComponent<ProfileLoader>();
        auto* loader = obj->AddComponent<HotMetaLoader>();
        done = 0;
        profile->Load([&] {
            if (c.offline) engine::AppFacts::SetReachability(engine::InternetReachability::NotReachable);
            loader->Load([&] { ++done; });
        });
        ASSERT_TRUE(RunUntil([&] { return State().boxShown; }));
        const WindowState s = State();
        EXPECT_EQ(s.message, kNoConnection);
        EXPECT_EQ(s.desc, kNoConnection);
        EXPECT_EQ(s.value, 0.0f);
        EXPECT_TRUE(s.okShown);
        EXPECT_FALSE(s.cancelShown);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
            EXPECT_EQ(Requests().back(), "/Android/1.0.3/Self/Dll/metadata?S");
        } else {
            EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"}));
        }
        EXPECT_FALSE(engine::AppFacts::QuitRequested());
        PressOk();
        EXPECT_TRUE(engine::AppFacts::QuitRequested());
        RunFrames(8);
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(fs::exists(Persistent(kMetaRoot)));
        EXPECT_FALSE(engine::SettingsStore::HasKey("MetaVersion"));
        server.MendAll();
    }
}

TEST_F(HotMetaLoaderTest, AFileThatCannotBeWrittenIsShownAndNothingIsStored) {
    // A plain file where the version folder must go.
    root.Write((fs::path("files/Android") / kMetaRoot / "1").string(), "in the way");
    ServeMeta("1");
    ASSERT_TRUE(Run());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(State().message, "保存游戏数据失败,请检查存储空间后重新进入游戏");
    EXPECT_TRUE(log.Contains("update aot error: "));
    EXPECT_FALSE(engine::SettingsStore::HasKey("MetaVersion"));
    PressOk();
    EXPECT_TRUE(engine::AppFacts::QuitRequested());
}

TEST_F(HotMetaLoaderTest, DisablingTheLoaderStopsTheDownload) {
    ServeMeta("1");
    server.Fail(DllPath("1.0.3", "metadata"), ContentServer::Fault::Slow(300ms));
    engine::SceneObject* obj = world.CreateObject("Loaders");
    auto* profile = obj->AddComponent<ProfileLoader>();
    auto* loader = obj->AddComponent<HotMetaLoader>();
    profile->Load([&] { loader->Load([&] { ++done; }); });
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 2; }));
    loader->SetEnabled(false);
    std::this_thread::sleep_for(400ms);
    RunFrames(10);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(fs::exists(Persistent(kMetaRoot)));
    EXPECT_FALSE(engine::SettingsStore::HasKey("MetaVersion"));
}

}  // namespace
