#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/TDebug.h"
#include "launcher/HotLaunchAgent.h"
#include "launcher/MainDef.h"
#include "launcher/MainLauncher.h"
#include "launcher/NativeLoader.h"
#include "launcher/NativeLoadingWindowTemplate.h"
#include "launcher/Window_PreloadBar.h"
#include "launcher/PlatformUtils.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/EngineLog.h"
#include "platform/io/Resources.h"
#include "platform/modules/ModuleRuntime.h"

namespace {

// Which loader components an object carries, in a fixed order.
std::vector<std::string> Loaders(const engine::SceneObject& obj) {
    std::vector<std::string> out;
    if (obj.GetComponent<ProfileLoader>()) out.push_back("Profile");
    if (obj.GetComponent<HotAssetLoader>()) out.push_back("Asset");
    if (obj.GetComponent<HotDllLoader>()) out.push_back("Dll");
    if (obj.GetComponent<HotMetaLoader>()) out.push_back("Meta");
    if (obj.GetComponent<NativeLoader>()) out.push_back("Native");
    return out;
}

using Names = std::vector<std::string>;

// A "Hotfix" module whose Launch records the entry object it was given.
struct FakeModule {
    std::vector<std::string> launchedWith;
    std::vector<engine::Object*> entryObjects;

    engine::TypeRegistry Types(const std::string& tag) {
        engine::TypeRegistry types;
        types.Register("Game.GameLauncher").AddStaticMethod("Launch", [this, tag](std::vector<engine::Value>& args) {
            launchedWith.push_back(tag);
            entryObjects.push_back(args.at(0).AsObject().Get());
            return engine::Value();
        });
        return types;
    }
};

class StartupChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineLog::ResetForTest();
        engine::EngineLog::SetConsoleSink([this](engine::LogKind kind, const std::string& text, const std::string&) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) errors_.push_back(text);
        });
        engine::ModuleRuntime::ResetForTest();
        TDebug::ResetForTest();
        MainLauncher::ResetForTest();
        MainDef::appInfoType = AppInfoType::NotEncoding;
        MainDef::offline = false;
        engine::Resources::ResetForTest();
        RegisterNativeLoadingWindowTemplate();
    }
    void TearDown() override {
        engine::ModuleRuntime::ResetForTest();
        engine::EngineLog::ResetForTest();
        MainLauncher::ResetForTest();
    }

    engine::World world_;
    std::vector<std::string> errors_;
};

