// Cold start of the HybridLoadFromRemote chain with a 16 MB module over loopback, from an
// empty persistent folder to "Launch", beside a floor that shares none of the shell's code.
//
// The floor does the work the start must do with the libraries alone: the archive
// downloaded by a libcurl easy transfer (never sleeping, like the unpaced start) into a
// buffer reserved once, its SHA-256, the module inflated by libzip from memory, written to
// disk and read back, its SHA-256, then a memory file and the dynamic loader. (The floor's archive holds the
// module unscrambled, so the loader takes it as it is; unscrambling touches a few kilobytes.)
//
// Two figures, each as a ratio within one run, the two sides alternated per iteration (the
// machine drifts), reported as medians:
//   BM_ColdStartToLaunch  the chain in this process, the world stepped as fast as it goes;
//                         ratio = cold start / floor (goal <= 1.3).
//   BM_PlayerToLaunch     the real player process at its 60 Hz pace, from fork to the
//                         "Launch" line on its output; allowance = floor + one 60 Hz frame
//                         per request the server answered; ratio = player / allowance
//                         (goal <= 1.3).
// Peak memory (goal: below peak_bound_mb = 3 x 16 + 32): probe_peak_mb of one in-process cold
// start in a child forked before any content is built, player_peak_mb of the player
// processes (the largest of their own high-water marks, VmHWM, read at "Launch").
//
// The content server runs in a child process and counts the requests it answers in memory
// shared with this process.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/ContentServer.h"
#include "fixtures/ZipBuilder.h"
#include "foundation/TUtilityBase.h"
#include "launcher/HotDllLoader.h"
#include "launcher/HotMetaLoader.h"
#include "launcher/MainLauncher.h"
#include "launcher/NativeLoadingWindowTemplate.h"
#include "launcher/ProfileLoader.h"
#include "platform/core/Crypto.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"
#include "platform/io/SettingsStore.h"
#include "platform/modules/ModuleRuntime.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kModuleBytes = std::size_t{16} << 20;
constexpr const char* kLaunchLine = "test module a: Launch Game.GameLauncher";
constexpr const char* kVersion = "1.0.3";
constexpr double kFrameSeconds = 1.0 / 60.0;

