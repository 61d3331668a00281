#include <gtest/gtest.h>

#include "fixtures/StartupEnvironment.h"
#include "launcher/PlatformUtils.h"
#include "launcher/ProfileLoader.h"

using namespace std::chrono_literals;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kLongBox =
    "获取游戏信息失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）";
constexpr const char* kSettingsBox = "读取游戏配置失败,请稍后重试（若多次失败，请重新安装游戏或联系官方）";

class ProfileLoaderTest : public StartupEnvironment {
  protected:
    ProfileLoader* Start() {
        loader = world.CreateObject("Launcher")->AddComponent<ProfileLoader>();
        loader->Load([this] { ++done; });
        return loader;
    }
    bool Settled() { return done > 0 || State().boxShown; }

    ProfileLoader* loader = nullptr;
    int done = 0;
};

TEST_F(ProfileLoaderTest, AcceptsTheServersAnswerAndFillsTheTables) {
    AppInfo info;
    ServeAppInfo(info);
    engine::SettingsStore::SetFloat("BundleVersion", 2.5f);
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"}));

    EXPECT_EQ(ProfileLoader::appChannelGroupName2Id().Find("ChannelGroup")->AsInt32(), 7);
    EXPECT_EQ(ProfileLoader::appSettingKey2Value().Find("AppHost")->AsText(), server.Host());
    EXPECT_EQ(*ProfileLoader::appSettingKey2Value().Find("BundleVersion"), engine::Value(2.5f));
    EXPECT_EQ(ProfileLoader::appInfoStr(), AppInfoText(info));
    EXPECT_EQ(ProfileLoader::appInfoKey2Value().Find("LogicVersion")->AsText(), "1");
    EXPECT_TRUE(log.Contains("AppChannelSetting 加载成功: {\"ChannelGroup\":7}"));
    EXPECT_TRUE(log.Contains("url: " + server.Url("/Android/1.0.3/Self/AppInfo.html?")));
    EXPECT_TRUE(log.Contains("AppInfo 加载成功: " + AppInfoText(info)));
    EXPECT_FALSE(State().boxShown);

    RunFrames(5);
    EXPECT_EQ(done, 1) << "the callback runs once";
}

TEST_F(ProfileLoaderTest, SettingsFilesMayStartWithAByteOrderMark) {
    WriteChannel("\xEF\xBB\xBF{\"ChannelGroup\":7}");
    WriteAppSettingText("\xEF\xBB\xBF{\"AppHost\":\"" + server.Host() +
                        "\",\"Version\":\"1.0.3\",\"LogicVersion\":\"1\"," + "\"ModulePublicKey\":\"" +
                        crypto::Base64Encode(keys.publicKey) + "\"}");
    ServeAppInfo(AppInfo{});
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ProfileLoader::appChannelGroupName2Id().Find("ChannelGroup")->AsInt32(), 7);
}

TEST_F(ProfileLoaderTest, NothingStoredGivesABundleVersionOfZero) {
    ServeAppInfo(AppInfo{});
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(*ProfileLoader::appSettingKey2Value().Find("BundleVersion"), engine::Value(0.0f));
}

