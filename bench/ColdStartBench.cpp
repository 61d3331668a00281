// Cold start of the HybridLoadFromRemote chain with a 16 MB module over loopback: wall time
// from an empty persistent folder to "Launch", the world stepped as fast as it goes (no
// frame pacing), beside the floor for the same bytes in the same run (download alone, plus
// SHA-256, plus unpack, plus load), and the peak memory of the player.
//
// The content server runs in a child process. The player's peak memory is measured in a
// second child, forked at the very start (before any content is built), that runs one cold
// start as a fresh player process would and reports its peak resident set. The module is the
// test module padded to 16 MB with random bytes: the dynamic loader maps only its segments,
// but every other step handles all of the bytes.
// Counters: floor_ms (mean of the floor), ratio (cold start / floor, target <= 1.3),
// player_peak_mb (target below peak_bound_mb = 3 x 16 + 32).

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/ContentServer.h"
#include "fixtures/ZipBuilder.h"
#include "platform/core/Crypto.h"
#include "foundation/TUtilityBase.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/HotDllLoader.h"
#include "launcher/HotMetaLoader.h"
#include "launcher/MainLauncher.h"
#include "launcher/NativeLoadingWindowTemplate.h"
#include "launcher/ProfileLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"
#include "platform/io/SettingsStore.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/net/HttpClient.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kModuleBytes = std::size_t{16} << 20;
constexpr const char* kLaunchLine = "test module a: Launch Game.GameLauncher";
constexpr const char* kVersion = "1.0.3";