struct Setup {
    fs::path root;
    std::string host;  // "127.0.0.1:PORT" of the content server
    std::string floorUrl;
    pid_t server = -1;
    int serverPipe = -1;                           // closing it ends the server process
    std::atomic<std::uint64_t>* served = nullptr;  // requests answered, shared with the server
    pid_t probe = -1;                              // the player whose peak memory is measured
    int probeIn = -1, probeOut = -1;
    bool launched = false;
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

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The content server in a child process with the app information, metadata, archive and the
// floor's archive; returns its port. The child copies its request count into shared memory.
int StartServerProcess(const std::string& appInfo, const std::string& metadata, const std::string& archive,
                       const std::string& floorArchive) {
    void* shared = ::mmap(nullptr, sizeof(std::atomic<std::uint64_t>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("mmap failed");
    TheSetup().served = new (shared) std::atomic<std::uint64_t>(0);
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
            server.Put("/floor/l.zip", floorArchive);
            const int port = server.Port();
            if (::write(portPipe[1], &port, sizeof port) != sizeof port) ::_exit(2);
            pollfd stop{stopPipe[0], POLLIN, 0};
            while (true) {
                TheSetup().served->store(server.RequestCount());
                if (::poll(&stop, 1, 1) > 0) break;  // the parent closed its end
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

// Requests answered so far; waits out the server's copy interval first.
std::uint64_t RequestsServed() {
    ::usleep(5000);
    return TheSetup().served->load();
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
    const std::string plainModule(library.begin(), library.end());
    TUtilityBase::EncryptDll(library);
    const std::string module(library.begin(), library.end());
    const auto zipped = [](const std::string& bytes) {
        const auto zip = ZipBuilder().File("l", bytes).Build();
        return std::string(zip.begin(), zip.end());
    };
    const std::string archive = zipped(module);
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
    const int port = StartServerProcess(appInfo, metadata, archive, zipped(plainModule));
    s.host = "127.0.0.1:" + std::to_string(port);
    s.floorUrl = "http://" + s.host + "/floor/l.zip";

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
    fs::remove_all(TheSetup().root / "player-files");
    engine::SettingsStore::ResetForTest();
    engine::ModuleRuntime::ResetForTest();
    ProfileLoader::ResetForTest();
    MainLauncher::ResetForTest();
    HotMetaLoader::_onLoadOver = nullptr;
    HotDllLoader::_onLoadSuc = nullptr;
    TheSetup().launched = false;
}

// The high-water mark of a process's resident set in kB (its own since its last exec), -1
// when it cannot be read.
long PeakKilobytes(const std::string& statusFile = "/proc/self/status") {
    std::ifstream status(statusFile);
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A start from the scene's launcher, the world stepped as fast as it goes, until "Launch".
void RunColdStart() {
    const auto start = Clock::now();
    engine::World world;
    world.CreateObject("Main")->AddComponent<MainLauncher>(HotLoadMode::HybridLoadFromRemote,
                                                           AppInfoType::NotEncoding, false);
    auto last = start;
    while (!TheSetup().launched) {
        const auto now = Clock::now();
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

// ---- The floor, from the libraries alone.

struct Download {
    CURL* easy = nullptr;
    std::vector<std::uint8_t> bytes;
};

std::size_t FloorBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& download = *static_cast<Download*>(self);
    if (download.bytes.capacity() == 0) {
        curl_off_t length = -1;
        curl_easy_getinfo(download.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) download.bytes.reserve(static_cast<std::size_t>(length));
    }
    download.bytes.insert(download.bytes.end(), data, data + size * count);
    return size * count;
}

// The easy transfer is driven without sleeping, the way the unpaced start drives its own: a
// blocking transfer waits for a scheduler wake-up at every read on a busy machine, and the
// floor must not come out slower than the work it bounds.
std::vector<std::uint8_t> FloorDownload(const std::string& url) {
    Download download;
    download.easy = curl_easy_init();
    curl_easy_setopt(download.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(download.easy, CURLOPT_WRITEFUNCTION, &FloorBody);
    curl_easy_setopt(download.easy, CURLOPT_WRITEDATA, &download);
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, download.easy);
    int running = 1;
    while (running > 0)
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    CURLcode code = CURLE_RECV_ERROR;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
        if (msg->msg == CURLMSG_DONE) code = msg->data.result;
    long status = 0;
    curl_easy_getinfo(download.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, download.easy);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(download.easy);
    if (code != CURLE_OK || status != 200) throw std::runtime_error("floor download failed");
    return std::move(download.bytes);
}

void FloorDigest(const std::uint8_t* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("digest failed");
    benchmark::DoNotOptimize(digest);
}

void WriteAllTo(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) throw std::runtime_error("floor write failed");
        done += static_cast<std::size_t>(n);
    }
}

// The bytes of a file, in a buffer that is not cleared first.
struct Buffer {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

// The module inflated from the archive in memory straight into its file.
void FloorUnpackToDisk(const std::vector<std::uint8_t>& archive, const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!zip) throw std::runtime_error("floor archive does not open");
    zip_file_t* file = zip_fopen_index(zip, 0, 0);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (!file || fd < 0) throw std::runtime_error("floor unpack cannot start");
    std::uint8_t chunk[64 * 1024];
    zip_int64_t n = 0;
    while ((n = zip_fread(file, chunk, sizeof chunk)) > 0) WriteAllTo(fd, chunk, static_cast<std::size_t>(n));
    ::close(fd);
    zip_fclose(file);
    zip_close(zip);
    if (n < 0) throw std::runtime_error("floor unpack failed");
}

Buffer FloorRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) throw std::runtime_error("floor file does not open");
    Buffer buffer{std::unique_ptr<std::uint8_t[]>(new std::uint8_t[static_cast<std::size_t>(st.st_size)]),
                  static_cast<std::size_t>(st.st_size)};
    if (::read(fd, buffer.data.get(), buffer.size) != static_cast<ssize_t>(buffer.size))
        throw std::runtime_error("floor read failed");
    ::close(fd);
    return buffer;
}

void FloorLoad(const Buffer& module) {
    // The memory file stays open: the loader knows the library by its path.
    const int fd = ::memfd_create("floor-module", MFD_CLOEXEC);
    if (fd < 0) throw std::runtime_error("memfd_create failed");
    WriteAllTo(fd, module.data.get(), module.size);
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("floor load failed: ") + ::dlerror());
    benchmark::DoNotOptimize(library);
}

void RunFloor() {
    const fs::path folder = TheSetup().root / "floor";
    fs::create_directories(folder);
    const std::string path = (folder / "l").string();
    std::vector<std::uint8_t> archive = FloorDownload(TheSetup().floorUrl);
    FloorDigest(archive.data(), archive.size());
    FloorUnpackToDisk(archive, path);
    archive = {};
    const Buffer module = FloorRead(path);
    FloorDigest(module.data.get(), module.size);
    FloorLoad(module);
}

// ---- The real player process.

struct PlayerRun {
    double seconds = 0;
    long peakKilobytes = -1;
};

// Starts the player on a fresh persistent folder and times it from fork to the "Launch"
// line; the player is stopped there.
PlayerRun RunPlayerProcess() {
    const fs::path persistent = TheSetup().root / "player-files";
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDERR_FILENO);
        const std::string package = (TheSetup().root / "package").string();
        ::execl(SHELL_PLAYER, SHELL_PLAYER, "--package", package.c_str(), "--persistent", persistent.c_str(),
                "--time-limit", "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    PlayerRun run;
    std::string seen;
    char buffer[4096];
    bool launched = false;
    ssize_t n = 0;
    while (!launched && (n = ::read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, static_cast<std::size_t>(n));
        launched = seen.find(kLaunchLine) != std::string::npos;
    }
    run.seconds = SecondsSince(start);
    // Read before it ends: the child's ru_maxrss would also count the pages it had before
    // exec, which are this benchmark's.
    run.peakKilobytes = PeakKilobytes("/proc/" + std::to_string(pid) + "/status");
    ::kill(pid, SIGKILL);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!launched) throw std::runtime_error("the player did not launch:\n" + seen);
    return run;
}

// ---- The benchmarks: `side` runs the measured side once; every iteration runs the floor and
// the side in turn, the order swapped each time.

struct Pair {
    std::vector<double> floor, side, ratio;
};

template <class Side>
Pair Alternate(benchmark::State& state, Side side) {
    PrepareOnce();
    Pair pair;
    for (auto _ : state) {
        double floorSeconds = 0, sideSeconds = 0;
        for (int turn = 0; turn < 2; ++turn) {
            ColdDevice();
            if ((turn == 0) == (pair.floor.size() % 2 == 0)) {
                const auto start = Clock::now();
                RunFloor();
                floorSeconds = SecondsSince(start);
            } else {
                sideSeconds = side();
            }
        }
        state.SetIterationTime(sideSeconds);
        pair.floor.push_back(floorSeconds);
        pair.side.push_back(sideSeconds);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kModuleBytes));
    state.counters["floor_ms"] = Median(pair.floor) * 1e3;
    state.counters["peak_bound_mb"] = 3.0 * static_cast<double>(kModuleBytes >> 20) + 32.0;
    return pair;
}

