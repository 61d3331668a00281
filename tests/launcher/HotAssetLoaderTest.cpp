#include "launcher/HotAssetLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/HoldingProcess.h"
#include "fixtures/StartupEnvironment.h"

namespace fs = std::filesystem;

namespace {

using Bars = std::vector<std::pair<float, std::string>>;

class HotAssetLoaderTest : public StartupEnvironment {
protected:
    // Fills the profile tables the way the chain does, with the server's asset version.
    void LoadProfile(const std::string& serverBundleVersion) {
        AppInfo info;
        info.bundleVersion = serverBundleVersion;
        ServeAppInfo(info);
        auto* profile = world.CreateObject("Profile")->AddComponent<ProfileLoader>();
        int ok = 0;
        profile->Load([&] { ++ok; });
        ASSERT_TRUE(RunUntil([&] { return ok > 0; }));
        server.ClearRequests();
        barHistory.clear();
        log.Clear();
    }
    HotAssetLoader* Start() {
        loader = world.CreateObject("Assets")->AddComponent<HotAssetLoader>();
        loader->Load([this] { ++done; });
        return loader;
    }
    bool Settled() { return done > 0 || State().boxShown; }
    fs::path CatalogCache() const { return root.Path() / "files" / "AssetCatalogCache"; }
    // Serves a changed catalog with `count` KROP locations, one bundle each.
    void ServeLocations(int count) {
        AssetContent served;
        for (int i = 0; i < count; ++i) {
            const std::string name = "b" + std::to_string(i) + ".bundle";
            served.Bundle(name, "bytes of " + name).Location("loc" + std::to_string(i), {"KROP"}, {name});
        }
        served.Bundle("other.bundle", "x").Location("other", {"Later"}, {"other.bundle"});
        served.Serve(server, kAssetFolder);
    }
    float StoredVersion() {
        engine::SettingsStore::ResetForTest();  // read back from the file
        return engine::SettingsStore::GetFloat("BundleVersion", -1);
    }

    HotAssetLoader* loader = nullptr;
    int done = 0;
};

TEST_F(HotAssetLoaderTest, NoNewerServerVersionCallsBackAtOnceAndDeletesNothing) {
    struct Case {
        const char* name;
        float stored;  // < 0: none stored
        const char* server;
    };
    const Case cases[] = {{"both 0", -1, "0"}, {"equal", 2, "2"}, {"lower", 2, "1.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored >= 0) engine::SettingsStore::SetFloat("BundleVersion", c.stored);
        LoadProfile(c.server);
        AssetContent::Write(CatalogCache() / "keep.txt", "cached");
        done = 0;
        Start();
        EXPECT_EQ(done, 1) << "inside Load";
        EXPECT_TRUE(fs::exists(CatalogCache() / "keep.txt"));
        RunFrames(3);
        EXPECT_EQ(server.RequestCount(), 0u);
        EXPECT_EQ(loader->_catalogPath, CatalogCache().string()) << "directly below the persistent-data folder";
        engine::SettingsStore::DeleteAll();
    }
}

TEST_F(HotAssetLoaderTest, NoChangedCatalogCallsBackWithoutStoringTheVersion) {
    LoadProfile("1");
    AssetContent::Write(CatalogCache() / "main.catalog", "stale");
    AssetContent::Write(CatalogCache() / ".main.catalog.tmp-dead00", "a killed save's");
    // Another start on the same folder is saving its catalog: its temporary file is held.
    AssetContent::Write(CatalogCache() / ".main.catalog.tmp-live00", "another start's save");
    HoldingProcess saving(CatalogCache() / ".main.catalog.tmp-live00");
    ASSERT_TRUE(saving.Holds());
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ScopedTempDir::EntryNames(CatalogCache()), std::vector<std::string>{".main.catalog.tmp-live00"})
        << "emptied of what no live start holds";
    EXPECT_TRUE(log.Contains("delete catalog cache done!"));
    EXPECT_TRUE(log.Contains("无资源更新"));
    EXPECT_FALSE(engine::SettingsStore::HasKey("BundleVersion")) << "the next start checks again";
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/Android/Assets/main.hash"}));
}

TEST_F(HotAssetLoaderTest, ALabelWithoutLocationsStoresTheVersionWithoutProgress) {
    ServeLocations(0);
    LoadProfile("1");
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("开始下载资源 :0"));
    for (const auto& [value, desc] : barHistory) EXPECT_NE(desc, "下载资源中....");
    EXPECT_EQ(StoredVersion(), 1.0f) << "stored and saved";
}

