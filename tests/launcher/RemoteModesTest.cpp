// Both remote modes end to end over HTTP on loopback, with a real gameplay module loaded from
// its bytes: a fresh start from the scene's launcher, restarts, the packaged and server logic
// versions against each other, ReflectLoadFromRemote, and the hand-over itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fixtures/StartupEnvironment.h"
#include "launcher/FileBaseUtils.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;
using Bars = std::vector<std::pair<float, std::string>>;

constexpr const char* kDownloading = "下载资源中....";
constexpr const char* kMetaName = "d8a939b8921dba115b1ee2ac648e77e5";  // MD5 text of "AotMeta"
constexpr const char* kLaunchLine = "test module a: Launch Game.GameLauncher";

class RemoteModesTest : public StartupEnvironment {
  protected:
    RemoteModesTest() : library(FileBytes(SHELL_TEST_MODULE_A)) { EXPECT_FALSE(library.empty()); }

    // The app information of the walk: the package's 1.0.3, assets 1, metadata 1, logic 2,
    // with the module and metadata served to match.
    AppInfo ServeGameInfo(const std::string& logicVersion = "2") {
        AppInfo info;
        info.logicVersion = logicVersion;
        ServeGame(info, library, metadata);
        ServeAppInfo(info);
        return info;
    }
    // A server catalog that differs from the built-in one, with two preload locations.
    void ServeChangedCatalog() {
        AssetContent served;
        served.Bundle("p0.bundle", "preload 0").Location("p0", {"KROP"}, {"p0.bundle"});
        served.Bundle("p1.bundle", "preload 1").Location("p1", {"KROP"}, {"p1.bundle"});
        served.Serve(server, kAssetFolder);
    }
    // The requests with the asset system's side-by-side downloads in a fixed order.
    Names SortedRequests() const {
        Names r = Requests();
        const auto isAsset = [](const std::string& p) { return p.rfind("/Android/Assets/", 0) == 0; };
        auto first = std::find_if(r.begin(), r.end(), isAsset);
        if (first != r.end()) {
            auto end = std::find_if_not(first + 1, r.end(), isAsset);
            std::sort(first + 1, end);
        }
        return r;
    }
    std::size_t LaunchLines() const {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.text == kLaunchLine;
        return n;
    }
    // The entries directly in a folder below the persistent root, sorted.
    Names Entries(const std::string& relative) const {
        Names out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Persistent(relative), ec))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string ModuleOnDisk(const std::string& version) const {
        return root.Read((fs::path("files/Android") / kModuleRoot / version / "l").string());
    }
    bool RunUntilLaunched() {
        return RunUntil([&] { return LaunchLines() > 0 || State().boxShown; }) && LaunchLines() > 0;
    }

    std::vector<std::uint8_t> library;
    std::string metadata = "aot metadata for the generic code";
};

TEST_F(RemoteModesTest, AFreshStartFromTheSceneLaunchesTheServersModule) {
    ServeChangedCatalog();
    ServeGameInfo();
    engine::SceneObject* main = world.CreateObject("Main");
    main->AddComponent<MainLauncher>();
    // Creation: the window is open with its box hidden; nothing is requested before the first frame.
    EXPECT_FALSE(State().boxShown);
    EXPECT_EQ(server.RequestCount(), 0u);

    ASSERT_TRUE(RunUntilLaunched()) << State().message;
    RunFrames(8);  // nothing more happens after the hand-over

    EXPECT_EQ(SortedRequests(),
              (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/Assets/main.hash",
                     "/Android/Assets/main.catalog", "/Android/Assets/main.hash", "/Android/Assets/p0.bundle",
                     "/Android/Assets/p1.bundle", "/Android/1.0.3/Self/Dll/metadata?S",
                     "/Android/1.0.3/Self/Dll/l.bytes?S"}));
    for (const auto& r : server.Requests())
        EXPECT_LE(std::count(r.target.begin(), r.target.end(), '?'), 1) << r.target;

    // Files: the metadata byte for byte under its version, the module as it was packed.
    EXPECT_EQ(Entries(kMetaRoot), Names{"1"});
    EXPECT_EQ(Entries(std::string(kMetaRoot) + "/1"), Names{kMetaName});
    EXPECT_EQ(root.Read((fs::path("files/Android") / kMetaRoot / "1" / kMetaName).string()), metadata);
    EXPECT_EQ(FileBaseUtils::AotMetadataPath(),
              Persistent(std::string(kMetaRoot) + "/1/" + kMetaName).string());
    EXPECT_EQ(Entries(kModuleRoot), Names{"2"});
    EXPECT_EQ(ModuleOnDisk("2"), ScrambledModule(library));

    // Settings: all three versions; only the asset version was saved explicitly.
    EXPECT_EQ(engine::SettingsStore::GetFloat("BundleVersion", -1), 1.0f);
    EXPECT_EQ(engine::SettingsStore::GetFloat("MetaVersion", -1), 1.0f);
    EXPECT_EQ(engine::SettingsStore::GetFloat("LogicVersion", -1), 2.0f);

    // The window: the preload bar, and no message at the end.
    Bars downloads;
    for (const auto& entry : barHistory)
        if (entry.second == kDownloading) downloads.push_back(entry);
    EXPECT_EQ(downloads, (Bars{{0.5f, kDownloading}, {1.0f, kDownloading}}));
    const WindowState end = State();
    EXPECT_EQ(end.value, 1.0f);
    EXPECT_EQ(end.desc, kDownloading);
    EXPECT_FALSE(end.boxShown);

    // The hand-over: "Launch" once, with the entry object, which now exists.
    EXPECT_EQ(LaunchLines(), 1u);
    EXPECT_NE(world.Find("Game.GameLauncher"), nullptr);
    EXPECT_TRUE(launches.empty()) << "the package's own module is not the one launched";
    EXPECT_TRUE(
        log.Contains("meta save path: " + Persistent(std::string(kMetaRoot) + "/1/" + kMetaName).string()));
    EXPECT_TRUE(log.Contains(Persistent(std::string(kModuleRoot) + "/2").string() + "/l"));
    EXPECT_FALSE(engine::AppFacts::QuitRequested());
    EXPECT_TRUE(engine::AppFacts::OpenedUrls().empty());
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 0u);

    // A restart after the app quit: the package's logic version 1 is still below the
    // server's 2, so only the archive comes again.
    Restart();
    Active().CreateObject("Main")->AddComponent<MainLauncher>();
    ASSERT_TRUE(RunUntilLaunched()) << State().message;
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.3/Self/Dll/l.bytes?S"}));
    EXPECT_EQ(LaunchLines(), 1u);
    EXPECT_EQ(Entries(kModuleRoot), Names{"2"});
}

