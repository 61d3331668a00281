#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/ScopedTempDir.h"
#include "platform/java/HostAssetsBundleHelper.h"
#include "platform/java/HostJavaBackend.h"
#include "platform/java/HostPlayer.h"
#include "platform/java/HostRestart.h"

namespace engine {
namespace {

constexpr const char* kHelper = HostAssetsBundleHelper::ClassNameText;
constexpr const char* kRestart = HostRestart::ClassNameText;

class HostJavaBackendTest : public ::testing::Test {
  protected:
    HostJavaBackendTest() {
        package_.Write("assets/Android/AppChannelSetting.cfg", "{\"ChannelGroup\":7}");
        package_.Write("assets/empty.bin", "");
        package_.Write("secret.txt", "outside the assets folder");
        backend_ = HostJavaBackend::CreateWithPlugins({package_ / "assets", "com.example.game"});
    }

    JavaValue Activity() {
        return backend_->FindClass(JavaBridge::PlayerClassName)->GetStatic(JavaBridge::ActivityFieldName);
    }
    void InitHelper() { backend_->FindClass(kHelper)->CallStatic("init", {Activity()}); }
    JavaValue GetBytes(const std::string& path) {
        return backend_->FindClass(kHelper)->CallStatic("getBytes", {JavaValue::FromString(path)});
    }

