#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ScopedLogCapture.h"
#include "fixtures/ScopedTempDir.h"
#include "foundation/TDebug.h"
#include "launcher/JavaHelper.h"
#include "launcher/PlatformUtils.h"
#include "platform/java/HostAssetsBundleHelper.h"
#include "platform/java/HostJavaBackend.h"
#include "platform/java/HostRestart.h"

namespace {

using engine::JavaCall;

class JavaHelperTest : public ::testing::Test {
  protected:
    JavaHelperTest() {
        package_.Write("assets/Android/AppChannelSetting.cfg", "{\"ChannelGroup\":7}");
        backend_ = engine::HostJavaBackend::CreateWithPlugins({package_ / "assets", "com.example.game"});
    }
    ~JavaHelperTest() override { TDebug::ResetForTest(); }

    // Member names of the calls made, in order ("init", "getBytes", ...).
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const JavaCall& c : backend_->Journal()) {
            out.push_back(c.member);
        }
        return out;
    }
    std::shared_ptr<engine::HostAssetsBundleHelper> Plugin() const {
        return backend_->Registered<engine::HostAssetsBundleHelper>(JavaHelper::AssetsHelperClass);
    }

    ScopedTempDir package_{"javahelper"};
    std::shared_ptr<engine::HostJavaBackend> backend_;
    ScopedLogCapture log_;
};

TEST_F(JavaHelperTest, FirstReadInitialisesThePluginOnceBeforeGetBytes) {
    JavaHelper helper(*backend_);
    const auto bytes =
        helper.GetStreamAssets("jar:file:///data/app.apk!/assets/Android/AppChannelSetting.cfg");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "{\"ChannelGroup\":7}");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"activity", "init", "getBytes"}));
    EXPECT_EQ(backend_->Journal()[1].args, (std::vector<std::string>{"object of android.app.Activity"}));

    backend_->ClearJournal();
    EXPECT_EQ(helper.GetPackageName(), "com.example.game");
    EXPECT_FALSE(helper.GetStreamAssets("Android/missing.cfg").has_value())
        << "a null from getBytes passes on";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"getPackageName", "getBytes"}));
    EXPECT_EQ(Plugin()->InitCount(), 1);
}

TEST_F(JavaHelperTest, InPackageAddressesAreCutToTheAssetPath) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jar:file:///data/app.apk!/assets/Android/x.cfg", "Android/x.cfg"},
        {"p!/assets/a!/assets/b", "ab"},
        {"p!/assets/a!/assets/b!/assets/c", "abc"},
        {"Android/x.cfg", "Android/x.cfg"},
        {"/abs/no/marker", "/abs/no/marker"},
        {"p!/assets/", ""},
    };
    JavaHelper helper(*backend_);
    for (const auto& [path, expected] : cases) {
        backend_->ClearJournal();
        try {
            helper.GetStreamAssets(path);
        } catch (const engine::JavaError&) {
            // the host plug-in refuses "/abs/no/marker"; the argument is what counts here
        }
        ASSERT_FALSE(backend_->Journal().empty()) << path;
        EXPECT_EQ(backend_->Journal().back().args, (std::vector<std::string>{"\"" + expected + "\""}))
            << path;
    }
}

TEST_F(JavaHelperTest, AFailedInitIsRaisedAndTriedAgain) {
    JavaHelper helper(*backend_);
    Plugin()->FailNextInit("plug-in not ready");
    EXPECT_THROW(helper.GetStreamAssets("Android/AppChannelSetting.cfg"), engine::JavaError);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"activity", "init"})) << "no read after a failed init";
    backend_->ClearJournal();
    EXPECT_TRUE(helper.GetStreamAssets("Android/AppChannelSetting.cfg").has_value());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"activity", "init", "getBytes"}));
}

TEST_F(JavaHelperTest, NothingTouchesJavaOffAndroid) {
    PlatformUtils::ScopedOverride editor(EnviormentType::Editor);
    JavaHelper helper(*backend_);
    EXPECT_EQ(helper.GetPackageName(), "");
    helper.AndroidRestart();
    EXPECT_TRUE(backend_->Journal().empty());
    EXPECT_TRUE(log_.Contains("非安卓，不能调用安卓重启"));
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 1u);
}

TEST_F(JavaHelperTest, RestartCallsThePluginWithoutInit) {
    JavaHelper helper(*backend_);
    helper.AndroidRestart();
    const std::vector<JavaCall> expected = {
        {JavaCall::Kind::Static, JavaHelper::RestartClass, "getInstance", {"\"\""}},
        {JavaCall::Kind::Instance, JavaHelper::RestartClass, "restartApplication", {}},
    };
    EXPECT_EQ(backend_->Journal(), expected);
    EXPECT_EQ(backend_->Registered<engine::HostRestart>(JavaHelper::RestartClass)->RestartCount(), 1);
    EXPECT_EQ(log_.Count(engine::LogKind::Error), 0u);
}

TEST_F(JavaHelperTest, RestartErrorsAreLoggedAndSwallowed) {
    JavaHelper helper(*backend_);
    backend_->Registered<engine::HostRestart>(JavaHelper::RestartClass)->FailRestartWith("activity gone");
    EXPECT_NO_THROW(helper.AndroidRestart());
    EXPECT_TRUE(log_.Contains("AndroidRestart错误：activity gone"));

    engine::HostJavaBackend empty;  // no plug-in classes at all
    JavaHelper bare(empty);
    EXPECT_NO_THROW(bare.AndroidRestart());
    EXPECT_TRUE(
        log_.Contains("AndroidRestart错误：Java class not found: com.brightfen.nativeplugins.Restart"));
}

TEST_F(JavaHelperTest, InstanceUsesTheCurrentBridge) {
    engine::JavaBridge::SetCurrent(backend_);
    JavaHelper::ResetForTest();
    EXPECT_EQ(JavaHelper::Instance.GetPackageName(), "com.example.game");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"activity", "init", "getPackageName"}));
    JavaHelper::ResetForTest();
    engine::JavaBridge::ResetForTest();
}

}  // namespace