TEST_F(RemoteModesTest, PackagedAndServerLogicVersions) {
    struct Case {
        const char* name;
        const char* packaged;
        const char* server;
        bool modulePresent;  // the server version's module from an earlier start
        bool downloads;
    };
    const Case cases[] = {
        {"packaged 1, server 2, module present", "1", "2", true, true},
        {"packaged 2, server 2, module present", "2", "2", true, false},
        {"packaged 2, server 2, module missing", "2", "2", false, true},
        {"packaged 3, server 2, module missing", "3", "2", false, true},
        {"packaged 3, server 2, module present", "3", "2", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        fs::remove_all(root.Path() / "files");
        WriteAppSetting("1.0.3", c.packaged);
        ServeGameInfo(c.server);
        // A stale module of another version: emptied with the root before any download.
        root.Write((fs::path("files/Android") / kModuleRoot / "1.5/l").string(), "stale");
        if (c.modulePresent)
            root.Write((fs::path("files/Android") / kModuleRoot / c.server / "l").string(),
                       ScrambledModule(library));
        // Assets and metadata are current.
        engine::SettingsStore::SetFloat("BundleVersion", 1);
        StoreMetadata(1);

        StartChain(HotLoadMode::HybridLoadFromRemote);
        ASSERT_TRUE(RunUntilLaunched()) << State().message;
        Names expected{"/Android/1.0.3/Self/AppInfo.html?S"};
        if (c.downloads) expected.push_back("/Android/1.0.3/Self/Dll/l.bytes?S");
        EXPECT_EQ(Requests(), expected);
        EXPECT_EQ(Entries(kModuleRoot), c.downloads ? Names{c.server} : (Names{"1.5", c.server}));
        EXPECT_EQ(ModuleOnDisk(c.server), ScrambledModule(library));
        EXPECT_EQ(engine::SettingsStore::GetFloat("LogicVersion", -1),
                  c.downloads ? std::stof(c.server) : -1.0f);
        EXPECT_EQ(LaunchLines(), 1u);
    }
}

TEST_F(RemoteModesTest, ReflectLoadFromRemoteFetchesOnlyTheModule) {
    ServeChangedCatalog();
    ServeGameInfo();
    StartChain(HotLoadMode::ReflectLoadFromRemote);
    ASSERT_TRUE(RunUntilLaunched()) << State().message;
    RunFrames(4);
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.3/Self/Dll/l.bytes?S"}));
    EXPECT_EQ(LaunchLines(), 1u);
    EXPECT_EQ(ModuleOnDisk("2"), ScrambledModule(library));
    EXPECT_FALSE(fs::exists(Persistent(kMetaRoot)));
    EXPECT_FALSE(engine::SettingsStore::HasKey("MetaVersion"));
    EXPECT_FALSE(engine::SettingsStore::HasKey("BundleVersion"));
}

TEST_F(RemoteModesTest, TheCallbackRunsOnceTheBytesAreReadAndBeforeLaunch) {
    ServeGameInfo();
    engine::SceneObject* obj = world.CreateObject("Loaders");
    auto* profile = obj->AddComponent<ProfileLoader>();
    auto* dll = obj->AddComponent<HotDllLoader>();
    std::vector<std::size_t> loadedAtCallback;
    profile->Load([&] {
        dll->Load([&] {
            loadedAtCallback.push_back(engine::ModuleRuntime::Instance().LoadedModules().size());
            engine::EngineLog::Info("callback");
        });
    });
    ASSERT_TRUE(RunUntilLaunched()) << State().message;
    RunFrames(4);

    EXPECT_EQ(loadedAtCallback, std::vector<std::size_t>{1})
        << "only the package's own module was loaded then";
    std::vector<std::string> order;
    for (const auto& line : log.Lines())
        if (line.text == "callback" || line.text == kLaunchLine) order.push_back(line.text);
    EXPECT_EQ(order, (Names{"callback", kLaunchLine}));
    EXPECT_EQ(engine::ModuleRuntime::Instance().LoadedModules().size(), 2u);
}

TEST_F(RemoteModesTest, AWrongSignatureLoadsNothingUntilTheServerIsMended) {
    AppInfo info = ServeGameInfo();
    // Signed by another key: the package's public key refuses it.
    const crypto::Ed25519KeyPair genuine = keys;
    keys = crypto::Ed25519Generate();
    ServeAppInfo(info);
    keys = genuine;

    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntil([&] { return State().boxShown; }));
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"}));
    EXPECT_EQ(State().desc, "获取游戏信息失败1:the signature does not match");

    ServeAppInfo(info);
    PressOk();
    ASSERT_TRUE(RunUntilLaunched()) << State().message;
    EXPECT_EQ(LaunchLines(), 1u);
}

}  // namespace
