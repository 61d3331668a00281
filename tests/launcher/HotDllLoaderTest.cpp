// The gameplay-module loader's faults in the HybridLoadFromRemote chain: each ends in the
// loader's message with a retry, no unverified code is loaded, and a retry once the server
// is mended launches; plus the key text of GetDllEnKey.

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/HoldingProcess.h"
#include "fixtures/StartupEnvironment.h"
#include "foundation/EnKeyAlphabet.h"
#include "foundation/SceneEnKeyHelper.h"
#include "platform/net/HttpClient.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kLaunchLine = "test module a: Launch Game.GameLauncher";
constexpr const char* kRequestFailed = "获取游戏信息失败，请检查网络并重进游戏:";
constexpr const char* kModuleFailed = "加载游戏失败，请检查网络并重进游戏:";

class HotDllLoaderTest : public StartupEnvironment {
  protected:
    HotDllLoaderTest() : library(FileBytes(SHELL_TEST_MODULE_A)) { CurrentAssetsAndMetadata(); }

    // Assets and metadata current: the chain goes straight to the module.
    static void CurrentAssetsAndMetadata() {
        engine::SettingsStore::SetFloat("BundleVersion", 1);
        StoreMetadata(1);
    }
    // A new process on a device with nothing stored but the asset and metadata versions.
    void NewDevice() {
        Restart();
        fs::remove_all(root.Path() / "files");
        CurrentAssetsAndMetadata();
    }