TEST_F(HotAssetLoaderTest, FourLocationsMoveTheBarByQuarters) {
    ServeLocations(4);
    LoadProfile("2.5");
    Start();
    ASSERT_TRUE(RunUntil([&] { return done > 0; }));
    Bars downloads;
    for (const auto& entry : barHistory)
        if (entry.second == "下载资源中....") downloads.push_back(entry);
    EXPECT_EQ(downloads, (Bars{{0.25f, "下载资源中...."}, {0.5f, "下载资源中...."}, {0.75f, "下载资源中...."}, {1.0f, "下载资源中...."}}));
    EXPECT_TRUE(log.Contains("开始下载资源 :4"));
    EXPECT_EQ(StoredVersion(), 2.5f);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(fs::exists(root.Path() / "files/AssetBundleCache" / ("b" + std::to_string(i) + ".bundle")));
    EXPECT_FALSE(fs::exists(root.Path() / "files/AssetBundleCache/other.bundle")) << "only the preload label";
}

TEST_F(HotAssetLoaderTest, FailuresShowAMessageStoreNothingAndOkRetriesUntilItWorks) {
    ServeLocations(2);
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* bar;
        const char* box;
    };
    const fs::path settings = root.Path() / "package/assets/content/settings.txt";
    const std::string settingsText = AssetContent::SettingsText(AssetRemote());
    const Case cases[] = {
        {"initialisation", [&] { fs::remove(settings); }, [&] { AssetContent::Write(settings, settingsText); },
         "初始化资源失败:", "初始化资源失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）"},
        {"catalog check", [&] { server.Fail("/Android/Assets/main.hash", ContentServer::Fault::ServerError()); },
         [&] { server.MendAll(); }, "更新资源目录失败:",
         "更新资源目录失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）"},
        {"catalog failing its hash", [&] { server.Fail("/Android/Assets/main.catalog", ContentServer::Fault::WrongBody("content-catalog 1\n")); },
         [&] { server.MendAll(); }, "更新资源目录失败:",
         "更新资源目录失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）"},
        {"bundle failing its hash", [&] { server.Fail("/Android/Assets/b1.bundle", ContentServer::Fault::WrongBody("bytes of b1.bundlX")); },
         [&] { server.MendAll(); }, "下载资源失败:",
         "下载资源失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）"},
        {"server gone during the download", [&] { server.Fail("/Android/Assets/b1.bundle", ContentServer::Fault::DropConnection()); },
         [&] { server.MendAll(); }, "下载资源失败:",
         "下载资源失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）"},
    };
    LoadProfile("3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root.Path() / "files/AssetBundleCache");
        c.spoil();
        done = 0;
        Start();
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        EXPECT_EQ(done, 0);
        const WindowState s = State();
        EXPECT_TRUE(s.desc.starts_with(c.bar)) << s.desc;
        EXPECT_EQ(s.message, c.box);
        EXPECT_TRUE(s.okShown && !s.cancelShown);
        EXPECT_FALSE(engine::SettingsStore::HasKey("BundleVersion"));

        c.mend();
        PressOk();
        RunFrames(3);
        EXPECT_EQ(done, 0) << "the retry waits 0.2 s";
        ASSERT_TRUE(RunUntil([&] { return done > 0; }));
        EXPECT_EQ(StoredVersion(), 3.0f);
        engine::SettingsStore::DeleteAll();
        engine::SettingsStore::Save();
        world.Destroy(&loader->Owner());
        RunFrames(1);
    }
    EXPECT_TRUE(log.Contains("更新Catalog失败"));
}

TEST_F(HotAssetLoaderTest, NoConnectionShowsItsMessageAndOkRetriesWithoutTestingAgain) {
    LoadProfile("1");
    engine::AppFacts::SetReachability(engine::InternetReachability::NotReachable);
    Start();
    EXPECT_EQ(State().desc, "网络未连接,请检查网络后重试");
    EXPECT_EQ(State().message, "网络未连接,请检查网络后重试");
    PressOk();
    ASSERT_TRUE(RunUntil([&] { return done > 0; }));
    EXPECT_EQ(server.RequestCount(), 1u) << "the retry went straight to the catalog check";
}

TEST_F(HotAssetLoaderTest, ASecondLoadReplacesTheCallbackOfEveryInstance) {
    LoadProfile("0");
    int first = 0, second = 0;
    auto* a = world.CreateObject("A")->AddComponent<HotAssetLoader>();
    auto* b = world.CreateObject("B")->AddComponent<HotAssetLoader>();
    engine::AppFacts::SetReachability(engine::InternetReachability::NotReachable);
    a->Load([&] { ++first; });
    b->Load([&] { ++second; });
    engine::AppFacts::SetReachability(engine::InternetReachability::ViaLocalArea);
    a->InitAssetSystem();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
