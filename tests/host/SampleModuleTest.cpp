// The sample gameplay module, loaded from its bytes as the start-up chain loads it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fixtures/ScopedLogCapture.h"
#include "fixtures/ScopedTempDir.h"
#include "platform/core/Crypto.h"
#include "foundation/TDebug.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/ProfileLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"
#include "platform/io/SettingsStore.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/ui/RichTextLabel.h"

namespace {

class SampleModuleTest : public ::testing::Test {
protected:
    SampleModuleTest() {
        Reset();
        engine::AppFacts::SetPersistentDataPath((dir.Path() / "files").string());
        TDebug::LogLevel = TDebug::LogLevelType::TRACE;  // the module's lines reach the engine log
    }
    ~SampleModuleTest() override { Reset(); }
    static void Reset() {
        engine::ModuleRuntime::ResetForTest();
        engine::AppFacts::ResetForTest();
        engine::SettingsStore::ResetForTest();
        ProfileLoader::ResetForTest();
        TDebug::ResetForTest();
    }

    // Loads the module from its library's bytes and calls "Launch" with the entry object.
    void Launch() {
        std::ifstream in(SHELL_SAMPLE_MODULE, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto& rt = engine::ModuleRuntime::Instance();
        const engine::Module& module = rt.LoadFromBytes(bytes);
        entry = world.CreateObject("Game.GameLauncher");
        rt.Invoke(rt.FindMethod(rt.FindType(module, "Game.GameLauncher"), "Launch"), {engine::Value(engine::MakeHandle(entry))});
    }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.0625); ++i) world.Step(0.0625f);
    }

    ScopedTempDir dir{"sample-module"};
    ScopedLogCapture log;
    engine::World world;
    engine::SceneObject* entry = nullptr;
};

}  // namespace

TEST_F(SampleModuleTest, ShowsItsScreenHandsOverTheStoredMetadataAndQuitsAfterTwoSeconds) {
    engine::SettingsStore::SetFloat("MetaVersion", 1);
    const std::string metadata = "generic code metadata";
    std::filesystem::create_directories(std::filesystem::path(FileBaseUtils::AotMetadataPath()).parent_path());
    std::ofstream(FileBaseUtils::AotMetadataPath(), std::ios::binary) << metadata;

    Launch();
    const auto records = engine::ModuleRuntime::Instance().LoadedSupplementaryMetadata();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::string(records[0]->bytes.begin(), records[0]->bytes.end()), metadata);
    EXPECT_TRUE(log.Contains("loaded supplementary metadata from " + FileBaseUtils::AotMetadataPath() + ": 21 bytes, SHA-256 " +
                             crypto::ToHexLower(crypto::Sha256(metadata))));
    EXPECT_TRUE(log.Contains("Game.GameLauncher.Launch: the downloaded gameplay module has the game (entry object \"Game.GameLauncher\")"));

    engine::SceneObject* title = entry->Find("GameScreen/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::RichTextLabel>()->GetText(), "游戏已启动");
    EXPECT_EQ(entry->Find("GameScreen/StatusText")->GetComponent<engine::RichTextLabel>()->GetText(), "2 秒后退出");

    RunSeconds(1.875);
    EXPECT_FALSE(engine::AppFacts::QuitRequested());
    EXPECT_EQ(entry->Find("GameScreen/StatusText")->GetComponent<engine::RichTextLabel>()->GetText(), "1 秒后退出");
    RunSeconds(0.25);
    EXPECT_TRUE(engine::AppFacts::QuitRequested());
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}

TEST_F(SampleModuleTest, WithoutStoredMetadataItSaysSoAndStillStarts) {
    Launch();
    EXPECT_TRUE(engine::ModuleRuntime::Instance().LoadedSupplementaryMetadata().empty());
    EXPECT_TRUE(log.Contains("no stored metadata at " + FileBaseUtils::AotMetadataPath()));
    EXPECT_NE(entry->Find("GameScreen/Title"), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}