    std::size_t LaunchLines() const {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.text == kLaunchLine;
        return n;
    }
    // Modules loaded besides the package's own "Hotfix" of the fixture.
    std::size_t LoadedFromBytes() const {
        return engine::ModuleRuntime::Instance().LoadedModules().size() - 1;
    }
    bool RunUntilBoxOrLaunch() {
        return RunUntil([&] { return State().boxShown || LaunchLines() > 0; });
    }
    void ServeGood() {
        AppInfo info;
        info.logicVersion = "2";
        ServeGame(info, library);
        ServeAppInfo(info);
    }
    fs::path ModuleFile() const { return Persistent(std::string(kModuleRoot) + "/2/l"); }
    // A path below the module root, relative to the device's root (for root.Write and Read).
    static std::string InModuleRoot(const std::string& relative) {
        return (fs::path("files/Android") / kModuleRoot / relative).string();
    }
    Names ModuleRootEntries() const {
        Names out;
        for (const auto& e : fs::directory_iterator(Persistent(kModuleRoot)))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    void SetDownloadCap(std::uint64_t bytes) {
        engine::HttpSettings settings = engine::HttpClient::ForWorld(Active()).Settings();
        settings.maxBodyBytes = bytes;
        engine::HttpClient::ForWorld(Active()).SetSettings(settings);
    }

    std::vector<std::uint8_t> library;
};

// The server's file is bad while the signed app information describes the good one: the
// retry after mending the file launches in the same run.
TEST_F(HotDllLoaderTest, ABadArchiveFromTheServerIsRefusedAndTheRetryAfterMendingLaunches) {
    const std::string archive = ModuleArchive(ScrambledModule(library));
    std::string tampered = archive;
    tampered[tampered.size() / 2] = static_cast<char>(tampered[tampered.size() / 2] ^ 0x01);
    struct Case {
        const char* name;
        ContentServer::Fault fault;
        const char* reason;  // what the message names after its text
    };
    const Case cases[] = {
        {"one byte changed", ContentServer::Fault::WrongBody(tampered),
         "the bytes do not match \"LogicHash\""},
        {"truncated", ContentServer::Fault::WrongBody(archive.substr(0, archive.size() / 2)),
         "the bytes do not match \"LogicHash\""},
        {"dropped connection", ContentServer::Fault::DropConnection(), ""},
        {"not found", ContentServer::Fault::NotFound(), "HTTP/1.1 404 Not Found"},
        {"server error", ContentServer::Fault::ServerError(), "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDevice();
        ServeGood();
        server.Fail(DllPath("1.0.3", "l.bytes"), c.fault);
        StartChain(HotLoadMode::HybridLoadFromRemote);
        ASSERT_TRUE(RunUntilBoxOrLaunch());

        const WindowState s = State();
        ASSERT_TRUE(s.boxShown);
        EXPECT_EQ(s.message.rfind(kRequestFailed, 0), 0u) << s.message;
        EXPECT_EQ(s.message.substr(std::string(kRequestFailed).size()).find(c.reason), 0u) << s.message;
        EXPECT_EQ(s.desc, s.message);
        EXPECT_EQ(s.value, 0.0f);
        EXPECT_TRUE(s.okShown && !s.cancelShown);
        EXPECT_TRUE(log.Contains(s.message)) << "logged at error level";
        EXPECT_FALSE(fs::exists(Persistent(kModuleRoot))) << "emptied before the download; nothing unpacked";
        EXPECT_EQ(LoadedFromBytes(), 0u);
        EXPECT_FALSE(engine::SettingsStore::HasKey("LogicVersion"));

        server.MendAll();
        PressOk();
        ASSERT_TRUE(RunUntilBoxOrLaunch());
        EXPECT_EQ(LaunchLines(), 1u) << State().message;
        EXPECT_EQ(Requests(),
                  (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.3/Self/Dll/l.bytes?S",
                         "/Android/1.0.3/Self/Dll/l.bytes?S"}));
    }
}

// The signed content itself is unusable: the message and its retry come every time, nothing
// launches, and the next start against a mended server launches.
TEST_F(HotDllLoaderTest, SignedContentThatIsNoModuleNeverLaunches) {
    struct Case {
        const char* name;
        std::string archive;
        std::string module;
        const char* prefix;
        const char* reason;
        bool loadsLibrary;  // the library was mapped (a module without the entry)
    };
    const std::string good = ScrambledModule(library);
    std::string damaged = good;
    damaged[damaged.size() / 3] = static_cast<char>(damaged[damaged.size() / 3] ^ 0x40);
    const Case cases[] = {
        {"traversal name", AsText(ZipBuilder().File("l", good).File("../escaped", "x").Build()), good,
         kRequestFailed, "", false},
        {"module file not as signed", ModuleArchive(damaged), good, kModuleFailed,
         "the bytes do not match \"ModuleHash\"", false},
        {"no module file", AsText(ZipBuilder().File("readme", "no module").Build()), good, kModuleFailed, "",
         false},
        {"not a library", ModuleArchive(ScrambledModule({'n', 'o', 't', ' ', 'E', 'L', 'F'})),
         ScrambledModule({'n', 'o', 't', ' ', 'E', 'L', 'F'}), kModuleFailed, "", false},
        {"library without the module entry",
         ModuleArchive(ScrambledModule(FileBytes(SHELL_TEST_MODULE_NO_ENTRY))),
         ScrambledModule(FileBytes(SHELL_TEST_MODULE_NO_ENTRY)), kModuleFailed, "", false},
        {"no type Game.GameLauncher",
         ModuleArchive(ScrambledModule(FileBytes(SHELL_TEST_MODULE_NO_LAUNCHER))),
         ScrambledModule(FileBytes(SHELL_TEST_MODULE_NO_LAUNCHER)), kModuleFailed,
         "type \"Game.GameLauncher\"", true},
        {"no method Launch", ModuleArchive(ScrambledModule(FileBytes(SHELL_TEST_MODULE_NO_LAUNCH))),
         ScrambledModule(FileBytes(SHELL_TEST_MODULE_NO_LAUNCH)), kModuleFailed, "public method \"Launch\"",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDevice();
        ServeSignedArchive(c.archive, c.module);
        StartChain(HotLoadMode::HybridLoadFromRemote);

        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            ASSERT_TRUE(RunUntilBoxOrLaunch());
            const WindowState s = State();
            ASSERT_TRUE(s.boxShown);
            EXPECT_EQ(s.message.rfind(c.prefix, 0), 0u) << s.message;
            EXPECT_NE(s.message.find(c.reason), std::string::npos) << s.message;
            EXPECT_TRUE(s.okShown && !s.cancelShown);
            EXPECT_EQ(LaunchLines(), 0u);
            EXPECT_EQ(LoadedFromBytes(), c.loadsLibrary ? std::size_t(attempt + 1) : 0u);
            EXPECT_FALSE(fs::exists(Persistent(std::string(kModuleRoot) + "/2")))
                << "the retry downloads it again";
            EXPECT_FALSE(fs::exists(root.Path() / "files/Android/Game/escaped"));
            PressOk();
        }
        EXPECT_EQ(Requests().size(), 3u) << "each retry downloads the archive again";
    }

    // The server mended: a new start launches.
    NewDevice();
    ServeGood();
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
}

// A signed archive is still capped on unpacking: four times the largest download.
TEST_F(HotDllLoaderTest, AnArchiveThatUnpacksToMoreThanFourDownloadsIsRefused) {
    const std::string module = ScrambledModule(library);
    const std::size_t base = ModuleArchive(module).size();
    const std::string archive =
        AsText(ZipBuilder().File("l", module).File("pad", std::string(8 * base + (1 << 20), '\0')).Build());
    NewDevice();
    ServeSignedArchive(archive, module);
    engine::HttpSettings settings = engine::HttpClient::ForWorld(Active()).Settings();
    settings.maxBodyBytes = archive.size();
    engine::HttpClient::ForWorld(Active()).SetSettings(settings);
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    const WindowState s = State();
    ASSERT_TRUE(s.boxShown);
    EXPECT_EQ(s.message, kRequestFailed + std::string("ZIP archive unpacks to more than the cap of ") +
                             std::to_string(4 * archive.size()) + " bytes");
    EXPECT_EQ(LaunchLines(), 0u);
    EXPECT_FALSE(fs::exists(Persistent(kModuleRoot)));
}

TEST_F(HotDllLoaderTest, AModuleDamagedOnDiskAfterAGoodStartIsFetchedAgain) {
    WriteAppSetting("1.0.3", "2");  // no download while the module file is there
    ServeGood();
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    ASSERT_EQ(LaunchLines(), 1u) << State().message;

    Restart();
    std::string file = root.Read(ModuleFile().lexically_relative(root.Path()).string());
    file[file.size() / 2] = static_cast<char>(file[file.size() / 2] ^ 0x10);
    root.Write(ModuleFile().lexically_relative(root.Path()).string(), file);
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(State().message, std::string(kModuleFailed) + "the bytes do not match \"ModuleHash\"");
    EXPECT_EQ(LoadedFromBytes(), 0u);
    EXPECT_FALSE(fs::exists(ModuleFile().parent_path())) << "its version folder is deleted";
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"}));

    PressOk();
    ASSERT_TRUE(RunUntil([&] { return LaunchLines() > 0 || State().boxShown; }));
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.3/Self/Dll/l.bytes?S"}));
    EXPECT_EQ(root.Read(ModuleFile().lexically_relative(root.Path()).string()), ScrambledModule(library));
}

// Another start on the same folder is unpacking (its staging folder) and loading (the version
// folder it has just unpacked): emptying the root for this start's download leaves both, and
// removes what no live start holds: an old version, a killed unpack's staging folder.
TEST_F(HotDllLoaderTest, EmptyingTheModuleRootLeavesWhatALiveStartHolds) {
    ServeGood();  // the package's logic version is below the server's: a download
    root.Write(InModuleRoot("2/l"), "the other start's module, being loaded");
    root.Write(InModuleRoot("2/other.bin"), "its data");
    root.Write(InModuleRoot(".2.unpack-live00/l"), "the other start's unpack");
    root.Write(InModuleRoot(".2.unpack-dead00/l"), "a killed start's unpack");
    root.Write(InModuleRoot("1/l"), "an old version");
    root.Write(InModuleRoot("stray.txt"), "x");
    const fs::path moduleRoot = Persistent(kModuleRoot);
    HoldingProcess loading(moduleRoot / "2");
    HoldingProcess unpacking(moduleRoot / ".2.unpack-live00");
    HoldingProcess killed(moduleRoot / ".2.unpack-dead00");
    ASSERT_TRUE(loading.Holds() && unpacking.Holds() && killed.Holds());
    killed.Kill();

    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
    EXPECT_EQ(ModuleRootEntries(), (Names{".2.unpack-live00", "2"}));
    EXPECT_EQ(root.Read(InModuleRoot(".2.unpack-live00/l")), "the other start's unpack");
    // The held version folder stayed, and the new unpack was moved into it.
    EXPECT_EQ(root.Read(InModuleRoot("2/other.bin")), "its data");
    EXPECT_EQ(root.Read(InModuleRoot("2/l")), ScrambledModule(library));

    // The other start is gone: the next download takes what it left.
    loading.Kill();
    unpacking.Kill();
    Restart();
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
    EXPECT_EQ(ModuleRootEntries(), (Names{"2"}));
    EXPECT_FALSE(fs::exists(Persistent(std::string(kModuleRoot) + "/2/other.bin")));
}

// A module that fails its check while another start is loading from its folder: the folder
// stays for that start; once it is gone, the next failure deletes it and the retry fetches it.
TEST_F(HotDllLoaderTest, AFailedModuleFolderStaysWhileAnotherStartHoldsIt) {
    WriteAppSetting("1.0.3", "2");  // no download while the module file is there
    ServeGood();
    root.Write(InModuleRoot("2/l"), "damaged module");
    HoldingProcess other(Persistent(kModuleRoot) / "2");
    ASSERT_TRUE(other.Holds());
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(State().message, std::string(kModuleFailed) + "the bytes do not match \"ModuleHash\"");
    EXPECT_TRUE(fs::exists(ModuleFile()));

    other.Kill();
    PressOk();
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(State().message, std::string(kModuleFailed) + "the bytes do not match \"ModuleHash\"");
    EXPECT_FALSE(fs::exists(ModuleFile().parent_path()));
    PressOk();
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
}

// A module file can never be larger than a download: a larger one is refused by its size,
// before it is read (a sparse file: nothing of it is on disk), and the retry fetches it.
TEST_F(HotDllLoaderTest, AModuleFileLargerThanADownloadIsRefusedBeforeItIsRead) {
    WriteAppSetting("1.0.3", "2");  // no download while the module file is there
    ServeGood();
    constexpr std::uint64_t kCap = 8 << 20;
    SetDownloadCap(kCap);
    root.Write(InModuleRoot("2/l"), "");
    fs::resize_file(ModuleFile(), 64 << 20);
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    const std::string message = State().message;
    EXPECT_EQ(message.rfind(kModuleFailed, 0), 0u) << message;
    EXPECT_NE(message.find("file is 67108864 bytes, more than the cap of " + std::to_string(kCap)),
              std::string::npos)
        << message;
    EXPECT_EQ(LoadedFromBytes(), 0u);
    EXPECT_FALSE(fs::exists(ModuleFile().parent_path())) << "its version folder is deleted";

    PressOk();
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
}

// What is loaded is the copy in memory that was checked, not the file on disk again: a file
// replaced between the check and the load changes nothing.
TEST_F(HotDllLoaderTest, TheBytesLoadedAreTheBytesChecked) {
    ServeGood();
    engine::SceneObject* obj = world.CreateObject("Loaders");
    auto* profile = obj->AddComponent<ProfileLoader>();
    auto* dll = obj->AddComponent<HotDllLoader>();
    const std::string other = ScrambledModule(FileBytes(SHELL_TEST_MODULE_A_COPY));
    profile->Load([&] { dll->Load([&] { root.Write(InModuleRoot("2/l"), other); }); });
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
    EXPECT_FALSE(log.Contains("test module a-copy: Launch Game.GameLauncher"));
    EXPECT_EQ(root.Read(InModuleRoot("2/l")), other) << "the file was replaced after the check";
}

TEST_F(HotDllLoaderTest, NoConnectionOffersARetry) {
    ServeGood();
    engine::SceneObject* obj = world.CreateObject("Loaders");
    auto* profile = obj->AddComponent<ProfileLoader>();
    auto* dll = obj->AddComponent<HotDllLoader>();
    profile->Load([&] {
        engine::AppFacts::SetReachability(engine::InternetReachability::NotReachable);
        dll->Load([] {});
    });
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(State().message, "网络未连接,请检查网络后重试");
    EXPECT_EQ(State().desc, "网络未连接,请检查网络后重试");
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S"}));

    engine::AppFacts::SetReachability(engine::InternetReachability::ViaLocalArea);
    PressOk();
    RunFrames(2);  // 0.125 s: the retry is due 0.2 s after the OK
    EXPECT_EQ(server.RequestCount(), 1u);
    ASSERT_TRUE(RunUntilBoxOrLaunch());
    EXPECT_EQ(LaunchLines(), 1u) << State().message;
}

TEST_F(HotDllLoaderTest, AnErrorRaisedByLaunchIsLoggedAndNeverRetried) {
    const std::string module = ScrambledModule(FileBytes(SHELL_TEST_MODULE_LAUNCH_THROWS));
    ServeSignedArchive(ModuleArchive(module), module);
    StartChain(HotLoadMode::HybridLoadFromRemote);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("throwing module: Launch") || State().boxShown; }));
    RunFrames(16);  // a retry would have come by now

    std::size_t calls = 0;
    for (const auto& line : log.Lines()) calls += line.text == "throwing module: Launch";
    EXPECT_EQ(calls, 1u);
    const auto exceptions = log.OfKind(engine::LogKind::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].text.find("the game failed to start"), std::string::npos) << exceptions[0].text;
    EXPECT_FALSE(State().boxShown);
    EXPECT_TRUE(fs::is_regular_file(ModuleFile())) << "the module itself was sound: it stays";
    EXPECT_EQ(Requests(), (Names{"/Android/1.0.3/Self/AppInfo.html?S", "/Android/1.0.3/Self/Dll/l.bytes?S"}));
}

class DllKeyProbe : public LoaderBase {
  public:
    using LoaderBase::GetDllEnKey;
};

TEST_F(HotDllLoaderTest, GetDllEnKeyIsACutOfTheKeyTextOfTheClientKey) {
    root.Write("resources/Data/t.txt", "resource text of the client key");
    const std::string client = SceneEnKeyHelper::GetClientEnKey();
    const auto length = static_cast<int32_t>(client.size());
    const std::string full = DllKeyProbe::GetDllEnKey(length);
    EXPECT_EQ(full, enkey::DllEnKeyOf(client, length));
    EXPECT_EQ(DllKeyProbe::GetDllEnKey(5), full.substr(0, 5));
    EXPECT_EQ(DllKeyProbe::GetDllEnKey(0), "");
    EXPECT_THROW(DllKeyProbe::GetDllEnKey(length + 1), std::invalid_argument);
}

}  // namespace
