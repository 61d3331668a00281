// Two players on one persistent folder: two start-ups run at once in child processes on the
// same device, each updating the asset catalogs and bundles into the same caches and
// downloading and unpacking the module archive into the same module root, and each must
// launch without a retry box, round after round.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "fixtures/StartupEnvironment.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kLaunchLine = "test module a: Launch Game.GameLauncher";

class SharedFolderTest : public StartupEnvironment {
  protected:
    SharedFolderTest() {
        // The stored asset version and the package's logic version are below the server's:
        // every start clears the catalog cache, updates the catalog, fetches the preload
        // bundles, downloads the archive, empties the module root and unpacks.
        WriteAppSetting("1.0.3", "1");
        engine::SettingsStore::SetFloat("BundleVersion", 1);
        StoreMetadata(1);
        engine::SettingsStore::Save();
        AssetContent served;
        for (int i = 0; i < 8; ++i) {
            const std::string name = "b" + std::to_string(i) + ".bundle";
            served.Bundle(name, std::string(64 << 10, 'A' + i)).Location("loc" + std::to_string(i), {"KROP"}, {name});
        }
        served.Serve(server, kAssetFolder);
        // Data files beside the module make each unpack last long enough to overlap.
        const std::string module = ScrambledModule(FileBytes(SHELL_TEST_MODULE_A));
        ZipBuilder zip;
        zip.File("l", module);
        for (int i = 0; i < 24; ++i)
            zip.File("data/part" + std::to_string(i) + ".bin", std::string(64 << 10, 'a' + i % 26));
        const std::string archive = AsText(zip.Build());
        AppInfo info;
        info.bundleVersion = "2";
        info.logicVersion = "2";
        info.logicHash = Sha256Hex(archive);
        info.moduleHash = Sha256Hex(module);
        server.Put(DllPath(info.version, "l.bytes"), archive);
        ServeAppInfo(info);
    }

    std::size_t LaunchLines() const {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.text == kLaunchLine;
        return n;
    }

    // A start in a child process that waits until `go` is closed, then runs until it launches
    // (exit 0) or shows a box (exit 1, the message on stderr).
    pid_t StartInChild(const int (&go)[2]) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        int code = 2;
        try {
            ::close(go[1]);
            char c;
            while (::read(go[0], &c, 1) > 0) {
            }
            StartChain(HotLoadMode::HybridLoadFromRemote);
            if (RunUntil([&] { return LaunchLines() > 0 || State().boxShown; })) {
                code = State().boxShown ? 1 : 0;
                if (code == 1) std::fprintf(stderr, "process %d: %s\n", ::getpid(), State().message.c_str());
            }
        } catch (...) {
        }
        ::_exit(code);  // never back into the test runner
    }
    static int ExitCode(pid_t pid) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
};

TEST_F(SharedFolderTest, TwoStartsUpdatingAndUnpackingIntoOneFolderAtOnceBothLaunch) {
    constexpr int kRounds = 12;
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const pid_t a = StartInChild(go);
        const pid_t b = StartInChild(go);
        ::close(go[0]);
        ::close(go[1]);  // both start now
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        const int codeA = ExitCode(a);
        const int codeB = ExitCode(b);
        EXPECT_EQ(codeA, 0);
        EXPECT_EQ(codeB, 0);
        failed += (codeA != 0) + (codeB != 0);
    }
    EXPECT_EQ(failed, 0) << "starts that did not launch, of " << 2 * kRounds;
    // Whatever the order, the root ends with the version folder alone, whole.
    EXPECT_EQ(ScopedTempDir::EntryNames(Persistent(kModuleRoot)), std::vector<std::string>{"2"});
    EXPECT_EQ(root.Read((fs::path("files/Android") / kModuleRoot / "2/data/part23.bin").string()),
              std::string(64 << 10, 'a' + 23 % 26));
    EXPECT_EQ(root.Read("files/AssetBundleCache/b7.bundle"), std::string(64 << 10, 'A' + 7));
}

}  // namespace