void BM_ColdStartToLaunch(benchmark::State& state) {
    Pair pair = Alternate(state, [] {
        const auto start = Clock::now();
        RunColdStart();
        return SecondsSince(start);
    });
    std::vector<double> ratios;
    for (std::size_t i = 0; i < pair.side.size(); ++i) ratios.push_back(pair.side[i] / pair.floor[i]);
    state.counters["cold_ms"] = Median(pair.side) * 1e3;
    state.counters["ratio"] = Median(ratios);
    state.counters["probe_peak_mb"] = ProbePeakMegabytes();
}

void BM_PlayerToLaunch(benchmark::State& state) {
    std::vector<double> requests;
    long peak = 0;
    Pair pair = Alternate(state, [&] {
        const std::uint64_t before = RequestsServed();
        const PlayerRun run = RunPlayerProcess();
        requests.push_back(static_cast<double>(RequestsServed() - before));
        peak = std::max(peak, run.peakKilobytes);
        return run.seconds;
    });
    std::vector<double> ratios, allowances;
    for (std::size_t i = 0; i < pair.side.size(); ++i) {
        allowances.push_back(pair.floor[i] + requests[i] * kFrameSeconds);
        ratios.push_back(pair.side[i] / allowances.back());
    }
    state.counters["player_ms"] = Median(pair.side) * 1e3;
    state.counters["requests"] = Median(requests);
    state.counters["allowance_ms"] = Median(allowances) * 1e3;
    state.counters["ratio"] = Median(ratios);
    state.counters["player_peak_mb"] = static_cast<double>(peak) / 1024.0;
}

// Every loaded module's memory file stays open for the life of the process, so the
// iterations are few.
BENCHMARK(BM_ColdStartToLaunch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_PlayerToLaunch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
    ForkProbe();
    curl_global_init(CURL_GLOBAL_DEFAULT);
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
