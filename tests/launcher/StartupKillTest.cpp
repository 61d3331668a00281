// A start-up killed while the archive downloads and while it unpacks: the start runs in a
// child process that ends by SIGKILL at that point, and the next start on the same device
// recovers and launches with no manual clean-up.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "fixtures/StartupEnvironment.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kLaunchLine = "test module a: Launch Game.GameLauncher";

class StartupKillTest : public StartupEnvironment {
  protected:
    StartupKillTest() {
        // The package's logic version equals the server's, so only a missing module file
        // makes the next start download it: a partial one would be taken as it is.
        WriteAppSetting("1.0.3", "2");
        engine::SettingsStore::SetFloat("BundleVersion", 1);
        StoreMetadata(1);
        engine::SettingsStore::Save();
    }

    // Serves the module in an archive that also holds two data files, so that an unpack
    // can be caught between its entries.
    void ServeGameWithData() {
        const std::string module = ScrambledModule(FileBytes(SHELL_TEST_MODULE_A));
        const std::string archive = AsText(ZipBuilder()
                                               .File("l", module)
                                               .File("data/extra1.bin", std::string(4096, 'x'))
                                               .File("data/extra2.bin", std::string(4096, 'y'))
                                               .Build());
        ServeSignedArchive(archive, module);
    }

    // Runs the HybridLoadFromRemote start in a child process; `armKill` runs in the child
    // first and may arrange for it to end itself. Returns the child's id.
    template <class Arm>
    pid_t StartInChild(Arm armKill) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        try {
            armKill();
            StartChain(HotLoadMode::HybridLoadFromRemote);
            const auto deadline = std::chrono::steady_clock::now() + 20s;
            while (std::chrono::steady_clock::now() < deadline) {
                Active().Step(0.0625f);
                std::this_thread::sleep_for(1ms);
            }
        } catch (...) {
        }
        ::_exit(3);  // never back into the test runner
    }
    static bool KilledBySigkill(pid_t pid) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return false;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::size_t LaunchLines() const {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.text == kLaunchLine;
        return n;
    }
    std::vector<std::string> ModuleRootEntries() const { return ScopedTempDir::EntryNames(Persistent(kModuleRoot)); }
    // The next start in this process: it recovers and launches the module.
    void ExpectTheNextStartLaunches() {
        Restart(false);
        StartChain(HotLoadMode::HybridLoadFromRemote);
        ASSERT_TRUE(RunUntil([&] { return LaunchLines() > 0 || State().boxShown; }));
        EXPECT_EQ(LaunchLines(), 1u) << State().message;
        EXPECT_FALSE(State().boxShown);
        const auto requests = Requests();
        EXPECT_NE(std::find(requests.begin(), requests.end(), "/Android/1.0.3/Self/Dll/l.bytes?S"),
                  requests.end());
        EXPECT_EQ(ModuleRootEntries(), std::vector<std::string>{"2"});
        EXPECT_EQ(root.Read((fs::path("files/Android") / kModuleRoot / "2/data/extra2.bin").string()),
                  std::string(4096, 'y'));
    }
};

TEST_F(StartupKillTest, KilledDuringTheArchiveDownload) {
    ServeGameWithData();
    server.Fail(DllPath("1.0.3", "l.bytes"), ContentServer::Fault::Slow(5s));
    const pid_t child = StartInChild([] {});
    ASSERT_GT(child, 0);
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline && server.Requests().size() < 2)
        std::this_thread::sleep_for(5ms);
    const auto requests = server.Requests();
    ::kill(child, SIGKILL);
    ASSERT_TRUE(KilledBySigkill(child));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back().path, DllPath("1.0.3", "l.bytes"));
    EXPECT_TRUE(ModuleRootEntries().empty()) << "the root was emptied and nothing written yet";

    server.MendAll();
    ExpectTheNextStartLaunches();
}

TEST_F(StartupKillTest, KilledDuringTheUnpack) {
    ServeGameWithData();
    // The unpacker names each file entry on the engine log just before it writes it: the
    // child ends itself once the module file is written and the next entry begins.
    const pid_t child = StartInChild([] {
        engine::EngineLog::AddListener([](const std::string& text, const std::string&, engine::LogKind) {
            if (text.ends_with("/data/extra1.bin")) ::raise(SIGKILL);
        });
    });
    ASSERT_GT(child, 0);
    ASSERT_TRUE(KilledBySigkill(child));

    // What the killed unpack left: a staging folder holding the module file, and no
    // version folder that a start would load.
    const std::vector<std::string> left = ModuleRootEntries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".2.unpack-", 0), 0u) << left[0];
    EXPECT_TRUE(fs::is_regular_file(Persistent(std::string(kModuleRoot) + "/" + left[0] + "/l")));

    ExpectTheNextStartLaunches();
}

}  // namespace