    ScopedTempDir package_{"javabridge"};
    std::shared_ptr<HostJavaBackend> backend_;
};

TEST(JavaValueTest, NullStaysApartFromEmpty) {
    EXPECT_TRUE(JavaValue::Null().IsNull());
    EXPECT_FALSE(JavaValue::FromString("").IsNull());
    EXPECT_FALSE(JavaValue::FromBytes({}).IsNull());
    EXPECT_NE(JavaValue::FromString(""), JavaValue::Null());
    EXPECT_NE(JavaValue::FromBytes({}), JavaValue::Null());
    EXPECT_TRUE(JavaValue::FromObject(nullptr).IsNull());
    EXPECT_THROW(JavaValue::Null().AsString(), JavaError);
    EXPECT_THROW(JavaValue::Null().AsBytes(), JavaError);
    EXPECT_THROW(JavaValue::FromString("x").AsBytes(), JavaError);
    EXPECT_THROW(JavaValue::FromInt32(1).AsInt64(), JavaError);
    EXPECT_EQ(JavaValue::FromInt64(-5).AsInt64(), -5);
    EXPECT_EQ(JavaValue::FromBytes({1, 2, 3}).Describe(), "byte[3]");
    EXPECT_EQ(JavaValue::FromString("a").Describe(), "\"a\"");
    EXPECT_EQ(JavaValue::FromDouble(1.5).Describe(), "1.5");
}

TEST_F(HostJavaBackendTest, UnknownClassMethodOrFieldIsAJavaError) {
    EXPECT_THROW(backend_->FindClass("com.example.Missing"), JavaError);
    EXPECT_THROW(backend_->FindClass(kHelper)->CallStatic("nope", {}), JavaError);
    EXPECT_THROW(backend_->FindClass(kHelper)->GetStatic("nope"), JavaError);
    EXPECT_THROW(backend_->FindClass(JavaBridge::PlayerClassName)->GetStatic("nope"), JavaError);
    EXPECT_THROW(backend_->FindClass(kHelper)->CallStatic("init", {}), JavaError) << "wrong argument count";
    EXPECT_THROW(backend_->FindClass(kHelper)->CallStatic("init", {JavaValue::Null()}), JavaError)
        << "init needs an activity";
}

TEST_F(HostJavaBackendTest, JournalRecordsEveryCallInOrder) {
    InitHelper();
    GetBytes("empty.bin");
    auto restart = backend_->FindClass(kRestart)->CallStatic("getInstance", {JavaValue::FromString("")});
    restart.AsObject()->Call("restartApplication", {});
    const std::vector<JavaCall> expected = {
        {JavaCall::Kind::StaticField, JavaBridge::PlayerClassName, "activity", {}},
        {JavaCall::Kind::Static, kHelper, "init", {"object of android.app.Activity"}},
        {JavaCall::Kind::Static, kHelper, "getBytes", {"\"empty.bin\""}},
        {JavaCall::Kind::Static, kRestart, "getInstance", {"\"\""}},
        {JavaCall::Kind::Instance, kRestart, "restartApplication", {}},
    };
    EXPECT_EQ(backend_->Journal(), expected);
    EXPECT_EQ(backend_->Registered<HostRestart>(kRestart)->RestartCount(), 1);
    backend_->ClearJournal();
    EXPECT_TRUE(backend_->Journal().empty());
}

TEST_F(HostJavaBackendTest, HelperNeedsInitBeforeReading) {
    EXPECT_THROW(GetBytes("empty.bin"), JavaError);
    EXPECT_THROW(backend_->FindClass(kHelper)->CallStatic("getPackageName", {}), JavaError);
    auto helper = backend_->Registered<HostAssetsBundleHelper>(kHelper);
    helper->FailNextInit("plug-in failed");
    EXPECT_THROW(InitHelper(), JavaError);
    EXPECT_FALSE(helper->IsInitialised());
    InitHelper();
    EXPECT_EQ(helper->InitCount(), 1);
    EXPECT_EQ(backend_->FindClass(kHelper)->CallStatic("getPackageName", {}).AsString(), "com.example.game");
}

TEST_F(HostJavaBackendTest, GetBytesReadsPackagedFilesAndNullForMissing) {
    InitHelper();
    const auto cfg = GetBytes("Android/AppChannelSetting.cfg");
    EXPECT_EQ(std::string(cfg.AsBytes().begin(), cfg.AsBytes().end()), "{\"ChannelGroup\":7}");
    EXPECT_EQ(GetBytes("empty.bin"), JavaValue::FromBytes({})) << "an empty file is not null";
    EXPECT_TRUE(GetBytes("Android/missing.cfg").IsNull());
    EXPECT_TRUE(GetBytes("Android").IsNull()) << "a folder is not a file";
    EXPECT_TRUE(GetBytes("").IsNull());
    EXPECT_THROW(backend_->FindClass(kHelper)->CallStatic("getBytes", {JavaValue::Null()}), JavaError);
}

TEST_F(HostJavaBackendTest, GetBytesRefusesPathsThatLeaveTheAssetsFolder) {
    InitHelper();
    std::filesystem::create_directory_symlink(package_.Path(), package_.Path() / "assets" / "up");
    const std::vector<std::string> refused = {"../secret.txt",
                                              "Android/../../secret.txt",
                                              "/etc/passwd",
                                              "..\\secret.txt",
                                              std::string("Android\0x", 9),
                                              "up/secret.txt",
                                              ".."};
    for (const std::string& path : refused) {
        EXPECT_THROW(GetBytes(path), JavaError) << path;
    }
    // A ".." inside a name is not a parent step.
    package_.Write("assets/a..b", "ok");
    EXPECT_FALSE(GetBytes("a..b").IsNull());
}

TEST_F(HostJavaBackendTest, RestartHookAndFailure) {
    auto restartClass = backend_->Registered<HostRestart>(kRestart);
    int hookRuns = 0;
    restartClass->SetOnRestart([&] { ++hookRuns; });
    auto restart = backend_->FindClass(kRestart)->CallStatic("getInstance", {JavaValue::FromString("")});
    restartClass->FailRestartWith("no activity");
    EXPECT_THROW(restart.AsObject()->Call("restartApplication", {}), JavaError);
    restartClass->FailRestartWith(std::nullopt);
    restart.AsObject()->Call("restartApplication", {});
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(restartClass->RestartCount(), 1);
    EXPECT_THROW(restart.AsObject()->Call("other", {}), JavaError);
    EXPECT_THROW(backend_->FindClass(kRestart)->CallStatic("getInstance", {JavaValue::Null()}), JavaError);
}

TEST(JavaBridgeTest, CurrentIsTheInstalledBridge) {
    auto backend = std::make_shared<HostJavaBackend>();
    JavaBridge::SetCurrent(backend);
    EXPECT_EQ(&JavaBridge::Current(), backend.get());
    JavaBridge::ResetForTest();
}

}  // namespace
}  // namespace engine