TEST_F(StartupChainTest, LaunchAddsTheLoadersOfEachMode) {
    struct Case {
        int mode;
        Names loaders;
    };
    const Case cases[] = {
        {0, {"Profile", "Asset", "Native"}},
        {1, {"Profile", "Asset", "Dll"}},
        {2, {"Profile", "Asset", "Dll", "Meta"}},
        {3, {"Profile", "Asset", "Dll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        engine::SceneObject* obj = world_.CreateObject("agent");
        obj->AddComponent<HotLaunchAgent>()->Launch(static_cast<HotLoadMode>(c.mode));
        EXPECT_EQ(Loaders(*obj), c.loaders);
    }
}

TEST_F(StartupChainTest, UnknownModeStartsNothingAndSaysSo) {
    engine::SceneObject* obj = world_.CreateObject("agent");
    obj->AddComponent<HotLaunchAgent>()->Launch(static_cast<HotLoadMode>(3));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("unknown hot-load mode 3"), std::string::npos);
}

TEST_F(StartupChainTest, RepeatedLaunchAddsOnlyWhatIsMissing) {
    engine::SceneObject* obj = world_.CreateObject("agent");
    auto* agent = obj->AddComponent<HotLaunchAgent>();
    agent->Launch(HotLoadMode::LoadFromNative);
    agent->Launch(HotLoadMode::LoadFromNative);
    EXPECT_EQ(obj->GetComponents<ProfileLoader>().size(), 1u);
    EXPECT_EQ(obj->GetComponents<NativeLoader>().size(), 1u);

    agent->Launch(HotLoadMode::HybridLoadFromRemote);
    EXPECT_EQ(Loaders(*obj), (Names{"Profile", "Asset", "Dll", "Meta", "Native"}));
    EXPECT_EQ(obj->GetComponents<HotAssetLoader>().size(), 1u);
}

TEST_F(StartupChainTest, DestroyedLoaderIsAddedAgain) {
    engine::SceneObject* obj = world_.CreateObject("agent");
    auto* agent = obj->AddComponent<HotLaunchAgent>();
    agent->Launch(HotLoadMode::ReflectLoadFromRemote);
    world_.DestroyImmediate(obj->GetComponent<HotDllLoader>());
    agent->Launch(HotLoadMode::ReflectLoadFromRemote);
    EXPECT_EQ(obj->GetComponents<HotDllLoader>().size(), 1u);
    EXPECT_TRUE(agent->_hotDllLoader);
}

TEST_F(StartupChainTest, ACallbackOutlivingItsAgentDoesNothing) {
    engine::SceneObject* obj = world_.CreateObject("agent");
    auto* agent = obj->AddComponent<HotLaunchAgent>();
    agent->Launch(HotLoadMode::HybridLoadFromRemote);
    const std::function<void()> next = agent->_profileLoader->_onLoadSuc;
    ASSERT_TRUE(next);
    world_.DestroyImmediate(agent);
    const std::size_t errorsBefore = errors_.size();
    next();  // the agent is gone: no loader starts, nothing touches freed memory
    world_.Step(0.0625f);
    EXPECT_EQ(errors_.size(), errorsBefore);
}

TEST_F(StartupChainTest, LauncherCopiesItsSettingsAndForcesTheHybridModeOffEditor) {
    engine::SceneObject* obj = world_.CreateObject("launcher");
    auto* launcher = obj->AddComponent<MainLauncher>(HotLoadMode::LoadFromNative, AppInfoType::Encoding, true);
    EXPECT_EQ(MainDef::appInfoType, AppInfoType::Encoding);
    EXPECT_TRUE(MainDef::offline);
    EXPECT_TRUE(launcher->_hotLaunchAgent);
    EXPECT_EQ(launcher->_hotLoadMode, HotLoadMode::HybridLoadFromRemote);
    EXPECT_TRUE(Loaders(*obj).empty());  // nothing before the first frame
    EXPECT_NE(world_.Find("Window_NativeLoading"), nullptr);

    world_.Step(0.0625f);
    EXPECT_TRUE(MainLauncher::_isHaveLoadHot);
    EXPECT_EQ(Loaders(*obj), (Names{"Profile", "Asset", "Dll", "Meta"}));
    EXPECT_EQ(launcher->_hotLaunchAgent->_loadMode, HotLoadMode::HybridLoadFromRemote);
}

TEST_F(StartupChainTest, InTheEditorTheScenesModeIsUsed) {
    PlatformUtils::ScopedOverride editor(EnviormentType::Editor);
    engine::SceneObject* obj = world_.CreateObject("launcher");
    obj->AddComponent<MainLauncher>(HotLoadMode::LoadFromNative, AppInfoType::NotEncoding, false);
    world_.Step(0.0625f);
    EXPECT_EQ(Loaders(*obj), (Names{"Profile", "Asset", "Native"}));
}

TEST_F(StartupChainTest, ChainStartsOncePerProcess) {
    engine::SceneObject* first = world_.CreateObject("launcher");
    first->AddComponent<MainLauncher>();
    world_.Step(0.0625f);
    ASSERT_FALSE(Loaders(*first).empty());

    engine::SceneObject* second = world_.CreateObject("launcher2");
    auto* later = second->AddComponent<MainLauncher>(HotLoadMode::LoadFromNative, AppInfoType::Encoding, false);
    EXPECT_EQ(MainDef::appInfoType, AppInfoType::Encoding);  // creation steps still run
    EXPECT_TRUE(later->_hotLaunchAgent);
    world_.Step(0.0625f);
    world_.Step(0.0625f);
    EXPECT_TRUE(Loaders(*second).empty());
    EXPECT_EQ(second->GetComponents<HotLaunchAgent>().size(), 1u);
    // The second launcher found the loading window the first one opened.
    int windows = 0;
    for (engine::SceneObject* o : world_.Objects()) windows += o->Name() == "Window_NativeLoading" ? 1 : 0;
    EXPECT_EQ(windows, 1);
}

TEST_F(StartupChainTest, NativeLoaderLaunchesTheFirstHotfixWithANewEntryObject) {
    FakeModule fake;
    engine::ModuleRuntime::Instance().RegisterModule("Other", fake.Types("other"));
    engine::ModuleRuntime::Instance().RegisterModule("Hotfix", fake.Types("first"));
    engine::ModuleRuntime::Instance().RegisterModule("Hotfix", fake.Types("second"));
    // An inactive object of the entry name is not found: a new one is made.
    engine::SceneObject* inactive = world_.CreateObject("Game.GameLauncher");
    inactive->SetActive(false);

    engine::SceneObject* obj = world_.CreateObject("loader");
    obj->AddComponent<NativeLoader>()->Load();
    ASSERT_EQ(fake.launchedWith, (Names{"first"}));
    ASSERT_NE(fake.entryObjects[0], nullptr);
    EXPECT_NE(fake.entryObjects[0], inactive);
    EXPECT_EQ(fake.entryObjects[0]->Name(), "Game.GameLauncher");

    // An active one is reused.
    obj->GetComponent<NativeLoader>()->Load();
    ASSERT_EQ(fake.entryObjects.size(), 2u);
    EXPECT_EQ(fake.entryObjects[1], fake.entryObjects[0]);
}

TEST_F(StartupChainTest, MissingModuleTypeOrMethodShowsTheReasonAndOkRetriesTheHandOver) {
    struct Case {
        const char* name;
        std::function<void()> install;  // what the package holds
        const char* reason;             // part of the message
    };
    const Case cases[] = {
        {"no Hotfix", [] {}, "Hotfix"},
        {"no entry type",
         [] {
             engine::TypeRegistry types;
             types.Register("Game.Other");
             engine::ModuleRuntime::Instance().RegisterModule("Hotfix", std::move(types));
         },
         "Game.GameLauncher"},
        {"no entry method",
         [] {
             engine::TypeRegistry types;
             types.Register("Game.GameLauncher").AddStaticMethod("Start", [](std::vector<engine::Value>&) {
                 return engine::Value();
             });
             engine::ModuleRuntime::Instance().RegisterModule("Hotfix", std::move(types));
         },
         "Launch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ModuleRuntime::ResetForTest();
        errors_.clear();
        c.install();
        auto* loader = world_.CreateObject("loader")->AddComponent<NativeLoader>();
        EXPECT_NO_THROW(loader->Load());
        Window_PreloadBar* bar = Window_PreloadBar::GetOrCreate();
        ASSERT_TRUE(bar->IsMessageShown());
        const std::string message = bar->MessageText();
        EXPECT_TRUE(message.starts_with("加载游戏失败，请检查网络并重进游戏:")) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(bar->DescriptionText(), message);
        EXPECT_EQ(errors_.size(), 1u) << "logged once";

        // The module is there now: OK hands over again 0.2 s later.
        engine::ModuleRuntime::ResetForTest();
        FakeModule fake;
        engine::ModuleRuntime::Instance().RegisterModule("Hotfix", fake.Types("later"));
        bar->BtnEvt_Ok();
        world_.Step(0.125f);
        EXPECT_TRUE(fake.launchedWith.empty());
        world_.Step(0.125f);
        EXPECT_EQ(fake.launchedWith, (Names{"later"}));
        world_.Destroy(&loader->Owner());
        world_.Step(0.0625f);
    }
}

TEST_F(StartupChainTest, AnErrorOfLaunchItselfIsLoggedAndNotRetried) {
    int launches = 0;
    engine::TypeRegistry types;
    types.Register("Game.GameLauncher").AddStaticMethod("Launch", [&launches](std::vector<engine::Value>&) -> engine::Value {
        ++launches;
        throw std::runtime_error("the game broke");
    });
    engine::ModuleRuntime::Instance().RegisterModule("Hotfix", std::move(types));
    world_.CreateObject("loader")->AddComponent<NativeLoader>()->Load();
    EXPECT_EQ(launches, 1);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("the game broke"), std::string::npos);
    EXPECT_FALSE(Window_PreloadBar::GetOrCreate()->IsMessageShown());
    for (int i = 0; i < 8; ++i) world_.Step(0.0625f);
    EXPECT_EQ(launches, 1);
}

}  // namespace
