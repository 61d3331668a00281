// A location of a few thousand tiny bundles, downloaded by a child process whose descriptor
// limit is far below the bundle count: the transfers the HTTP client runs at once are
// bounded, so the download succeeds on its first attempt. (In a process of its own: the
// child is forked, and the server's threads stay in the parent.)

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/AssetContent.h"
#include "fixtures/ContentServer.h"
#include "fixtures/ScopedTempDir.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"
#include "platform/net/HttpClient.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr int kBundles = 2000;
constexpr rlim_t kDescriptors = 256;

// Steps the world at the player's pace, waiting on the client's sockets between frames,
// until op ends; false after a minute.
bool Await(engine::World& world, const engine::AsyncOperation& op) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!op.IsDone() && std::chrono::steady_clock::now() < deadline) {
        world.Step(1.0f / 60);
        engine::HttpClient::ForWorld(world).WaitUntil(std::chrono::steady_clock::now() + 16ms);
    }
    return op.IsDone();
}

// The child's whole run: "" when every bundle arrived, otherwise what went wrong.
std::string DownloadAllUnderTheLimit() {
    const rlimit limit{kDescriptors, kDescriptors};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return "setrlimit failed";
    engine::World world;
    auto& assets = engine::AssetSystem::ForWorld(world);
    auto init = assets.InitializeAsync(true);
    if (!Await(world, *init) || !init->Succeeded()) return "init: " + init->Error();
    auto locations = assets.LoadResourceLocations("KROP");
    if (!Await(world, *locations) || locations->Result().size() != 1) return "no location";
    auto download = assets.DownloadDependencies(locations->Result()[0]);
    if (!Await(world, *download)) return "the download did not end within a minute";
    if (!download->Succeeded()) return "download: " + download->Error();
    return "";
}

TEST(BundleDownloadDescriptorLimitTest, AFewThousandTinyBundlesSucceedOnTheFirstAttempt) {
    // Each cached bundle is synced to disk; in memory that costs nothing, and the test is
    // about descriptors, not the disk.
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) ::setenv("TMPDIR", "/dev/shm", 1);
    ScopedTempDir package("package"), persistent("persistent");
    ContentServer server;
    AssetContent content;
    std::vector<std::string> names;
    for (int i = 0; i < kBundles; ++i) {
        names.push_back("b" + std::to_string(i) + ".bundle");
        content.Bundle(names.back(), "bundle " + std::to_string(i));
    }
    content.Location("all", {"KROP"}, names);
    content.WriteBuiltIn(package.Path(), server.Url("/Android/Assets"));
    content.Serve(server, "/Android/Assets");
    engine::AppFacts::SetPackagePath(package.Path().string());
    engine::AppFacts::SetPersistentDataPath(persistent.Path().string());
    // One warning a failed bundle would flood the output.
    engine::EngineLog::SetConsoleSink([](engine::LogKind, const std::string&, const std::string&) {});

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        std::string outcome;
        try {
            outcome = DownloadAllUnderTheLimit();
        } catch (const std::exception& e) {
            outcome = e.what();
        }
        const std::size_t length = std::min<std::size_t>(outcome.size(), 4000);
        (void)!::write(pipe[1], outcome.data(), length);
        ::_exit(outcome.empty() ? 0 : 1);  // nothing of the parent's is torn down here
    }
    ::close(pipe[1]);
    std::string outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << outcome;
    EXPECT_EQ(outcome, "");

    std::size_t cached = 0;
    for (const auto& entry : fs::directory_iterator(persistent.Path() / engine::AssetSystem::kBundleCacheFolder, ec))
        cached += entry.path().extension() == ".bundle";
    EXPECT_EQ(cached, static_cast<std::size_t>(kBundles));
    EXPECT_EQ(server.RequestCount(), static_cast<std::size_t>(kBundles)) << "each bundle once, no retry";
    engine::AppFacts::ResetForTest();
}

}  // namespace