TEST_F(ProfileLoaderTest, AnotherServerVersionSendsTheUserToTheStore) {
    struct Case {
        const char* packaged;
        const char* served;
        bool pressOk;
    };
    // Versions compare as text: 1.0 and 1.00 differ.
    const Case cases[] = {{"1.0.3", "1.0.4", false}, {"1.0.3", "1.0.4", true}, {"1.0", "1.00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.packaged) + " vs " + c.served + (c.pressOk ? " OK" : " Cancel"));
        engine::AppFacts::ResetForTest();
        engine::AppFacts::SetPackagePath((root.Path() / "package").string());
        engine::AppFacts::SetResourcesRoot((root.Path() / "resources").string());
        engine::AppFacts::SetPersistentDataPath((root.Path() / "files").string());
        WriteAppSetting(c.packaged);
        AppInfo info;
        info.version = c.served;
        ServeAppInfo(info, c.packaged);
        server.ClearRequests();
        done = 0;
        Start();
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        const WindowState box = State();
        EXPECT_EQ(box.message, "检测到有最新版本，请前往商店更新");
        EXPECT_TRUE(box.okShown && box.cancelShown);
        EXPECT_EQ(Requests(), (Names{AppInfoPath(c.packaged) + "?S"}));
        c.pressOk ? PressOk() : PressCancel();
        EXPECT_TRUE(engine::AppFacts::QuitRequested());
        EXPECT_EQ(engine::AppFacts::OpenedUrls(), c.pressOk ? Names{ProfileLoader::StorePageUrl()} : Names{});
        RunFrames(5);
        EXPECT_EQ(done, 0);
        world.Destroy(&loader->Owner());
        RunFrames(1);
    }
}

TEST_F(ProfileLoaderTest, VerJumpFollowsOneRedirect) {
    AppInfo first;
    first.verJump = "1.0.5";
    ServeAppInfo(first);
    AppInfo second;
    second.version = "1.0.9";  // not looked at: the chain goes on
    second.bundleVersion = "7";
    second.verJump = "1.0.6";  // not followed
    ServeAppInfo(second, "1.0.5");
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Requests(),
              (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.5/Self/AppInfo.html?S"}));
    EXPECT_EQ(ProfileLoader::appInfoKey2Value().Find("BundleVersion")->AsText(), "7");
    EXPECT_EQ(ProfileLoader::appInfoStr(), AppInfoText(second));
}

TEST_F(ProfileLoaderTest, ALoadStoppedDuringTheRedirectedRequestLeavesTheTablesAlone) {
    AppInfo first;
    first.verJump = "1.0.5";
    ServeAppInfo(first);
    AppInfo second;
    second.bundleVersion = "7";
    ServeAppInfo(second, "1.0.5");
    server.Fail(AppInfoPath("1.0.5"), ContentServer::Fault::Slow(300ms));
    Start();
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 2; }));
    loader->SetEnabled(false);
    loader->SetEnabled(true);  // stops the load, and the redirect's request with it
    EXPECT_FALSE(loader->_routine);
    const auto answered = std::chrono::steady_clock::now() + 600ms;  // the slow answer is in
    RunUntil([&] { return std::chrono::steady_clock::now() >= answered; });
    EXPECT_EQ(ProfileLoader::appInfoStr(), AppInfoText(first));
    EXPECT_EQ(ProfileLoader::appInfoKey2Value().Find("BundleVersion")->AsText(), "1");
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(State().boxShown);
}

