/*
 * Exercises holds that mark a file or folder as in use, and the sweep that removes what has none.
 * Helper processes take holds and are killed, to show that a hold ends with its owner. Within one
 * process, LiveHold makes a new folder already held, holds an existing one or adopts an open
 * descriptor, and lets go by Release or when an empty hold is assigned to it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/HoldingProcess.h"
#include "fixtures/ScopedTempDir.h"
#include "platform/io/LiveHold.h"

namespace fs = std::filesystem;
using engine::LiveHold;

namespace {

std::vector<std::string> Names(const fs::path& folder) { return ScopedTempDir::EntryNames(folder); }

}  // namespace

TEST(LiveHoldTest, ASweepRemovesWhatNoLiveProcessHolds) {
    ScopedTempDir dir{"hold"};
    const fs::path shared = dir.Path() / "shared";
    dir.Write("shared/x-live/inner/data", "a live player's folder");
    dir.Write("shared/x-dead/data", "a crashed player's folder");
    dir.Write("shared/x-file-live", "held file");
    dir.Write("shared/x-file-stale", "stale file");
    dir.Write("shared/y-other/data", "another prefix");
    dir.Write("victim/keep", "keep");
    // The link's name has the swept prefix, so the sweep must deal with it.
    fs::create_directory_symlink(dir.Path() / "victim", shared / "x-link");
    HoldingProcess live(shared / "x-live");
    HoldingProcess liveFile(shared / "x-file-live");
    HoldingProcess dead(shared / "x-dead");
    // Without this check, a helper that never got its hold would make the sweep's result mean
    // nothing.
    ASSERT_TRUE(live.Holds() && liveFile.Holds() && dead.Holds());
    dead.Kill();

    engine::SweepUnheld(shared, "x-");
    // Gone are x-dead, x-file-stale and x-link; y-other has no holder either but lacks the prefix.
    EXPECT_EQ(Names(shared), (std::vector<std::string>{"x-file-live", "x-live", "y-other"}));
    EXPECT_EQ(dir.Read("shared/x-live/inner/data"), "a live player's folder");
    EXPECT_EQ(dir.Read("victim/keep"), "keep") << "a link is removed, never followed";

    live.Kill();
    std::error_code ec;
    EXPECT_TRUE(engine::RemoveUnlessHeld(shared / "x-live", ec));
    EXPECT_FALSE(ec);
    EXPECT_FALSE(fs::exists(shared / "x-live"));
    EXPECT_TRUE(engine::RemoveUnlessHeld(shared / "never-there", ec)) << "nothing is left there";
    EXPECT_FALSE(ec);
}

TEST(LiveHoldTest, AHoldKeepsItsFolderUntilReleased) {
    ScopedTempDir dir{"hold"};
    fs::path made;
    LiveHold fresh = LiveHold::NewFolder(dir.Path(), ".v.unpack-", made);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(made.parent_path(), dir.Path());
    EXPECT_EQ(made.filename().string().rfind(".v.unpack-", 0), 0u);
    EXPECT_EQ(made.filename().string().size(), std::string(".v.unpack-").size() + 6);
    // Moved into place, it is still held: the hold is on the folder, not on its name.
    fs::rename(made, dir.Path() / "v");
    std::error_code ec;
    // False with no error set is the answer for a folder that is held.
    EXPECT_FALSE(engine::RemoveUnlessHeld(dir.Path() / "v", ec));
    EXPECT_FALSE(ec);

    LiveHold second = LiveHold::Existing(dir.Path() / "v");  // several may hold one
    ASSERT_TRUE(second);
    // Two holds are on the folder now, so releasing one must not free it.
    fresh.Release();
    EXPECT_FALSE(engine::RemoveUnlessHeld(dir.Path() / "v", ec));
    second = LiveHold();
    EXPECT_TRUE(engine::RemoveUnlessHeld(dir.Path() / "v", ec));
    EXPECT_FALSE(fs::exists(dir.Path() / "v"));
}

TEST(LiveHoldTest, NothingIsHeldThatIsGoneOrBehindALink) {
    ScopedTempDir dir{"hold"};
    EXPECT_FALSE(LiveHold::Existing(dir.Path() / "missing"));
    dir.Write("real/data", "x");
    fs::create_directory_symlink(dir.Path() / "real", dir.Path() / "link");
    // The folder behind the link exists, so it is the link itself that is refused.
    EXPECT_FALSE(LiveHold::Existing(dir.Path() / "link"));

    // A file that a sweeper removed between its creation and the lock: the creator learns it
    // must make another.
    const std::string path = dir.Write("swept", "x");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::unlink(path.c_str());
    // An open descriptor outlives its file's name, so a lock on it alone would prove nothing;
    // Adopt must notice that the path no longer leads to that file.
    EXPECT_FALSE(LiveHold::Adopt(fd, path, true));
}
