/*
 * Exercises the asset system end to end against a local content server, with temporary folders
 * standing in for the package and the persistent data. The fixture writes a built-in catalog whose
 * remote is that server, and its helpers step the world's frames until an operation ends, because
 * operations finish in a later frame while the server answers in real time. The usual path is
 * initialise, check for a changed catalog, update, look up a label, then download dependencies,
 * and a step relies on the ones before it. Tests that need a memory, time or file-size limit do
 * this in a forked child, which reports back as text through a pipe.
 */
#include "platform/assets/AssetSystem.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "fixtures/AssetContent.h"
#include "fixtures/ContentServer.h"
#include "fixtures/ScopedTempDir.h"
#include "fixtures/WorldFixture.h"
#include "platform/io/AppFacts.h"

using namespace std::chrono_literals;
using engine::AppFacts;
using engine::AssetSystem;
namespace fs = std::filesystem;

namespace {

// A "Name:   123 kB" line of /proc/self/status, in kB (-1 when absent).
long StatusKb(const char* name) {
    // Callers pass the name with its colon, so that a longer field name cannot match. stol skips
    // the padding after the colon and stops before the unit: "VmRSS:   1234 kB" gives 1234.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name)) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// What a child process reported: the text its work returned, the growth of its resident
// memory at its peak over its start (VmHWM, kB) and its time; finished is false when it was
// killed at its time limit or died.
struct ChildOutcome {
    bool finished = false;
    std::string text;
    // Stays 0 when finished is false, so a memory check means something only together with a check
    // of finished.
    long peakGrowthKb = 0;
    // Wall time from just before the fork until the child was reaped; it is set for a killed child
    // too.
    double seconds = 0;
};

// Runs work in a forked child, whose peak memory is its own: the child resets its high-water
// mark to what it shares with the parent, so only what the work allocates counts.
template <class Work>
ChildOutcome InChild(std::chrono::seconds limit, Work&& work) {
    int fds[2];
    // The default outcome has finished false, so a failed pipe shows up as a failed test rather
    // than as an empty success.
    if (::pipe(fds) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    // The child works on a copy of the parent's memory: what it changes there is lost, and just
    // the pipe and files on disk carry results back. It leaves through _exit, so the fixture's
    // destructors and exit handlers, which belong to the parent, do not run here.
    if (pid == 0) {
        ::close(fds[0]);
        // The temporary stream is flushed and closed at the end of this statement, so the mark is
        // already reset when the base is read on the next line.
        std::ofstream("/proc/self/clear_refs") << "5";  // VmHWM = VmRSS from here
        const long base = StatusKb("VmRSS:");
        const std::string text = work();
        // The growth comes first, on a line of its own, as in "5120\nok". The parent splits at the
        // first newline, so the text itself may hold more of them.
        const std::string report = std::to_string(StatusKb("VmHWM:") - base) + "\n" + text;
        // A pipe may take fewer bytes than offered, so the loop goes on from what was written.
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent's own copy of the write end is closed by now. Were it open, read would never see
    // the end of the stream after the child exits, and the loop below would run until the
    // deadline.
    ChildOutcome outcome;
    std::string report;
    const auto deadline = start + limit;
    for (;;) {
        // Worked out anew on each pass, so a child that sends its report in small pieces does not
        // extend its limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        // Time used up, a poll that times out and a poll that fails are treated alike: the child
        // is killed, and its exit status then keeps finished false.
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        // Zero is the normal end, when the child has closed its end; an error ends the loop too,
        // and the exit status and report decide below.
        if (n <= 0) break;
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    // Waits for a killed child as well, so no zombie is left and the time covers its whole life.
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A normal exit with status 0 and a complete first line are both required. Death by signal, or
    // a report cut off before the newline, leaves the outcome unfinished and keeps stol from
    // seeing a partial number.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && report.find('\n') != std::string::npos) {
        outcome.finished = true;
        outcome.peakGrowthKb = std::stol(report.substr(0, report.find('\n')));
        outcome.text = report.substr(report.find('\n') + 1);
    }
    return outcome;
}

// Common ground for the tests: a server, fresh folders and a built-in catalog for each test.
// Helpers that use gtest assertions are for the test process; Preload and Outcome return text
// instead, because an assertion that fails in a forked child is not recorded in the parent.
class AssetSystemTest : public WorldFixture {
protected:
    AssetSystemTest() {
        AppFacts::SetPackagePath(package.Path().string());
        AppFacts::SetPersistentDataPath(persistent.Path().string());
        // The location "ui" carries the label "KROP" and needs ui.bundle, while fx.bundle belongs
        // to no location. Tests recognise the built-in catalog by finding the key "ui".
        builtIn.Bundle("ui.bundle", "ui bytes").Bundle("fx.bundle", "fx bytes").Location("ui", {"KROP"}, {"ui.bundle"});
        builtIn.WriteBuiltIn(package.Path(), Remote());
    }
    // The paths are static state shared by the whole process, so they are reset here and do not
    // reach the next test.
    ~AssetSystemTest() override { AppFacts::ResetForTest(); }

    std::string Remote() const { return server.Url("/Android/Assets"); }

    // Steps frames until the operation ends (real time passes for the server meanwhile).
    void Await(const engine::AsyncOperation& op) {
        // The limit turns an operation that never ends into a failed assertion instead of a hung
        // test run.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!op.IsDone() && std::chrono::steady_clock::now() < deadline) {
            world.Step(kStep);
            std::this_thread::sleep_for(1ms);
        }
        // A fatal assertion returns from this helper alone; the calling test carries on, so
        // callers still check the operation's own status.
        ASSERT_TRUE(op.IsDone());
    }
    void InitOk() {
        auto init = assets().InitializeAsync();
        Await(*init);
        ASSERT_TRUE(init->Succeeded()) << init->Error();
        assets().Release(init);
    }
    // Returns the ids of the changed catalogs. An empty list also comes back from a failed check,
    // but then the expectation has already marked the test as failed.
    std::vector<std::string> Check() {
        auto check = assets().CheckForCatalogUpdates();
        Await(*check);
        EXPECT_TRUE(check->Succeeded()) << check->Error();
        // Result is asked for on success only, since it throws on a failed operation. The list is
        // copied out before the handle is released.
        auto result = check->Succeeded() ? check->Result() : std::vector<std::string>{};
        assets().Release(check);
        return result;
    }
    std::vector<engine::ResourceLocation> Locations(const std::string& label) {
        auto op = assets().LoadResourceLocations(label);
        Await(*op);
        // A copy, so the locations outlive the released handle.
        auto result = op->Result();
        assets().Release(op);
        return result;
    }
    AssetSystem& assets() { return AssetSystem::ForWorld(world); }
    // Serves this catalog as the changed one, initialises, updates to it: its "KROP" locations.
    std::vector<engine::ResourceLocation> ServeAndUpdate(const AssetContent& served) {
        // The content has to differ from the built-in catalog, or the check lists nothing to
        // update. The update's handle is not released by hand, because updates release themselves.
        served.Serve(server, "/Android/Assets");
        InitOk();
        auto update = assets().UpdateCatalogs(Check());
        Await(*update);
        EXPECT_TRUE(update->Succeeded()) << update->Error();
        return Locations("KROP");
    }

    // The preload as the asset loader runs it: check, update what changed, look up the
    // label, download each location's dependencies. "ok", or the first error.
    std::string Preload() {
        // Uses no gtest assertions, so that it can run in a child: whatever goes wrong travels
        // back as the returned text. The first step that does not end in "ok" stops the sequence.
        auto check = assets().CheckForCatalogUpdates();
        std::string outcome = Outcome(*check);
        if (outcome != "ok") return outcome;
        // The update needs the ids from the check, so the check is released only after they have
        // been passed on.
        auto update = assets().UpdateCatalogs(check->Result());
        assets().Release(check);
        if ((outcome = Outcome(*update)) != "ok") return outcome;
        auto lookup = assets().LoadResourceLocations("KROP");
        if ((outcome = Outcome(*lookup)) != "ok") return outcome;
        const auto list = lookup->Result();
        assets().Release(lookup);
        // Locations are downloaded one after another, each finishing before the next starts, with
        // automatic release requested for the handles.
        for (const auto& location : list) {
            auto download = assets().DownloadDependencies(location, true);
            if ((outcome = Outcome(*download)) != "ok") return outcome;
        }
        return "ok";
    }

    // For a child process: steps frames until op ends; its error text, "ok" on success,
    // "timeout" when it did not end.
    std::string Outcome(const engine::AssetOperation& op, std::chrono::seconds limit = 60s) {
        // This limit applies to one operation. The time limit given to InChild covers the whole
        // child and may end it sooner.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!op.IsDone() && std::chrono::steady_clock::now() < deadline) {
            world.Step(kStep);
            std::this_thread::sleep_for(1ms);
        }
        if (!op.IsDone()) return "timeout";
        return op.Succeeded() ? "ok" : op.Error();
    }

    ContentServer server;
    ScopedTempDir package{"package"};
    ScopedTempDir persistent{"persistent"};
    AssetContent builtIn;
};

TEST_F(AssetSystemTest, UnchangedServerCatalogMeansNothingToUpdate) {
    // The server offers the same content as the package, so the hashes agree.
    builtIn.Serve(server, "/Android/Assets");
    auto init = assets().InitializeAsync();
    EXPECT_FALSE(init->IsDone()) << "operations complete in a later frame, never inside the call";
    Await(*init);
    EXPECT_TRUE(init->Succeeded());
    assets().Release(init);

    EXPECT_TRUE(Check().empty());
    // One request for the small hash file settles the question; the catalog itself is not fetched
    // when nothing changed.
    EXPECT_EQ(server.RequestPaths(), (std::vector<std::string>{"/Android/Assets/main.hash"}));
    const auto krop = Locations("KROP");
    ASSERT_EQ(krop.size(), 1u);
    EXPECT_EQ(krop[0].Key(), "ui");
    EXPECT_TRUE(Locations("nothing").empty());
    // The helpers release what they open, so any handle counted here would be a leak.
    EXPECT_EQ(assets().LiveHandles(), 0u);
    // The cached copy is written by an update, so a check that finds no change leaves no folder
    // behind.
    EXPECT_FALSE(fs::exists(assets().CatalogCachePath()));
    EXPECT_EQ(assets().CatalogCachePath(), (persistent.Path() / "AssetCatalogCache").string())
        << "directly below the persistent-data folder";
}

TEST_F(AssetSystemTest, ChangedCatalogIsUpdatedCachedAndUsedByTheNextStart) {
    AssetContent served;
    served.Bundle("a.bundle", "A").Bundle("b.bundle", "BB").Location("x", {"KROP"}, {"a.bundle"}).Location("y", {"KROP"}, {"a.bundle", "b.bundle"});
    served.Serve(server, "/Android/Assets");
    InitOk();
    ASSERT_EQ(Check(), (std::vector<std::string>{"main"}));

    auto update = assets().UpdateCatalogs({"main"});
    Await(*update);
    EXPECT_TRUE(update->Succeeded()) << update->Error();
    EXPECT_TRUE(update->IsReleased()) << "an update is released automatically";
    // The text and its hash are stored exactly as served.
    EXPECT_EQ(persistent.Read("AssetCatalogCache/main.catalog"), served.CatalogText());
    EXPECT_EQ(persistent.Read("AssetCatalogCache/main.hash"), served.CatalogHash());
    const auto krop = Locations("KROP");
    ASSERT_EQ(krop.size(), 2u);
    EXPECT_EQ(krop[1].Dependencies().size(), 2u);

    // A new run (a new world) starts from the cached copy: nothing changed any more.
    engine::World second;
    // The second world has an asset system of its own but reads the same persistent folder, which
    // is how the test imitates a restart.
    auto init = AssetSystem::ForWorld(second).InitializeAsync();
    while (!init->IsDone()) second.Step(kStep);
    ASSERT_TRUE(init->Succeeded());
    // The argument asks for automatic release, which the last expectation confirms.
    auto check = AssetSystem::ForWorld(second).CheckForCatalogUpdates(true);
    for (int i = 0; i < 10000 && !check->IsDone(); ++i) {
        second.Step(kStep);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(check->Succeeded());
    EXPECT_TRUE(check->IsReleased());
}

TEST_F(AssetSystemTest, DamagedCachedCatalogFallsBackToTheBuiltInOne) {
    // Written before initialising, because that is when the cached copy is read. The expected log
    // line shows that the pair was found and refused, not merely overlooked.
    persistent.Write("AssetCatalogCache/main.catalog", "content-catalog 1\n");
    persistent.Write("AssetCatalogCache/main.hash", std::string(64, '0'));
    builtIn.Serve(server, "/Android/Assets");
    InitOk();
    EXPECT_TRUE(log.Contains("ignoring the cached catalog main"));
    // The server has the built-in content here, so an empty list means that the catalog in use has
    // the same hash as the built-in one.
    EXPECT_TRUE(Check().empty()) << "the built-in catalog is in use";
    EXPECT_EQ(Locations("KROP").size(), 1u);
}

TEST_F(AssetSystemTest, InitialisationFailsOnMissingOrBadPackageFiles) {
    const fs::path folder = package.Path() / "assets" / AssetSystem::kPackageFolder;
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // Each case damages one aspect of an otherwise good package: the settings file, its fields, or
    // the catalog. An id such as "../main" would name files outside the package's catalog folder.
    const Case cases[] = {
        {"no settings", [&] { fs::remove(folder / "settings.txt"); }},
        {"settings of another kind", [&] { AssetContent::Write(folder / "settings.txt", "remote\thttp://x\n"); }},
        {"remote not http", [&] { AssetContent::Write(folder / "settings.txt", "content-settings 1\nremote\tfile:///etc\ncatalog\tmain\n"); }},
        {"unsafe catalog id", [&] { AssetContent::Write(folder / "settings.txt", "content-settings 1\nremote\thttp://x\ncatalog\t../main\n"); }},
        {"no catalog", [&] { AssetContent::Write(folder / "settings.txt", "content-settings 1\nremote\thttp://x\n"); }},
        {"built-in catalog missing", [&] { fs::remove(folder / "main.catalog"); }},
        {"built-in catalog damaged", [&] { AssetContent::Write(folder / "main.catalog", "content-catalog 1\njunk\n"); }},
        {"built-in catalog malformed but hashed", [&] {
             // The hash is made to match the junk, so the hash check passes and the parser has to
             // refuse the text. The case before it leaves the old hash in place.
             AssetContent::Write(folder / "main.catalog", "junk");
             AssetContent::Write(folder / "main.hash", AssetContent::HashOf("junk"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the files the previous case removed or overwrote, so that one fault is tested
        // at a time.
        builtIn.WriteBuiltIn(package.Path(), Remote());
        c.spoil();
        // A new world brings a new asset system, with nothing carried over from the previous case.
        engine::World w;
        auto init = AssetSystem::ForWorld(w).InitializeAsync();
        // One frame is enough, as these failures come from local files and wait for no server.
        w.Step(kStep);
        ASSERT_TRUE(init->IsDone());
        EXPECT_EQ(init->Status(), engine::AssetOperationStatus::Failed);
        EXPECT_NE(init->Error(), "");
        EXPECT_FALSE(AssetSystem::ForWorld(w).IsInitialized());
    }
}

TEST_F(AssetSystemTest, CheckFailsWhenTheHashCannotBeHad) {
    // A check before initialising fails through the handle like other errors, and asking that
    // handle for its result throws instead of giving an empty list.
    auto early = assets().CheckForCatalogUpdates();
    Await(*early);
    EXPECT_EQ(early->Status(), engine::AssetOperationStatus::Failed) << "not initialised";
    EXPECT_THROW(early->Result(), engine::AssetHandleError);

    builtIn.Serve(server, "/Android/Assets");
    InitOk();
    // The first three faults give no usable answer; the last arrives intact but does not have the
    // form of a hash.
    const std::pair<const char*, ContentServer::Fault> faults[] = {
        {"404", ContentServer::Fault::NotFound()},
        {"500", ContentServer::Fault::ServerError()},
        {"dropped", ContentServer::Fault::DropConnection()},
        {"not a hash", ContentServer::Fault::WrongBody("<html>oops</html>")},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        server.Fail("/Android/Assets/main.hash", fault);
        auto check = assets().CheckForCatalogUpdates();
        Await(*check);
        EXPECT_EQ(check->Status(), engine::AssetOperationStatus::Failed);
        EXPECT_NE(check->Error(), "");
        assets().Release(check);
    }
    // The failed checks must leave the system initialised, so the same world can check again
    // without starting over.
    server.MendAll();
    EXPECT_TRUE(Check().empty()) << "a retry after the server is mended works";
}

TEST_F(AssetSystemTest, UpdateThatFailsItsChecksKeepsTheCatalogInUse) {
    AssetContent served;
    served.Bundle("a.bundle", "A").Location("x", {"KROP"}, {"a.bundle"});
    served.Serve(server, "/Android/Assets");
    InitOk();
    ASSERT_EQ(Check().size(), 1u);

    // The first fault serves the built-in catalog's text, which is well formed but does not belong
    // to the served hash. It therefore has to be refused for its hash, not for its syntax.
    const std::pair<const char*, ContentServer::Fault> faults[] = {
        {"catalog does not match the hash", ContentServer::Fault::WrongBody(builtIn.CatalogText())},
        {"catalog 404", ContentServer::Fault::NotFound()},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        server.Fail("/Android/Assets/main.catalog", fault);
        auto update = assets().UpdateCatalogs({"main"});
        Await(*update);
        EXPECT_EQ(update->Status(), engine::AssetOperationStatus::Failed);
        // Nothing may reach the cache from a failed update, or the next start would pick it up.
        EXPECT_FALSE(fs::exists(persistent.Path() / "AssetCatalogCache" / "main.catalog"));
        const auto krop = Locations("KROP");
        ASSERT_EQ(krop.size(), 1u);
        EXPECT_EQ(krop[0].Key(), "ui") << "still the built-in catalog";
    }

    // A served catalog whose bundle name would leave the cache folder is refused whole.
    const std::string evil = "content-catalog 1\nbundle\t..\t1\t" + std::string(64, 'a') + "\n";
    server.MendAll();
    // The served text and hash agree with each other, so a mismatch between these two files is not
    // what makes the update fail.
    server.Put("/Android/Assets/main.catalog", evil);
    server.Put("/Android/Assets/main.hash", AssetContent::HashOf(evil));
    auto update = assets().UpdateCatalogs({"main"});
    Await(*update);
    EXPECT_EQ(update->Status(), engine::AssetOperationStatus::Failed);

    // An id that names no known catalog is reported as a failure, not skipped.
    auto unknown = assets().UpdateCatalogs({"other"});
    Await(*unknown);
    EXPECT_EQ(unknown->Status(), engine::AssetOperationStatus::Failed);
}

TEST_F(AssetSystemTest, DownloadsDependenciesIntoTheCacheCheckedAndOnlyOnce) {
    AssetContent served;
    served.Bundle("a.bundle", std::string(3000, 'a')).Bundle("b.bundle", std::string(1000, 'b')).Bundle("empty.bundle", "")
        .Location("x", {"KROP"}, {"a.bundle", "b.bundle", "empty.bundle"}).Location("y", {"KROP"}, {"b.bundle"});
    const auto krop = ServeAndUpdate(served);
    ASSERT_EQ(krop.size(), 2u);

    // What a download killed mid-write left: swept once when the next download starts.
    persistent.Write("AssetBundleCache/.a.bundle.tmp-Ab12Cd", "killed");
    // This leftover belongs to a bundle that the catalog does not list, so sweeping must go by the
    // form of the temporary name and not by the bundles in use.
    persistent.Write("AssetBundleCache/.old.bundle.tmp-Zz99Yy", "killed");
    // Drops the hash and catalog requests made so far, so the counts below cover bundles alone.
    server.ClearRequests();
    auto first = assets().DownloadDependencies(krop[0]);
    EXPECT_FALSE(first->IsDone());
    Await(*first);
    EXPECT_TRUE(first->Succeeded()) << first->Error();
    EXPECT_EQ(first->Progress(), 1.0f);
    // An exact listing: it shows that the bundles arrived and also that both leftovers are gone.
    EXPECT_EQ(ScopedTempDir::EntryNames(persistent.Path() / "AssetBundleCache"),
              (std::vector<std::string>{"a.bundle", "b.bundle", "empty.bundle"}));
    EXPECT_EQ(persistent.Read("AssetBundleCache/a.bundle"), served.BundleData("a.bundle"));
    EXPECT_EQ(persistent.Read("AssetBundleCache/b.bundle"), served.BundleData("b.bundle"));
    EXPECT_EQ(persistent.Read("AssetBundleCache/empty.bundle"), "") << "a cap of 0 bytes is a cap, and an empty body fits";
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(assets().LiveHandles(), 1u) << "a download handle is kept until released";
    assets().Release(first);
    EXPECT_EQ(assets().LiveHandles(), 0u);

    // Location y needs just b.bundle, which the first download stored, so the count stays at 3.
    auto second = assets().DownloadDependencies(krop[1]);
    Await(*second);
    EXPECT_TRUE(second->Succeeded());
    EXPECT_EQ(server.RequestCount(), 3u) << "a cached bundle that matches its hash is not fetched again";
    assets().Release(second);
    assets().Release(second);  // twice does nothing
}

TEST_F(AssetSystemTest, ALocationHeldAcrossACatalogUpdateStaysWholeAndDownloads) {
    AssetContent first;
    // The same bundle is listed twice on purpose: the location keeps both entries, while the
    // download must fetch it once.
    first.Bundle("a.bundle", "first a").Location("x", {"KROP"}, {"a.bundle", "a.bundle"});
    const auto held = ServeAndUpdate(first);
    ASSERT_EQ(held.size(), 1u);

    AssetContent second;
    second.Bundle("b.bundle", "second b").Location("y", {"KROP"}, {"b.bundle"});
    second.Serve(server, "/Android/Assets");
    auto again = assets().UpdateCatalogs(Check());
    Await(*again);
    ASSERT_EQ(Locations("KROP")[0].Key(), "y");

    // The catalog in use has no "a.bundle" any more; the location taken before still names it.
    EXPECT_EQ(held[0].Key(), "x");
    ASSERT_EQ(held[0].Dependencies().size(), 2u);
    EXPECT_EQ(held[0].Dependencies()[1].name, "a.bundle");
    // Offered explicitly, because the second content does not include this bundle.
    server.Put("/Android/Assets/a.bundle", "first a");
    server.ClearRequests();
    auto download = assets().DownloadDependencies(held[0], true);
    Await(*download);
    EXPECT_TRUE(download->Succeeded()) << download->Error();
    EXPECT_EQ(server.RequestPaths(), (std::vector<std::string>{"/Android/Assets/a.bundle"})) << "listed twice, fetched once";
    EXPECT_EQ(persistent.Read("AssetBundleCache/a.bundle"), "first a");
}

TEST_F(AssetSystemTest, ABundleThatFailsIsNotCachedAndARetryAfterMendingWorks) {
    AssetContent served;
    served.Bundle("a.bundle", "right bytes").Location("x", {"KROP"}, {"a.bundle"});
    const auto krop = ServeAndUpdate(served);
    ASSERT_EQ(krop.size(), 1u);

    // The wrong body has 11 bytes like the right one, so only the hash tells them apart. The
    // longer body begins with the right 11 bytes, so cutting it at the declared size would produce
    // a match; it must fail for its length instead.
    const std::pair<const char*, ContentServer::Fault> faults[] = {
        {"wrong bytes, same size", ContentServer::Fault::WrongBody("wrong bytes")},
        {"shorter than declared", ContentServer::Fault::WrongBody("short")},
        {"longer than declared", ContentServer::Fault::WrongBody("right bytes, and then some")},
        {"404", ContentServer::Fault::NotFound()},
        {"dropped", ContentServer::Fault::DropConnection()},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        server.Fail("/Android/Assets/a.bundle", fault);
        auto download = assets().DownloadDependencies(krop[0]);
        Await(*download);
        EXPECT_EQ(download->Status(), engine::AssetOperationStatus::Failed);
        EXPECT_NE(download->Error(), "");
        EXPECT_FALSE(fs::exists(persistent.Path() / "AssetBundleCache" / "a.bundle"));
        assets().Release(download);
    }
    server.MendAll();
    auto download = assets().DownloadDependencies(krop[0]);
    Await(*download);
    EXPECT_TRUE(download->Succeeded()) << download->Error();
    ASSERT_TRUE(assets().CachedBundlePath(krop[0].Dependencies()[0]));

    // A cached file changed on disk is fetched again.
    persistent.Write("AssetBundleCache/a.bundle", "tampered!!!");
    EXPECT_FALSE(assets().CachedBundlePath(krop[0].Dependencies()[0]));
    server.ClearRequests();
    auto again = assets().DownloadDependencies(krop[0], true);
    Await(*again);
    EXPECT_TRUE(again->Succeeded());
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(persistent.Read("AssetBundleCache/a.bundle"), "right bytes");
}

TEST_F(AssetSystemTest, AFailedBundleWriteLeavesNoPartialFile) {
    AssetContent served;
    served.Bundle("a.bundle", std::string(64 * 1024, 'a')).Location("x", {"KROP"}, {"a.bundle"});
    const auto krop = ServeAndUpdate(served);
    ASSERT_EQ(krop.size(), 1u);

    // A child whose files may not grow past 16 KiB: the write fails as on a full disk.
    const ChildOutcome child = InChild(120s, [&] {
        // The bundle has 64 KiB, four times the limit. SIGXFSZ must be ignored, as its default
        // action kills the process; ignored, it lets the write fail with an error the code can
        // report. The limit holds in the child alone and concerns files, so the report through the
        // pipe is unaffected.
        const rlimit limit{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
        auto download = assets().DownloadDependencies(krop[0]);
        return Outcome(*download);
    });
    ASSERT_TRUE(child.finished);
    EXPECT_TRUE(child.text.starts_with("bundle a.bundle: ")) << child.text;
    EXPECT_NE(child.text.find("cannot write"), std::string::npos) << child.text;
    // The child shares the folder on disk, so the parent can see what the failed write left
    // behind.
    EXPECT_EQ(ScopedTempDir::EntryNames(persistent.Path() / "AssetBundleCache"), std::vector<std::string>{})
        << "neither the bundle nor a temporary file";

    // The same download in this process, without the limit, stores the bundle.
    auto download = assets().DownloadDependencies(krop[0], true);
    Await(*download);
    EXPECT_TRUE(download->Succeeded()) << download->Error();
    EXPECT_EQ(ScopedTempDir::EntryNames(persistent.Path() / "AssetBundleCache"), std::vector<std::string>{"a.bundle"});
}

// Hostile catalogs, each small enough to send at once, against the preload path the asset
// loader takes. Each runs in a child process with a budget of time and of memory (growth of
// its peak resident memory), generous for a loaded machine under the sanitizers but far
// below what a catalog that is amplified, or a scan per listing, costs.
TEST_F(AssetSystemTest, HostileCatalogsCostLittleAndFailOnTheirCaps) {
    const std::string remote = "/Android/Assets";
    const std::string big(100 * 1024, 'c');
    // repeated("a", 3) gives "a,a,a". With 100000 items of one character the list is 199999 bytes
    // long, while naming a single bundle.
    const auto repeated = [](const std::string& item, int count) {
        std::string list = item;
        for (int i = 1; i < count; ++i) list += "," + item;
        return list;
    };
    std::string manyLabels = "KROP";
    // The labels are all different, so none can be merged away; the list comes to roughly 1.1 MB
    // of text.
    for (int i = 0; i < 100000; ++i) manyLabels += ",label" + std::to_string(i);
    struct Row {
        const char* name;
        // The served catalog: its bundles and its one location x (key, labels, dependencies).
        std::map<std::string, std::string> bundles;
        std::string key, labels, dependencies;
        // Run after the folder is emptied and the files are served, as either step would undo its
        // work.
        std::function<void()> spoil;  // faults, cached files
        engine::AssetSettings settings;
        // Looked for inside the child's text, so an error may carry more words around it.
        const char* outcome;  // "ok", or a part of the error
        std::chrono::seconds maxTime;
        long maxGrowthKb;
    };
    // The HTTP stack's one-time set-up happens here, so that the children measure only the
    // catalogs.
    builtIn.Serve(server, remote);
    InitOk();
    EXPECT_TRUE(Check().empty());

    const engine::AssetSettings defaults;
    engine::AssetSettings smallCatalog;
    // The key in the row that uses this setting is 100 KiB long by itself, so its catalog is sure
    // to exceed 64 KiB.
    smallCatalog.maxCatalogBytes = 64 * 1024;
    // The first three rows are valid and must succeed cheaply. Hashing the 100 KiB cached bundle
    // once per listing, for example, would mean reading about 1 GB over 10000 listings. The other
    // three must stop at a size cap: the bundle's declared 1000 bytes, 512 bytes for a hash
    // answer, and the lowered catalog limit.
    const Row rows[] = {
        {"a location listing one bundle 10^5 times", {{"a", "A"}}, "x", "KROP", repeated("a", 100000), {}, defaults,
         "ok", 60s, 40 * 1024},
        {"10^5 labels on one location", {{"a", "A"}}, "x", manyLabels, "a", {}, defaults, "ok", 20s, 96 * 1024},
        {"a cached bundle listed 10^4 times", {{"big", big}}, "x", "KROP", repeated("big", 10000),
         [&] { persistent.Write("AssetBundleCache/big", big); }, defaults, "ok", 20s, 96 * 1024},
        {"a bundle answered with 100 times its declared size", {{"a", std::string(1000, 'a')}}, "x", "KROP", "a",
         [&] { server.Fail(remote + "/a", ContentServer::Fault::WrongBody(std::string(100000, 'a'))); }, defaults,
         "a: Response body exceeds the size cap of 1000 bytes", 60s, 96 * 1024},
        {"a 1 MB hash answer", {{"a", "A"}}, "x", "KROP", "a",
         [&] { server.Fail(remote + "/main.hash", ContentServer::Fault::WrongBody(std::string(1 << 20, 'f'))); },
         defaults, "main.hash: Response body exceeds the size cap of 512 bytes", 60s, 96 * 1024},
        {"a catalog above its cap", {{"a", "A"}}, std::string(100 * 1024, 'k'), "KROP", "a", {}, smallCatalog,
         "main.catalog: Response body exceeds the size cap of 65536 bytes", 60s, 96 * 1024},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.MendAll();
        // Removes catalogs and bundles stored by the previous row, which would otherwise spare
        // this row its downloads.
        fs::remove_all(persistent.Path());
        // The catalog is put together by hand, with tabs between fields and commas within lists,
        // so the repeated entries are sent exactly as written. Sizes and hashes are those of the
        // real data.
        std::string catalog = "content-catalog 1\n";
        for (const auto& [name, data] : row.bundles) {
            catalog += "bundle\t" + name + "\t" + std::to_string(data.size()) + "\t" + AssetContent::HashOf(data) + "\n";
            server.Put(remote + "/" + name, data);
        }
        catalog += "location\t" + row.key + "\t" + row.labels + "\t" + row.dependencies + "\n";
        server.Put(remote + "/main.catalog", catalog);
        server.Put(remote + "/main.hash", AssetContent::HashOf(catalog));
        if (row.spoil) row.spoil();
        server.ClearRequests();
        const ChildOutcome child = InChild(row.maxTime, [&] {
            // Set before initialising, so that the row's limits are in force from the first
            // request. The change stays in the child.
            assets().SetSettings(row.settings);
            auto init = assets().InitializeAsync(true);
            const std::string outcome = Outcome(*init);
            return outcome == "ok" ? Preload() : outcome;
        });
        // Printed for passing rows too, so the distance to the limits can be watched.
        std::printf("[ figures  ] %s: %.2f s, peak +%ld kB: %s\n", row.name, child.seconds, child.peakGrowthKb,
                    child.finished ? child.text.c_str() : "(killed)");
        EXPECT_TRUE(child.finished) << "killed after " << child.seconds << " s";
        EXPECT_NE(child.text.find(row.outcome), std::string::npos) << child.text;
        EXPECT_LE(child.peakGrowthKb, row.maxGrowthKb);
        // The server object in the parent has recorded the child's requests. This matters for the
        // row with the cached bundle; the other rows have no bundle of that name.
        for (const auto& path : server.RequestPaths()) EXPECT_NE(path, remote + "/big") << "verified from the cache";
    }
}

}  // namespace