struct Setup {
    fs::path root;
    std::string host;  // "127.0.0.1:PORT" of the content server
    std::string archiveUrl;
    pid_t server = -1;
    int serverPipe = -1;  // closing it ends the server process
    pid_t probe = -1;     // the player whose peak memory is measured
    int probeIn = -1, probeOut = -1;
    bool launched = false;
    double floorSeconds = 0;
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Hex(std::string_view bytes) { return crypto::ToHexLower(crypto::Sha256(bytes)); }

// The content server in a child process with the app information, metadata and archive;
// returns its port.
int StartServerProcess(const std::string& appInfo, const std::string& metadata, const std::string& archive) {
    int portPipe[2], stopPipe[2];
    if (::pipe(portPipe) != 0 || ::pipe(stopPipe) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(portPipe[0]);
        ::close(stopPipe[1]);
        // The probe's pipe must not stay open here, or it never sees its end.
        if (TheSetup().probeIn >= 0) ::close(TheSetup().probeIn);
        if (TheSetup().probeOut >= 0) ::close(TheSetup().probeOut);
        {
            ContentServer server;
            const std::string dll = std::string("/Android/") + kVersion + "/Self/Dll/";
            server.Put(std::string("/Android/") + kVersion + "/Self/AppInfo.html", appInfo);
            server.Put(dll + "metadata", metadata);
            server.Put(dll + "l.bytes", archive);
            const int port = server.Port();
            if (::write(portPipe[1], &port, sizeof port) != sizeof port) ::_exit(2);
            char c;
            while (::read(stopPipe[0], &c, 1) > 0) {
            }
        }
        ::_exit(0);
    }
    ::close(portPipe[1]);
    ::close(stopPipe[0]);
    int port = 0;
    if (::read(portPipe[0], &port, sizeof port) != sizeof port)
        throw std::runtime_error("server did not start");
    ::close(portPipe[0]);
    TheSetup().server = pid;
    TheSetup().serverPipe = stopPipe[1];
    return port;
}

// The device of the player: the package below root and the persistent folder.
void ConfigurePlayer(const fs::path& root, const fs::path& persistent) {
    TheSetup().root = root;
    engine::AppFacts::SetPackagePath((root / "package").string());
    engine::AppFacts::SetResourcesRoot((root / "package/resources").string());
    engine::AppFacts::SetPersistentDataPath(persistent.string());
    engine::EngineLog::SetConsoleSink([](engine::LogKind, const std::string&, const std::string&) {});
    engine::EngineLog::AddListener([](const std::string& text, const std::string&, engine::LogKind) {
        if (text == kLaunchLine) TheSetup().launched = true;
    });
    RegisterNativeLoadingWindowTemplate();
}

void PrepareOnce() {
    Setup& s = TheSetup();
    if (s.server > 0) return;
    s.root = fs::temp_directory_path() / ("shell-coldstart-" + std::to_string(::getpid()));
    fs::remove_all(s.root);

    // The module file as the packer writes it, in its archive, and the signed app information.
    std::vector<std::uint8_t> library = ReadBytes(SHELL_TEST_MODULE_A);
    if (library.empty()) throw std::runtime_error("no test module at " + std::string(SHELL_TEST_MODULE_A));
    const std::string padding = crypto::RandomBytes(kModuleBytes - library.size());
    library.insert(library.end(), padding.begin(), padding.end());
    TUtilityBase::EncryptDll(library);
    const std::string module(library.begin(), library.end());
    const std::string archive = [&] {
        const auto bytes = ZipBuilder().File("l", module).Build();
        return std::string(bytes.begin(), bytes.end());
    }();
    const std::string metadata(4096, 'm');
    const crypto::Ed25519KeyPair keys = crypto::Ed25519Generate();
    const std::string logicHash = Hex(archive), moduleHash = Hex(module), metaHash = Hex(metadata);
    const std::string signedText =
        std::string(kVersion) + "|0|1|2|" + logicHash + "|" + moduleHash + "|" + metaHash;
    const std::string appInfo =
        std::string("{\"Version\":\"") + kVersion +
        "\",\"BundleVersion\":\"0\",\"MetaVersion\":\"1\",\"LogicVersion\":\"2\",\"LogicHash\":\"" +
        logicHash + "\",\"ModuleHash\":\"" + moduleHash + "\",\"MetaHash\":\"" + metaHash + "\",\"Sign\":\"" +
        crypto::Base64Encode(crypto::Ed25519Sign(keys.privateKey, signedText)) + "\"}";
    const int port = StartServerProcess(appInfo, metadata, archive);
    s.host = "127.0.0.1:" + std::to_string(port);
    s.archiveUrl = "http://" + s.host + "/Android/" + kVersion + "/Self/Dll/l.bytes";

    // The package.
    const auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    };
    write(s.root / "package/assets/Android/AppChannelSetting.cfg", "{\"ChannelGroup\":7}");
    write(s.root / "package/resources/Data/Android/AppSetting.txt",
          "{\"AppHost\":\"" + s.host + "\",\"Version\":\"" + kVersion +
              "\",\"LogicVersion\":\"1\",\"ModulePublicKey\":\"" + crypto::Base64Encode(keys.publicKey) +
              "\"}");
    ConfigurePlayer(s.root, s.root / "files");
}

// An empty persistent folder and a process that has not started yet.
void ColdDevice() {
    fs::remove_all(engine::AppFacts::PersistentDataPath());
    fs::remove_all(TheSetup().root / "floor");
    engine::SettingsStore::ResetForTest();
    engine::ModuleRuntime::ResetForTest();
    ProfileLoader::ResetForTest();
    MainLauncher::ResetForTest();
    HotMetaLoader::_onLoadOver = nullptr;
    HotDllLoader::_onLoadSuc = nullptr;
    TheSetup().launched = false;
}

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A start from the scene's launcher, the world stepped as fast as it goes, until "Launch".
void RunColdStart() {
    const auto start = std::chrono::steady_clock::now();
    engine::World world;
    world.CreateObject("Main")->AddComponent<MainLauncher>(HotLoadMode::HybridLoadFromRemote,
                                                           AppInfoType::NotEncoding, false);
    auto last = start;
    while (!TheSetup().launched) {
        const auto now = std::chrono::steady_clock::now();
        if (now - start > std::chrono::seconds(60)) throw std::runtime_error("no launch within 60 s");
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

// ---- The player whose memory is measured: forked before anything is built, it waits for
// the server's address, runs one cold start into a persistent folder of its own and
// answers with its peak resident set in kB (-1 when it failed).
void ProbeMain(int in, int out) {
    long peak = -1;
    try {
        char buffer[512];
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n > 0) {
            const std::string root(buffer, static_cast<std::size_t>(n));
            ConfigurePlayer(root, fs::path(root) / "probe-files");
            ColdDevice();
            RunColdStart();
            peak = PeakKilobytes();
        }
    } catch (...) {
    }
    if (::write(out, &peak, sizeof peak) != sizeof peak) ::_exit(2);
    ::_exit(0);
}

void ForkProbe() {
    int toProbe[2], fromProbe[2];
    if (::pipe(toProbe) != 0 || ::pipe(fromProbe) != 0) return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(toProbe[1]);
        ::close(fromProbe[0]);
        ProbeMain(toProbe[0], fromProbe[1]);
    }
    ::close(toProbe[0]);
    ::close(fromProbe[1]);
    TheSetup().probe = pid;
    TheSetup().probeIn = toProbe[1];
    TheSetup().probeOut = fromProbe[0];
}

