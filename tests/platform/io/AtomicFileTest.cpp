/*
 * Drives whole-file replacement against a real temporary folder: content and mode, a rename that
 * fails, leftovers of killed writers and files of live ones. A temporary file is named by a dot,
 * the target's name, ".tmp-" and six characters, and it counts as live while a process holds a
 * flock on it. Replace sweeps its own target's leftovers unless told not to, while
 * SweepTemporaries handles a whole folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/ScopedTempDir.h"
#include "platform/io/AtomicFile.h"

namespace fs = std::filesystem;
using engine::AtomicFile;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The tests compare whole lists, so they rely on names coming in byte order, with '.' before the
// letters.
std::vector<std::string> Names(const fs::path& folder) { return ScopedTempDir::EntryNames(folder); }

}  // namespace

TEST(AtomicFileTest, ReplacesTheFileWholeWithItsModeAndLeavesNoTemporaryFile) {
    ScopedTempDir dir{"atomic"};
    const fs::path target = dir.Path() / "data.bin";
    AtomicFile::Replace(target, Bytes("a much longer first version"), 0600);
    // Shorter than the first version, so writing over the old file in place could leave its tail;
    // the other mode shows that the old one is not kept.
    AtomicFile::Replace(target, Bytes("short"), 0640);
    EXPECT_EQ(dir.Read("data.bin"), "short");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"data.bin"}));
    EXPECT_EQ(AtomicFile::TempPrefix(target), ".data.bin.tmp-");
}

TEST(AtomicFileTest, AFailureBeforeTheRenameKeepsTheTargetAndRemovesTheTemporaryFile) {
    ScopedTempDir dir{"atomic"};
    dir.Write("target/inner", "x");  // a folder in the way: the rename fails
    EXPECT_THROW(AtomicFile::Replace(dir.Path() / "target", Bytes("new")), fs::filesystem_error);
    EXPECT_EQ(dir.Read("target/inner"), "x");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"target"}));

    EXPECT_THROW(AtomicFile::Replace(dir.Path() / "missing/file", Bytes("new")), fs::filesystem_error)
        << "the folder must exist";
}

TEST(AtomicFileTest, SweepsWhatAKilledWriterLeftButNotALiveWritersFile) {
    ScopedTempDir dir{"atomic"};
    const fs::path target = dir.Path() / "data.bin";
    dir.Write(".data.bin.tmp-Ab12Cd", std::string(1 << 16, 'k'));  // a killed save
    dir.Write(".data.bin.tmp-Zz99Yy", "");
    dir.Write(".other.bin.tmp-Ab12Cd", "another target's");
    dir.Write("data.bin.tmp-Ab12Cd", "not a temporary name");
    const std::string victim = dir.Write("victim", "keep");
    // The link's own name fits the pattern for data.bin, so the sweep removes the link, and
    // following it would cost the victim its content.
    fs::create_symlink(victim, dir.Path() / ".data.bin.tmp-link00");
    // Another process in the middle of its save holds a lock on its temporary file.
    const std::string live = dir.Write(".data.bin.tmp-live00", "half");
    // A flock belongs to the open file description, so this lock also conflicts with one tried
    // through another open in the same process. That lets the test play both writers.
    const int fd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    AtomicFile::Replace(target, Bytes("new"));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{".data.bin.tmp-live00", ".other.bin.tmp-Ab12Cd",
                                                           "data.bin", "data.bin.tmp-Ab12Cd", "victim"}));
    EXPECT_EQ(dir.Read("victim"), "keep");
    EXPECT_EQ(dir.Read("data.bin"), "new");

    ::close(fd);  // that writer is gone now: the next save sweeps its file
    AtomicFile::Replace(target, Bytes("newer"));
    EXPECT_FALSE(fs::exists(live));
}

TEST(AtomicFileTest, AFolderIsSweptOnceForManyWritesWithoutTheirOwnSweeps) {
    ScopedTempDir dir{"atomic"};
    dir.Write(".a.bin.tmp-Ab12Cd", "killed");
    dir.Write(".b.bin.tmp-Zz99Yy", "killed");
    dir.Write(".b.bin.tmp-short", "not six characters after the tag");
    dir.Write("c.bin.tmp-Ab12Cd", "not a temporary name");
    const std::string live = dir.Write(".c.bin.tmp-live00", "half");
    const int fd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    AtomicFile::Replace(dir.Path() / "a.bin", Bytes("a"), 0644, AtomicFile::Sweep::None);
    EXPECT_TRUE(fs::exists(dir.Path() / ".a.bin.tmp-Ab12Cd")) << "the caller sweeps";

    // No target is named here, so leftovers are known by their shape alone: .b.bin.tmp-Zz99Yy goes
    // although b.bin does not exist.
    AtomicFile::SweepTemporaries(dir.Path());
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{".b.bin.tmp-short", ".c.bin.tmp-live00", "a.bin",
                                                           "c.bin.tmp-Ab12Cd"}));
    ::close(fd);
    AtomicFile::SweepTemporaries(dir.Path() / "missing");  // nothing there: nothing to do
}

TEST(AtomicFileTest, WritersKilledMidSaveNeverPileUpTemporaryFiles) {
    ScopedTempDir dir{"atomic"};
    const fs::path target = dir.Path() / "big.bin";
    // 4 MiB makes a save slow enough for the kill to land inside it.
    const std::vector<std::uint8_t> big(4 << 20, 0x5a);
    for (int kill = 0; kill < 12; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The loop has no exit of its own. SIGKILL gives the child no chance to clean up, so
            // its temporary file may stay behind.
            for (;;) AtomicFile::Replace(target, big);  // until killed, mostly mid-write
        }
        // The wait grows from 5 ms to 38 ms (5 + 3 * 11), so the kills land at different points of
        // a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 3 * kill));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Once the child is reaped its lock is gone too, so the next round's sweep can take its
        // file, and the count below is not racing a writer.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Each save sweeps what the one before it left: at most the killed one's file.
        EXPECT_LE(Names(dir.Path()).size(), 2u);
    }
    AtomicFile::Replace(target, Bytes("last"));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"big.bin"}));
    EXPECT_EQ(dir.Read("big.bin"), "last");
}