TEST_F(ProfileLoaderTest, VerJumpToThePackagedVersionSendsNoSecondRequest) {
    AppInfo info;
    info.verJump = "1.0.3";
    ServeAppInfo(info);
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ProfileLoaderTest, AFailedRedirectShowsTheRetryBoxAndTheRetryStartsOver) {
    AppInfo first;
    first.verJump = "1.0.5";
    ServeAppInfo(first);
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(State().message, kLongBox);
    EXPECT_EQ(State().desc, "获取游戏信息失败1:HTTP/1.1 404 Not Found");

    AppInfo second;
    second.version = "1.0.5";
    ServeAppInfo(second);
    server.ClearRequests();
    PressOk();
    ASSERT_TRUE(RunUntil([&] { return done > 0; }));
    EXPECT_EQ(Requests(),
              (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.5/Self/AppInfo.html?S"}));
}

TEST_F(ProfileLoaderTest, RefusedAppInformationShowsTheRetryBoxAndKeepsTheTables) {
    const AppInfo good;
    AppInfo redirectWithSlash;
    redirectWithSlash.verJump = "1/0";
    AppInfo nanVersion;
    nanVersion.logicVersion = "NaN";
    AppInfo queryInVersion;
    queryInVersion.version = "1.0.3?x";

    const crypto::Ed25519KeyPair otherKeys = crypto::Ed25519Generate();
    std::string foreignSigned = AppInfoText(good);
    {
        const auto pos = foreignSigned.find("\"Sign\":\"") + 8;
        const std::string signedText =
            "1.0.3|1|1|1|" + good.logicHash + "|" + good.moduleHash + "|" + good.metaHash;
        foreignSigned.replace(pos, foreignSigned.size() - pos - 2,
                              crypto::Base64Encode(crypto::Ed25519Sign(otherKeys.privateKey, signedText)));
    }
    std::string unsignedJump = AppInfoText(good);
    unsignedJump.insert(1, "\"VerJump\":\"9.9.9\",");
    std::string noSign = AppInfoText(good);
    noSign.erase(noSign.find(",\"Sign\""), std::string::npos).append("}");
    std::string numberVersion = AppInfoText(good);
    numberVersion.replace(numberVersion.find("\"1.0.3\""), 7, "1.03");

    struct Case {
        const char* name;
        std::optional<ContentServer::Fault> fault;
        std::string body;
        const char* barStart;
    };
    const Case cases[] = {
        {"404", ContentServer::Fault::NotFound(), "", "获取游戏信息失败1:HTTP/1.1 404 Not Found"},
        {"500", ContentServer::Fault::ServerError(), "", "获取游戏信息失败1:HTTP/1.1 500"},
        {"dropped connection", ContentServer::Fault::DropConnection(), "", "获取游戏信息失败1:"},
        {"not JSON", ContentServer::Fault::WrongBody("<html>maintenance</html>"), "",
         "获取游戏信息失败1:the app information is not"},
        {"a JSON array", ContentServer::Fault::WrongBody("[1,2]"), "",
         "获取游戏信息失败1:the app information is not"},
        {"a terminal escape quoted by the reader", ContentServer::Fault::WrongBody("\x1B]0;owned\x07"), "",
         "获取游戏信息失败1:the app information is not a JSON object: Invalid character '\xEF\xBF\xBD' in "
         "input string"},
        {"a terminal escape in a repeated key",
         ContentServer::Fault::WrongBody("{\"\\u001b[2J\":1,\"\\u001b[2J\":2}"), "",
         "获取游戏信息失败1:the app information is not a JSON object: An item with the same key has already "
         "been added. "
         "Key: \xEF\xBF\xBD[2J"},
        {"missing Version", std::nullopt, "{\"BundleVersion\":\"1\"}",
         "获取游戏信息失败1:\"Version\" is missing"},
        {"Version as a number", std::nullopt, numberVersion,
         "获取游戏信息失败1:\"Version\" is missing or not a text"},
        {"missing Sign", std::nullopt, noSign, "获取游戏信息失败1:\"Sign\" is missing"},
        {"signed by another key", std::nullopt, foreignSigned,
         "获取游戏信息失败1:the signature does not match"},
        {"VerJump added after signing", std::nullopt, unsignedJump,
         "获取游戏信息失败1:the signature does not match"},
        {"VerJump with a slash", std::nullopt, AppInfoText(redirectWithSlash),
         "获取游戏信息失败1:\"VerJump\" is not a valid version"},
        {"Version with a query", std::nullopt, AppInfoText(queryInVersion),
         "获取游戏信息失败1:\"Version\" is not a valid version"},
        {"NaN version number", std::nullopt, AppInfoText(nanVersion),
         "获取游戏信息失败1:\"LogicVersion\" is not a number"},
        // Parsed before the signature can be checked, so its size is capped first.
        {"over the size cap", std::nullopt, std::string(64 * 1024, ' ') + AppInfoText(good),
         "获取游戏信息失败1:Response body exceeds the size cap of 65536 bytes"},
        {"a final 302 without a location", ContentServer::Fault::Status(302, AppInfoText(good)), "",
         "获取游戏信息失败1:HTTP/1.1 302 Found"},
        {"a 304", ContentServer::Fault::Status(304, ""), "", "获取游戏信息失败1:HTTP/1.1 304 Not Modified"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.MendAll();
        server.Put(AppInfoPath("1.0.3"), c.body.empty() ? AppInfoText(good) : c.body);
        if (c.fault) server.Fail(AppInfoPath("1.0.3"), *c.fault);
        done = 0;
        Start();
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        const WindowState s = State();
        EXPECT_EQ(done, 0);
        EXPECT_EQ(s.value, 0.0f);
        EXPECT_TRUE(s.desc.starts_with(c.barStart)) << s.desc;
        EXPECT_EQ(s.message, kLongBox);
        EXPECT_TRUE(s.okShown);
        EXPECT_FALSE(s.cancelShown);
        EXPECT_TRUE(ProfileLoader::appInfoKey2Value().Empty()) << "a refused answer never reaches the tables";
        EXPECT_EQ(ProfileLoader::appInfoStr(), "");

        // The retry runs 0.2 s after OK (4 frames of 0.0625 s), and once mended it goes on.
        server.MendAll();
        server.Put(AppInfoPath("1.0.3"), AppInfoText(good));
        const std::size_t before = server.RequestCount();
        PressOk();
        EXPECT_FALSE(State().boxShown);
        RunFrames(3);
        EXPECT_EQ(server.RequestCount(), before);
        ASSERT_TRUE(RunUntil([&] { return done > 0; }));
        EXPECT_EQ(server.RequestCount(), before + 1);
        world.Destroy(&loader->Owner());
        RunFrames(1);
        ProfileLoader::ResetForTest();
    }
}

TEST_F(ProfileLoaderTest, BrokenPackageSettingsShowTheirMessageAndOkReadsThemAgain) {
    ServeAppInfo(AppInfo{});
    const std::string key = crypto::Base64Encode(keys.publicKey);
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* barPart;
    };
    const Case cases[] = {
        {"channel file missing",
         [&] { std::filesystem::remove(root.Path() / "package/assets/Android/AppChannelSetting.cfg"); }, ""},
        {"channel file not JSON", [&] { WriteChannel("ChannelGroup=7"); }, ""},
        {"channel without its group", [&] { WriteChannel("{}"); }, "ChannelGroup"},
        {"app settings missing",
         [&] { std::filesystem::remove(root.Path() / "resources/Data/Android/AppSetting.txt"); },
         "AppSetting"},
        {"app settings not JSON", [&] { WriteAppSettingText("{\"Version\":"); }, ""},
        {"no Version",
         [&] {
             WriteAppSettingText("{\"AppHost\":\"" + server.Host() + "\",\"ModulePublicKey\":\"" + key +
                                 "\"}");
         },
         "Version"},
        {"no AppHost",
         [&] { WriteAppSettingText("{\"Version\":\"1.0.3\",\"ModulePublicKey\":\"" + key + "\"}"); },
         "AppHost"},
        {"no public key",
         [&] { WriteAppSettingText("{\"AppHost\":\"" + server.Host() + "\",\"Version\":\"1.0.3\"}"); },
         "ModulePublicKey"},
        {"packaged version with a slash", [&] { WriteAppSetting("1.0/3"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteChannel("{\"ChannelGroup\":7}");
        WriteAppSetting("1.0.3");
        c.spoil();
        server.ClearRequests();
        done = 0;
        Start();
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        EXPECT_EQ(done, 0);
        EXPECT_EQ(server.RequestCount(), 0u);
        const WindowState s = State();
        EXPECT_EQ(s.message, kSettingsBox);
        EXPECT_TRUE(s.desc.starts_with("读取游戏配置失败:")) << s.desc;
        EXPECT_NE(s.desc.find(c.barPart), std::string::npos) << s.desc;

        WriteChannel("{\"ChannelGroup\":7}");
        WriteAppSetting("1.0.3");
        PressOk();
        ASSERT_TRUE(RunUntil([&] { return done > 0; }));
        world.Destroy(&loader->Owner());
        RunFrames(1);
    }
}

TEST_F(ProfileLoaderTest, NoConnectionShowsItsMessageAndRetries) {
    ServeAppInfo(AppInfo{});
    engine::AppFacts::SetReachability(engine::InternetReachability::NotReachable);
    Start();
    EXPECT_EQ(State().desc, "网络未连接,请检查网络后重试");
    EXPECT_EQ(State().message, "网络未连接,请检查网络后重试");
    EXPECT_EQ(State().value, 0.0f);
    RunFrames(5);
    EXPECT_EQ(server.RequestCount(), 0u);

    engine::AppFacts::SetReachability(engine::InternetReachability::ViaCarrier);
    PressOk();
    ASSERT_TRUE(RunUntil([&] { return done > 0; }));
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ProfileLoaderTest, EncodedAppInformationIsDecipheredBeforeItIsRead) {
    AppInfo info;
    info.bundleVersion = "3";
    ServeEncodedAppInfo(info);
    MainDef::appInfoType = AppInfoType::Encoding;
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ProfileLoader::appInfoStr(), AppInfoText(info));
    EXPECT_EQ(ProfileLoader::appInfoKey2Value().Find("BundleVersion")->AsText(), "3");
}

TEST_F(ProfileLoaderTest, ReenablingWhileLoadingStopsTheLoadAndForgetsTheCallback) {
    ServeAppInfo(AppInfo{});
    server.Fail(AppInfoPath("1.0.3"), ContentServer::Fault::Slow(300ms));
    Start();
    RunFrames(2);
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    EXPECT_FALSE(loader->_onLoadSuc);
    EXPECT_FALSE(loader->_routine);
    // The app-information routine runs on its own, so its answer still reaches the table,
    // but the stopped load goes no further.
    ASSERT_TRUE(RunUntil([] { return !ProfileLoader::appInfoKey2Value().Empty(); }));
    RunFrames(5);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(State().boxShown);
}

TEST_F(ProfileLoaderTest, InTheWeiXinEnvironmentTheChannelFileComesOverHttpWithoutTheTimeQuery) {
    PlatformUtils::ScopedOverride weixin(EnviormentType::WeiXin);
    engine::AppFacts::SetStreamingAssetsPath(server.Url("/pkg"));
    server.Put("/pkg/Android/AppChannelSetting.cfg", "{\"ChannelGroup\":7}");
    ServeAppInfo(AppInfo{});
    Start();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Requests(),
              (Names{"/pkg/Android/AppChannelSetting.cfg", "/Android/1.0.3/Self/AppInfo.html?S"}));

    server.Fail("/pkg/Android/AppChannelSetting.cfg", ContentServer::Fault::ServerError());
    done = 0;
    loader->Load([this] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(State().desc, "获取游戏信息失败2:HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(State().message, kLongBox);
    EXPECT_TRUE(log.Contains("网络错误HTTP/1.1 500 Internal Server Error"));
}

}  // namespace
