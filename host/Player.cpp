// The player: lays out the package and persistent folders, creates the first scene with a
// MainLauncher and runs the world loop in real time until the app quits or the time limit
// passes, printing the engine log.

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "foundation/TDebug.h"
#include "host/SampleHotfix.h"
#include "host/TerminalLoadingView.h"
#include "launcher/HotLaunchAgent.h"
#include "launcher/MainDef.h"
#include "launcher/MainLauncher.h"
#include "launcher/NativeLoader.h"
#include "launcher/NativeLoadingWindowTemplate.h"
#include "launcher/ProfileLoader.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TextCodec.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/ImmediateGui.h"

namespace fs = std::filesystem;

namespace {

// Log lines carry texts from outside (a server's status line, file contents): printed
// without their control characters, so none of them can drive the terminal.
void PrintLogLine(engine::LogKind kind, const std::string& text, const std::string& stackTrace) {
    std::printf("[%s] %s\n", std::string(engine::ToString(kind)).c_str(),
                text::WithoutControlCharacters(text, true).c_str());
    if (!stackTrace.empty()) std::printf("%s\n", text::WithoutControlCharacters(stackTrace, true).c_str());
    std::fflush(stdout);
}

// Puts the terminal into single-key mode for the player's life, so the message box can be
// answered by one key press; restores it on exit.
class KeyReader {
  public:
    KeyReader() : interactive_(::isatty(STDIN_FILENO) == 1) {
        if (!interactive_ || ::tcgetattr(STDIN_FILENO, &saved_) != 0) {
            interactive_ = false;
            return;
        }
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    ~KeyReader() {
        if (interactive_) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
    KeyReader(const KeyReader&) = delete;
    KeyReader& operator=(const KeyReader&) = delete;

    bool Interactive() const { return interactive_; }
    // A key pressed since the last call, without waiting.
    std::optional<char> Poll() const {
        if (!interactive_) return std::nullopt;
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        char c = 0;
        if (::poll(&fd, 1, 0) > 0 && ::read(STDIN_FILENO, &c, 1) == 1) return c == '\r' ? '\n' : c;
        return std::nullopt;
    }

  private:
    bool interactive_;
    termios saved_{};
};

Window_PreloadBar* FindLoadingWindow(engine::World& world) {
    engine::SceneObject* obj = world.Find(MainDef::NATIVE_LOADING_WIN_NAME);
    return obj ? obj->GetComponent<Window_PreloadBar>() : nullptr;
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
    bool autoOk = false;
    app.add_option("--package", packageDir,
                   "Package folder (assets/ holds the streaming assets, resources/ the resources)")
        ->capture_default_str();
    app.add_option("--persistent", persistentDir, "The app's persistent-data folder")->capture_default_str();
    app.add_option("--time-limit", timeLimit, "Seconds after which the player stops")->capture_default_str();
    app.add_flag(
        "--hand-over", handOver,
        "Hand over at once to the packaged \"Hotfix\" module (NativeLoader.Load), without the loaders");
    app.add_flag("--native", native,
                 "Run the native chain (profile, asset catalog, then the packaged \"Hotfix\") through "
                 "HotLaunchAgent.Launch(LoadFromNative) instead of the launcher's remote chain");
    app.add_flag("--encoded-info", encodedInfo, "The server's AppInfo.html is enciphered");
    app.add_flag("--auto-ok", autoOk,
                 "Answer every message box with OK and print the answer (on by itself when standard input "
                 "is not a terminal)");
    app.add_flag("--verbose", verbose, "Print the logger's debug lines too");
    engine::HttpSettings http = engine::HttpClient::DefaultSettings();
    long long connectMs = http.connectTimeout.count();
    long long overallMs = http.overallTimeout.count();
    long long stallSeconds = http.stallTime.count();
    std::uint64_t appInfoMaxBytes = ProfileLoader::AppInfoMaxBytes();
    app.add_option("--connect-timeout-ms", connectMs, "HTTP: time allowed to connect (0: libcurl's default)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--timeout-ms", overallMs, "HTTP: time allowed for a whole request (0: no limit)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--stall-bytes-per-second", http.stallBytesPerSecond,
                   "HTTP: a transfer slower than this for --stall-seconds fails (0: no check)")
        ->capture_default_str();
    app.add_option("--stall-seconds", stallSeconds, "HTTP: see --stall-bytes-per-second (0: no check)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--max-body-bytes", http.maxBodyBytes, "HTTP: the largest body of any download")
        ->capture_default_str();
    app.add_option("--max-redirects", http.maxRedirects, "HTTP: redirects followed")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--max-transfers", http.maxTransfers,
                   "HTTP: transfers moving at once (the others wait their turn)")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--app-info-max-bytes", appInfoMaxBytes, "The largest \"AppInfo.html\" accepted")
        ->capture_default_str();
    engine::AssetSettings assetSettings = engine::AssetSystem::DefaultSettings();
    app.add_option("--catalog-max-bytes", assetSettings.maxCatalogBytes, "The largest asset catalog accepted")
        ->capture_default_str();
    app.add_option("--catalog-hash-max-bytes", assetSettings.maxCatalogHashBytes,
                   "The largest asset-catalog hash answer accepted")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    http.connectTimeout = std::chrono::milliseconds(connectMs);
    http.overallTimeout = std::chrono::milliseconds(overallMs);
    http.stallTime = std::chrono::seconds(stallSeconds);
    engine::HttpClient::SetDefaultSettings(http);
    ProfileLoader::SetAppInfoMaxBytes(appInfoMaxBytes);
    engine::AssetSystem::SetDefaultSettings(assetSettings);

