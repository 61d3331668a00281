// The native mode end to end against a content server: profile, asset catalog, then the
// package's "Hotfix" module launched by NativeLoader.

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/StartupEnvironment.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;
using Bars = std::vector<std::pair<float, std::string>>;

constexpr const char* kDownloading = "下载资源中....";

class NativeModeTest : public StartupEnvironment {
protected:
    // A server catalog that differs from the built-in one, with `count` preload locations.
    void ServeChangedCatalog(int count) {
        AssetContent served;
        for (int i = 0; i < count; ++i) {
            const std::string name = "p" + std::to_string(i) + ".bundle";
            served.Bundle(name, "preload " + name).Location("p" + std::to_string(i), {"KROP"}, {name});
        }
        served.Serve(server, kAssetFolder);
        bundles = count;
    }
    Bars DownloadBars() const {
        Bars out;
        for (const auto& entry : barHistory)
            if (entry.second == kDownloading) out.push_back(entry);
        return out;
    }
    Names FreshStartRequests() const {
        Names expected{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/Assets/main.hash"};
        Names rest{"/Android/Assets/main.catalog", "/Android/Assets/main.hash"};
        for (int i = 0; i < bundles; ++i) rest.push_back("/Android/Assets/p" + std::to_string(i) + ".bundle");
        std::sort(rest.begin(), rest.end());
        expected.insert(expected.end(), rest.begin(), rest.end());
        return expected;
    }
    // The request list with the catalog update's two side-by-side requests in a fixed order.
    Names SortedTail(Names requests) const {
        if (requests.size() > 2) std::sort(requests.begin() + 2, requests.end());
        return requests;
    }
    int bundles = 0;
};

TEST_F(NativeModeTest, FreshStartThenARestartWithNothingToUpdate) {
    ServeChangedCatalog(2);
    ServeAppInfo(AppInfo{});
    StartNativeChain();
    const WindowState opened = State();
    EXPECT_FALSE(opened.boxShown);
    ASSERT_TRUE(RunUntil([&] { return Launched(); }));

    EXPECT_EQ(launches, (Names{"Game.GameLauncher"}));
    EXPECT_EQ(SortedTail(Requests()), FreshStartRequests());
    for (const auto& r : server.Requests())
        EXPECT_LE(std::count(r.target.begin(), r.target.end(), '?'), 1) << r.target;
    EXPECT_EQ(DownloadBars(), (Bars{{0.5f, kDownloading}, {1.0f, kDownloading}}));
    const WindowState end = State();
    EXPECT_EQ(end.value, 1.0f);
    EXPECT_EQ(end.desc, kDownloading);
    EXPECT_FALSE(end.boxShown);
    EXPECT_FALSE(engine::AppFacts::QuitRequested());
    EXPECT_TRUE(engine::AppFacts::OpenedUrls().empty());
    EXPECT_TRUE(log.Contains("开始下载资源 :2"));

    // Stored and saved: the next process reads it from the file.
    engine::SettingsStore::ResetForTest();
    EXPECT_EQ(engine::SettingsStore::GetFloat("BundleVersion"), 1.0f);

    // A restart: a new world (the same device), the same server.
    RunFrames(2);
    launches.clear();
    server.ClearRequests();
    MainLauncher::ResetForTest();
    ProfileLoader::ResetForTest();
    engine::World restart;
    engine::SceneObject* obj = restart.CreateObject("Launcher");
    obj->AddComponent<HotLaunchAgent>()->Launch(HotLoadMode::LoadFromNative);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!Launched() && std::chrono::steady_clock::now() < deadline) {
        restart.Step(0.0625f);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(launches, (Names{"Game.GameLauncher"}));
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"})) << "nothing to update";
    EXPECT_EQ(*ProfileLoader::appSettingKey2Value().Find("BundleVersion"), engine::Value(1.0f));
}

TEST_F(NativeModeTest, TheStorePromptEndsTheStartOnEitherButton) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        engine::AppFacts::ResetForTest();
        engine::AppFacts::SetPackagePath((root.Path() / "package").string());
        engine::AppFacts::SetResourcesRoot((root.Path() / "resources").string());
        engine::AppFacts::SetPersistentDataPath((root.Path() / "files").string());
        server.ClearRequests();
        AppInfo info;
        info.version = "1.0.4";
        ServeAppInfo(info, "1.0.3");

        engine::World w;
        w.CreateObject("Launcher")->AddComponent<HotLaunchAgent>()->Launch(HotLoadMode::LoadFromNative);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!Window_PreloadBar::GetOrCreate()->IsMessageShown() && std::chrono::steady_clock::now() < deadline) {
            w.Step(0.0625f);
            std::this_thread::sleep_for(1ms);
        }
        const WindowState s = State();
        EXPECT_EQ(s.message, "检测到有最新版本，请前往商店更新");
        EXPECT_TRUE(s.okShown && s.cancelShown);
        ok ? PressOk() : PressCancel();
        EXPECT_TRUE(engine::AppFacts::QuitRequested());
        EXPECT_EQ(engine::AppFacts::OpenedUrls(), ok ? Names{ProfileLoader::StorePageUrl()} : Names{});
        for (int i = 0; i < 5; ++i) w.Step(0.0625f);
        EXPECT_FALSE(Launched());
        EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"}));
    }
}

