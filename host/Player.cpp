// The player: lays out the package and persistent folders, creates the first scene with a
// MainLauncher and runs the world loop in real time until the app quits or the time limit
// passes, printing the engine log.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "foundation/TDebug.h"
#include "host/SampleHotfix.h"
#include "launcher/HotLaunchAgent.h"
#include "launcher/MainDef.h"
#include "launcher/MainLauncher.h"
#include "launcher/NativeLoader.h"
#include "launcher/NativeLoadingWindowTemplate.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"

namespace fs = std::filesystem;

namespace {

void PrintLogLine(engine::LogKind kind, const std::string& text, const std::string& stackTrace) {
    std::printf("[%s] %s\n", std::string(engine::ToString(kind)).c_str(), text.c_str());
    if (!stackTrace.empty()) std::printf("%s\n", stackTrace.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs the game shell: the start-up chain, then the gameplay module"};
    std::string packageDir = "run/package";
    std::string persistentDir = "run/persistent";
    double timeLimit = 30.0;
    bool handOver = false;
    bool native = false;
    bool encodedInfo = false;
    bool verbose = false;
    app.add_option("--package", packageDir, "Package folder (assets/ holds the streaming assets, resources/ the resources)")
        ->capture_default_str();
    app.add_option("--persistent", persistentDir, "The app's persistent-data folder")->capture_default_str();
    app.add_option("--time-limit", timeLimit, "Seconds after which the player stops")->capture_default_str();
    app.add_flag("--hand-over", handOver,
                 "Hand over at once to the packaged \"Hotfix\" module (NativeLoader.Load), without the loaders");
    app.add_flag("--native", native,
                 "Run the native chain (profile, asset catalog, then the packaged \"Hotfix\") through "
                 "HotLaunchAgent.Launch(LoadFromNative) instead of the launcher's remote chain");
    app.add_flag("--encoded-info", encodedInfo, "The server's AppInfo.html is enciphered");
    app.add_flag("--verbose", verbose, "Print the logger's debug lines too");
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    fs::create_directories(fs::path(packageDir) / "assets", ec);
    fs::create_directories(fs::path(packageDir) / "resources", ec);
    fs::create_directories(persistentDir, ec);
    engine::AppFacts::SetPackagePath(fs::absolute(packageDir).string());
    engine::AppFacts::SetResourcesRoot(fs::absolute(fs::path(packageDir) / "resources").string());
    engine::AppFacts::SetPersistentDataPath(fs::absolute(persistentDir).string());
    engine::EngineLog::SetConsoleSink(&PrintLogLine);
    TDebug::LogLevel = verbose ? TDebug::LogLevelType::DEBUG : TDebug::LogLevelType::WARNING;

    host::RegisterPackagedHotfix();

    RegisterNativeLoadingWindowTemplate();

    engine::World world;
    engine::SceneObject* root = world.CreateObject("Main");
    const AppInfoType infoType = encodedInfo ? AppInfoType::Encoding : AppInfoType::NotEncoding;
    if (native) {
        // The launcher would force the remote chain outside the editor, so the native chain is
        // started by hand, the way the gameplay module can do it.
        MainDef::appInfoType = infoType;
        Window_PreloadBar::GetOrCreate();
        root->AddComponent<HotLaunchAgent>()->Launch(HotLoadMode::LoadFromNative);
    } else {
        root->AddComponent<MainLauncher>(HotLoadMode::HybridLoadFromRemote, infoType, false);
        if (handOver) root->AddComponent<NativeLoader>()->Load();
    }

    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    constexpr auto kFrame = std::chrono::milliseconds(16);
    while (!engine::AppFacts::QuitRequested()) {
        const auto now = clock::now();
        if (std::chrono::duration<double>(now - start).count() >= timeLimit) {
            std::printf("[player] time limit of %.1f s reached\n", timeLimit);
            break;
        }
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + kFrame);
    }
    world.SendApplicationQuit();
    for (const std::string& url : engine::AppFacts::OpenedUrls()) std::printf("[player] opened URL %s\n", url.c_str());
    std::printf("[player] stopped after %lld frames\n", world.FrameCount());
    return 0;
}