    std::error_code ec;
    fs::create_directories(fs::path(packageDir) / "assets", ec);
    fs::create_directories(fs::path(packageDir) / "resources", ec);
    fs::create_directories(persistentDir, ec);
    engine::AppFacts::SetPackagePath(fs::absolute(packageDir).string());
    engine::AppFacts::SetResourcesRoot(fs::absolute(fs::path(packageDir) / "resources").string());
    engine::AppFacts::SetPersistentDataPath(fs::absolute(persistentDir).string());
    // The store page and the bridge's package name come from it.
    if (const std::string why = engine::AppFacts::LoadIdentifierFromPackage(); !why.empty())
        std::printf("[player] no app identifier: %s\n", why.c_str());
    engine::EngineLog::SetConsoleSink(&PrintLogLine);
    TDebug::LogLevel = verbose ? TDebug::LogLevelType::DEBUG : TDebug::LogLevelType::WARNING;

    host::RegisterPackagedHotfix();
    KeyReader keys;
    TerminalLoadingView view({40, autoOk || !keys.Interactive()});

    RegisterNativeLoadingWindowTemplate();

    engine::World world;
    // Made first, so that its pump is the first pre-update hook of every frame.
    engine::HttpClient& client = engine::HttpClient::ForWorld(world);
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
    // The player's own pace (60 Hz), unless the app asked for a frame rate.
    constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
    while (!engine::AppFacts::QuitRequested()) {
        const auto now = clock::now();
        if (std::chrono::duration<double>(now - start).count() >= timeLimit) {
            std::printf("[player] time limit of %.1f s reached\n", timeLimit);
            break;
        }
        world.Step(std::chrono::duration<float>(now - last).count());
        engine::ImmediateGui::Of(world).RunPass();
        last = now;
        if (Window_PreloadBar* window = FindLoadingWindow(world)) {
            if (std::optional<char> key = keys.Poll()) view.AnswerKey(*window, *key);
            const std::string drawn = view.Frame(*window);
            if (!drawn.empty()) {
                std::fputs(drawn.c_str(), stdout);
                std::fflush(stdout);
            }
        }
        const int target = engine::AppFacts::TargetFrameRate();
        const auto frame = target > 0 ? std::chrono::microseconds(1000000 / std::min(target, 1000)) : kFrame;
        // The wait for the next frame moves the transfers as their data comes; what they
        // finish reaches the chain in that frame's pre-update.
        client.WaitUntil(now + frame);
        std::this_thread::sleep_until(now + frame);
    }
    world.SendApplicationQuit();
    for (const std::string& url : engine::AppFacts::OpenedUrls())
        std::printf("[player] opened URL %s\n", url.c_str());
    std::printf("[player] stopped after %lld frames\n", world.FrameCount());
    return 0;
}
