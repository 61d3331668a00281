#include "platform/io/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures/ScopedTempDir.h"
#include "fixtures/WorldFixture.h"
#include "platform/io/AppFacts.h"

using engine::AppFacts;
using engine::SettingsStore;

class SettingsStoreTest : public WorldFixture {
protected:
    SettingsStoreTest() {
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
    SettingsStore::SetFloat("odd\tkey\nwith\\escapes", 0.1f);
    SettingsStore::SetFloat("Gone", 3);
    SettingsStore::DeleteKey("Gone");
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));  // nothing written before Save
    ASSERT_TRUE(SettingsStore::Save());
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
    EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".tmp"));

    SettingsStore::ResetForTest();
    EXPECT_EQ(SettingsStore::GetFloat("BundleVersion"), 1.25f);
    EXPECT_EQ(SettingsStore::GetFloat("odd\tkey\nwith\\escapes"), 0.1f);
    EXPECT_FALSE(SettingsStore::HasKey("Gone"));
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFileAndReportsIt) {
    SettingsStore::SetFloat("MetaVersion", 2);
    ASSERT_TRUE(SettingsStore::Save());
    // A directory where the temporary file would go makes the write fail.
    std::filesystem::create_directory(StoreFile().string() + ".tmp");
    std::filesystem::create_directory(StoreFile().string() + ".tmp/x");
    SettingsStore::SetFloat("MetaVersion", 3);
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    SettingsStore::ResetForTest();
    EXPECT_EQ(SettingsStore::GetFloat("MetaVersion"), 2.0f);
}

TEST_F(SettingsStoreTest, ApplicationQuitSaves_MalformedLinesAreSkippedWithAWarning) {
    {
        std::ofstream out(StoreFile());
        out << "Good\t1.5\nno tab here\nBad\tx1\n";
    }
    EXPECT_EQ(SettingsStore::GetFloat("Good"), 1.5f);
    EXPECT_FALSE(SettingsStore::HasKey("Bad"));
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1u);
    SettingsStore::SetFloat("LogicVersion", 9);
    world.SendApplicationQuit();
    SettingsStore::ResetForTest();
    EXPECT_EQ(SettingsStore::GetFloat("LogicVersion"), 9.0f);
    EXPECT_EQ(SettingsStore::GetFloat("Good"), 1.5f);
}
