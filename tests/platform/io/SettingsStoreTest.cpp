/*
 * Runs a store of named floats through sets, saves, reloads and failures, on one file in a
 * temporary folder. Setting and deleting change memory, Save writes the whole store, and
 * ResetForTest drops the memory, so a read after it must come from the file. The fixture's log
 * lets the tests count errors and warnings.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/ScopedTempDir.h"
#include "fixtures/WorldFixture.h"
#include "platform/io/AppFacts.h"
#include "platform/io/SettingsStore.h"

using engine::AppFacts;
using engine::SettingsStore;

class SettingsStoreTest : public WorldFixture {
protected:
    SettingsStoreTest() {
        // Values left in memory by an earlier test would otherwise be answered in place of this
        // folder's file.
        SettingsStore::ResetForTest();
        AppFacts::SetPersistentDataPath(dir.Path().string());
    }
    ~SettingsStoreTest() override {
        SettingsStore::ResetForTest();
        AppFacts::ResetForTest();
    }
    std::filesystem::path StoreFile() const { return dir.Path() / SettingsStore::kFileName; }

    ScopedTempDir dir{"settings"};
};

TEST_F(SettingsStoreTest, SaveWritesAtomicallyAndReloads) {
    EXPECT_FALSE(SettingsStore::HasKey("BundleVersion"));
    EXPECT_EQ(SettingsStore::GetFloat("BundleVersion", 7.5f), 7.5f);
    SettingsStore::SetFloat("BundleVersion", 1.25f);
    // The file keeps a key and its value on one line with a tab between them, so a tab, newline or
    // backslash in a key must be escaped to survive the reload.
    SettingsStore::SetFloat("odd\tkey\nwith\\escapes", 0.1f);
    SettingsStore::SetFloat("Gone", 3);
    SettingsStore::DeleteKey("Gone");
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));  // nothing written before Save
    ASSERT_TRUE(SettingsStore::Save());
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
    EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".tmp"));

    SettingsStore::ResetForTest();
    EXPECT_EQ(SettingsStore::GetFloat("BundleVersion"), 1.25f);
    // 0.1f has no exact binary form, so this exact match needs enough digits in the file.
    EXPECT_EQ(SettingsStore::GetFloat("odd\tkey\nwith\\escapes"), 0.1f);
    EXPECT_FALSE(SettingsStore::HasKey("Gone"));
}

TEST_F(SettingsStoreTest, AFailedSaveIsReportedAndTheNextSaveWritesTheValues) {
    // A folder where the store goes makes the rename fail.
    std::filesystem::create_directories(StoreFile() / "x");
    SettingsStore::SetFloat("MetaVersion", 3);
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    // The one entry is the folder standing in the store's place; a leftover would make it two.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
        1)
        << "no temporary file left";
    std::filesystem::remove_all(StoreFile());
    EXPECT_TRUE(SettingsStore::Save()) << "still unsaved, so written now";
    SettingsStore::ResetForTest();
    EXPECT_EQ(SettingsStore::GetFloat("MetaVersion"), 3.0f);
}

TEST_F(SettingsStoreTest, SaveNeverWritesThroughALinkBesideTheStore) {
    const std::string victim = dir.Write("victim", "keep");
    // The link takes the store's name plus ".tmp". A save that opened that fixed name for writing
    // would overwrite the victim.
    std::filesystem::create_symlink(victim, StoreFile().string() + ".tmp");
    SettingsStore::SetFloat("MetaVersion", 3);
    ASSERT_TRUE(SettingsStore::Save());
    EXPECT_EQ(dir.Read("victim"), "keep");
    // Had the link itself been renamed into place, the store would now be a link.
    EXPECT_FALSE(std::filesystem::is_symlink(StoreFile()));
    SettingsStore::ResetForTest();
    EXPECT_EQ(SettingsStore::GetFloat("MetaVersion"), 3.0f);
}

TEST_F(SettingsStoreTest, SaversInSeveralProcessesAllSucceed) {
    // Each child process saves its own store into the same folder many times at once.
    constexpr int kSavers = 4;
    constexpr int kSaves = 150;
    std::vector<pid_t> children;
    for (int c = 0; c < kSavers; ++c) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves by _exit, which skips destructors; returning normally would run the
        // fixture's cleanup in the child as well. Its exit status carries the result, because a
        // failed expectation there would not reach the parent.
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < kSaves; ++i) {
                SettingsStore::SetFloat("Saver" + std::to_string(c), static_cast<float>(i));
                failures += SettingsStore::Save() ? 0 : 1;
            }
            ::_exit(failures > 0 ? 1 : 0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        // All savers must be done before the file and folder are looked at.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed in process " << pid;
    }
    // The file is one saver's whole store, and nothing is left beside it.
    SettingsStore::ResetForTest();
    int keys = 0;
    for (int c = 0; c < kSavers; ++c) keys += SettingsStore::HasKey("Saver" + std::to_string(c)) ? 1 : 0;
    // A child that starts late may load another's key and save it with its own, so more than one
    // key can appear.
    EXPECT_GE(keys, 1);
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0u) << "no torn line";
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
        1);
}

TEST_F(SettingsStoreTest, ApplicationQuitSaves_MalformedLinesAreSkippedWithAWarning) {
    {
        // The inner block closes the stream, so the lines are on disk before the first read.
        std::ofstream out(StoreFile());
        out << "Good\t1.5\nno tab here\nBad\tx1\n";
    }
    EXPECT_EQ(SettingsStore::GetFloat("Good"), 1.5f);
    EXPECT_FALSE(SettingsStore::HasKey("Bad"));
    // Two lines are bad, one without a tab and one whose value is no number, yet the log holds a
    // single warning.
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1u);
    SettingsStore::SetFloat("LogicVersion", 9);
    // Save is not called here, so the new value reaches the file only through the quit.
    world.SendApplicationQuit();
    SettingsStore::ResetForTest();
    EXPECT_EQ(SettingsStore::GetFloat("LogicVersion"), 9.0f);
    // A value loaded from the file is written back along with the new one.
    EXPECT_EQ(SettingsStore::GetFloat("Good"), 1.5f);
}