TEST_F(NativeModeTest, VerJumpMovesTheStartToAnotherVersion) {
    AppInfo first;
    first.verJump = "1.0.5";
    ServeAppInfo(first);
    AppInfo jumped;
    jumped.version = "1.0.5";
    jumped.bundleVersion = "0";
    ServeAppInfo(jumped);
    StartNativeChain();
    ASSERT_TRUE(RunUntil([&] { return Launched(); }));
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.5/Self/AppInfo.html?S"}));
    EXPECT_EQ(ProfileLoader::appInfoKey2Value().Find("Version")->AsText(), "1.0.5");
}

TEST_F(NativeModeTest, AnEncodedAppInformationStartsTheGame) {
    MainDef::appInfoType = AppInfoType::Encoding;
    AppInfo info;
    info.bundleVersion = "0";
    ServeEncodedAppInfo(info);
    StartNativeChain();
    ASSERT_TRUE(RunUntil([&] { return Launched(); }));
    EXPECT_EQ(ProfileLoader::appInfoStr(), AppInfoText(info));
}

TEST_F(NativeModeTest, PreloadLabelsWithZeroAndFourLocations) {
    for (const int count : {0, 4}) {
        SCOPED_TRACE(count);
        engine::SettingsStore::DeleteAll();
        ServeChangedCatalog(count);
        ServeAppInfo(AppInfo{});
        server.ClearRequests();
        launches.clear();
        barHistory.clear();
        MainLauncher::ResetForTest();
        engine::World w;  // a fresh run of the chain
        w.CreateObject("Launcher")->AddComponent<HotLaunchAgent>()->Launch(HotLoadMode::LoadFromNative);
        Bars bars;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!Launched() && std::chrono::steady_clock::now() < deadline) {
            w.Step(0.0625f);
            std::this_thread::sleep_for(1ms);
            const WindowState s = State();
            if (s.desc == kDownloading && (bars.empty() || bars.back().first != s.value)) bars.emplace_back(s.value, s.desc);
        }
        ASSERT_TRUE(Launched());
        if (count == 0) {
            EXPECT_TRUE(bars.empty());
        } else {
            EXPECT_EQ(bars, (Bars{{0.25f, kDownloading}, {0.5f, kDownloading}, {0.75f, kDownloading}, {1.0f, kDownloading}}));
        }
        EXPECT_EQ(engine::SettingsStore::GetFloat("BundleVersion", -1), 1.0f);
        EXPECT_EQ(Requests().size(), 4u + static_cast<std::size_t>(count));
    }
}

TEST_F(NativeModeTest, FaultsOnTheWayShowTheirMessageAndARetryAfterMendingLaunches) {
    ServeChangedCatalog(2);
    ServeAppInfo(AppInfo{});
    struct Case {
        const char* name;
        std::string path;
        ContentServer::Fault fault;
        const char* barStart;
    };
    const Case cases[] = {
        {"app information 500", AppInfoPath("1.0.3"), ContentServer::Fault::ServerError(), "获取游戏信息失败1:"},
        {"app information not JSON", AppInfoPath("1.0.3"), ContentServer::Fault::WrongBody("oops"), "获取游戏信息失败1:"},
        {"catalog hash missing", "/Android/Assets/main.hash", ContentServer::Fault::NotFound(), "更新资源目录失败:"},
        {"server gone during a download", "/Android/Assets/p1.bundle", ContentServer::Fault::DropConnection(), "下载资源失败:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore::DeleteAll();
        fs::remove_all(root.Path() / "files/AssetBundleCache");
        server.Fail(c.path, c.fault);
        launches.clear();
        MainLauncher::ResetForTest();
        engine::World w;
        w.CreateObject("Launcher")->AddComponent<HotLaunchAgent>()->Launch(HotLoadMode::LoadFromNative);
        const auto until = [&](auto pred) {
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (!pred() && std::chrono::steady_clock::now() < deadline) {
                w.Step(0.0625f);
                std::this_thread::sleep_for(1ms);
            }
            return pred();
        };
        ASSERT_TRUE(until([&] { return State().boxShown; }));
        EXPECT_TRUE(State().desc.starts_with(c.barStart)) << State().desc;
        EXPECT_FALSE(engine::SettingsStore::HasKey("BundleVersion"));
        EXPECT_FALSE(Launched());

        server.MendAll();
        PressOk();
        ASSERT_TRUE(until([&] { return Launched(); }));
        EXPECT_EQ(launches.size(), 1u);
        EXPECT_EQ(engine::SettingsStore::GetFloat("BundleVersion"), 1.0f);
    }
}

}  // namespace