// The probe's peak in MB, once; -1 when there is none.
double ProbePeakMegabytes() {
    static double result = [] {
        Setup& s = TheSetup();
        if (s.probe <= 0) return -1.0;
        const std::string root = s.root.string();
        long peak = -1;
        if (::write(s.probeIn, root.data(), root.size()) != static_cast<ssize_t>(root.size()) ||
            ::read(s.probeOut, &peak, sizeof peak) != sizeof peak)
            peak = -1;
        ::close(s.probeIn);
        ::close(s.probeOut);
        ::waitpid(s.probe, nullptr, 0);
        s.probe = -1;
        return peak < 0 ? -1.0 : static_cast<double>(peak) / 1024.0;
    }();
    return result;
}

// The floor: the archive downloaded alone, its SHA-256, the unpack, and the module loaded.
void RunFloor() {
    engine::World world;
    std::shared_ptr<engine::WebRequest> req = engine::HttpClient::Current().Get(TheSetup().archiveUrl);
    while (!req->IsDone()) world.Step(0.0f);
    if (req->IsHttpError() || req->IsNetworkError()) throw std::runtime_error(req->Error());
    const auto body = req->Bytes();
    benchmark::DoNotOptimize(
        crypto::Sha256(std::string_view(reinterpret_cast<const char*>(body.data()), body.size())));
    const std::string folder = (TheSetup().root / "floor/2").string();
    FileBaseUtils::UnGzipDirectoryFile(body, folder);
    req.reset();
    std::optional<std::vector<std::uint8_t>> bytes = FileBaseUtils::SyncReadStreamFile(folder + "/l");
    TUtilityBase::EncryptDll(*bytes);
    benchmark::DoNotOptimize(&engine::ModuleRuntime::Instance().LoadFromBytes(*bytes));
}

// Times `run` from a cold device in every iteration; the mean in seconds.
template <class Run>
double MeanColdSeconds(benchmark::State& state, Run run) {
    PrepareOnce();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ColdDevice();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kModuleBytes));
    return total / static_cast<double>(state.iterations());
}

void BM_Floor(benchmark::State& state) {
    TheSetup().floorSeconds = MeanColdSeconds(state, RunFloor);
    state.counters["floor_ms"] = TheSetup().floorSeconds * 1e3;
}

void BM_ColdStartToLaunch(benchmark::State& state) {
    const double mean = MeanColdSeconds(state, RunColdStart);
    state.counters["floor_ms"] = TheSetup().floorSeconds * 1e3;
    if (TheSetup().floorSeconds > 0) state.counters["ratio"] = mean / TheSetup().floorSeconds;
    state.counters["player_peak_mb"] = ProbePeakMegabytes();
    state.counters["peak_bound_mb"] = 3.0 * static_cast<double>(kModuleBytes >> 20) + 32.0;
}

// Every loaded module's memory file stays open for the life of the process, so the
// iterations are few.
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_ColdStartToLaunch)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    ForkProbe();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Setup& s = TheSetup();
    if (s.probe > 0) {
        ::close(s.probeIn);  // the probe ends without running
        ::waitpid(s.probe, nullptr, 0);
    }
    if (s.server > 0) {
        ::close(s.serverPipe);
        ::waitpid(s.server, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(s.root, ec);
    return 0;
}
