#pragma once
// The engine's key-value store of floats, kept in the persistent-data folder. It loads on
// first use; Save writes it atomically (a unique temporary file, flush, rename, folder
// sync: see AtomicFile), so a crash never leaves a torn store. World::SendApplicationQuit
// saves it too. Main thread only.

#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    static bool HasKey(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store when it changed since the last save; false (and an error on the
    // engine log) when the write failed. The store stays in memory either way.
    static bool Save();

    // File name of the store inside the persistent-data folder.
    static constexpr const char* kFileName = "settings.store";

    // Test only: forgets the in-memory store, so the next use loads from the current
    // persistent-data folder.
    static void ResetForTest();
};

}  // namespace engine
