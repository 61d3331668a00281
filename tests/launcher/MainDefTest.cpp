#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/ScopedLogCapture.h"
#include "foundation/TDebug.h"
#include "launcher/MainDef.h"
#include "platform/core/Clock.h"
#include "platform/io/AppFacts.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using UtcTime = engine::Clock::UtcTimePoint;

class MainDefTest : public ::testing::Test {
  protected:
    MainDefTest() { engine::AppFacts::SetPersistentDataPath("/data/files"); }
    ~MainDefTest() override {
        engine::AppFacts::ResetForTest();
        TDebug::ResetForTest();
    }

    const engine::ValueMap appSettings_{{"AppHost", "h"}, {"Version", "1.0.3"}};
    const engine::ValueMap channelSettings_{{"ChannelGroup", 7}};
};

TEST_F(MainDefTest, NamesAndComputedStatics) {
    EXPECT_STREQ(MainDef::HotDllPackedName, "l");
    EXPECT_STREQ(MainDef::HotDllName, "Hotfix");
    EXPECT_STREQ(MainDef::HotEntryTypeName, "Game.GameLauncher");
    EXPECT_STREQ(MainDef::HotEntryFuncName, "Launch");
    EXPECT_EQ(MainDef::PATH_LOCAL_APPSETTING, "Data/Android");
    EXPECT_STREQ(MainDef::APPSETTING_NAME, "AppSetting");
    EXPECT_STREQ(MainDef::APPINFO_FULL_NAME, "AppInfo.html");
    EXPECT_EQ(MainDef::AOTMETA_NAME_LOCAL, "d8a939b8921dba115b1ee2ac648e77e5");
    EXPECT_STREQ(MainDef::AOTMETA_NAME_REMOTE, "metadata");
    EXPECT_STREQ(MainDef::NATIVE_LOADING_WIN_NAME, "Window_NativeLoading");
}

TEST_F(MainDefTest, RemoteAddresses) {
    EXPECT_EQ(MainDef::DirRemoteRoot("1.0.3", appSettings_, channelSettings_), "http://h/Android/1.0.3/Self");
    EXPECT_EQ(MainDef::DirRemoteDll("1.0.3", appSettings_, channelSettings_),
              "http://h/Android/1.0.3/Self/Dll");
    EXPECT_EQ(MainDef::PathRemoteHotDll("1.0.3", appSettings_, channelSettings_),
              "http://h/Android/1.0.3/Self/Dll/l.bytes");
    EXPECT_EQ(MainDef::PathRemoteHotMeta("1.0.3", appSettings_, channelSettings_),
              "http://h/Android/1.0.3/Self/Dll/metadata");
    // The channel segment is "Self" whatever the group, text or number.
    for (const engine::Value& group :
         {engine::Value(0), engine::Value("store"), engine::Value(-1), engine::Value()}) {
        EXPECT_EQ(MainDef::DirRemoteRoot("2", {{"AppHost", "127.0.0.1:8080"}}, {{"ChannelGroup", group}}),
                  "http://127.0.0.1:8080/Android/2/Self");
    }
}

TEST_F(MainDefTest, MissingSettingsRaise) {
    EXPECT_THROW(MainDef::DirRemoteRoot("1", {}, channelSettings_), std::out_of_range);
    EXPECT_THROW(MainDef::DirRemoteRoot("1", appSettings_, {}), std::out_of_range);
    EXPECT_THROW(MainDef::PathRemoteHotDll("1", appSettings_, {{"Other", 1}}), std::out_of_range);
}

TEST_F(MainDefTest, UnsafeVersionTextsNeverReachAUrl) {
    for (const std::string bad :
         {"../x", "1/2", "1?x", "1#frag", "..", ".", "1 2", "", "NaN", "-Infinity", "a\\b"}) {
        EXPECT_THROW(MainDef::DirRemoteRoot(bad, appSettings_, channelSettings_), std::invalid_argument)
            << bad;
        EXPECT_THROW(MainDef::PathRemoteHotDll(bad, appSettings_, channelSettings_), std::invalid_argument)
            << bad;
        EXPECT_THROW(MainDef::PathRemoteHotMeta(bad, appSettings_, channelSettings_), std::invalid_argument)
            << bad;
    }
}

TEST_F(MainDefTest, LocalPaths) {
    EXPECT_EQ(MainDef::PathLocalHotDll(2.0f), "/data/files/Android/Game/4ca7f791f85e1cc7/2/l");
    EXPECT_EQ(MainDef::PathLocalHotDll(1.25f), "/data/files/Android/Game/4ca7f791f85e1cc7/1.25/l");
    EXPECT_EQ(MainDef::DirAotMetaLocal("1.5"), "/data/files/Android/Game/3sc7f791f82e1cc7/1.5");
    EXPECT_EQ(MainDef::PathAotMetaLocal("1.5"),
              "/data/files/Android/Game/3sc7f791f82e1cc7/1.5/d8a939b8921dba115b1ee2ac648e77e5");
    EXPECT_EQ(MainDef::DirAotMetaLocal(""), "/data/files/Android/Game/3sc7f791f82e1cc7")
        << "the metadata root";
}

TEST_F(MainDefTest, TimeQueryCountsSecondsFromYearOne) {
    struct Case {
        UtcTime utc;
        std::int64_t seconds;
    };
    const std::vector<Case> cases = {
        {UtcTime{}, 62135596800},                                         // 1970-01-01
        {UtcTime{seconds(1704067200)}, 63839664000},                      // 2024-01-01
        {UtcTime{seconds(1704067200) + milliseconds(999)}, 63839664000},  // fraction dropped
        {UtcTime{seconds(1704067201)}, 63839664001},
    };
    for (const auto& c : cases) {
        engine::ScopedClockOverride clock(c.utc);
        EXPECT_EQ(MainDef::SecondsSinceYearOne(), c.seconds);
    }
}

TEST_F(MainDefTest, UrlSuffixTimeAppendsTheOnlyQueryAndLogsIt) {
    TDebug::LogLevel = TDebug::LogLevelType::DEBUG;
    ScopedLogCapture log;
    engine::ScopedClockOverride clock(UtcTime{seconds(1704067200)});
    const std::string url = MainDef::UrlSuffixTime("http://h/Android/1.0.3/Self/AppInfo.html");
    EXPECT_EQ(url, "http://h/Android/1.0.3/Self/AppInfo.html?63839664000");
    EXPECT_TRUE(log.Contains("url: http://h/Android/1.0.3/Self/AppInfo.html?63839664000"));

    engine::Clock::AdvanceForTest(0.5);  // the same second
    EXPECT_EQ(MainDef::UrlSuffixTime("u"), "u?63839664000");
}

}  // namespace
