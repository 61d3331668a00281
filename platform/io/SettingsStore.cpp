/*
 * Keeps float settings in one in-memory map that is filled from a text file on first use and
 * written back by Save. The key lookups and changes go through Loaded, which reads the file a
 * single time; changes set a dirty flag, and Save does nothing unless that flag is set. Escape and
 * Unescape are a pair: the file can be read back only while they mirror each other.
 */
#include "platform/io/SettingsStore.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/io/AppFacts.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/EngineLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// loaded means that reading was attempted, not that a file was found. The transparent comparator
// lets find take a string_view without building a string.
struct Store {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, float, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// One line per key: the escaped key, a tab, the shortest round-trip text of the float.
std::string Escape(std::string_view key) {
    std::string out;
    for (char c : key) {
        switch (c) {
            // Tab and newline separate fields and lines, so neither may stand raw in a key; the
            // backslash is doubled to keep the escapes unambiguous. Key "a", tab, "b" is stored as
            // the four characters a\tb.
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// On false, out may hold the part decoded so far and must not be used.
bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // Steps onto the escaped character; a lone backslash at the end has none.
        if (++i == in.size()) return false;
        switch (in[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

fs::path StorePath() { return fs::path(AppFacts::PersistentDataPath()) / SettingsStore::kFileName; }

Store& Loaded() {
    Store& s = TheStore();
    if (s.loaded) return s;
    // Set before reading, so a missing folder or file gives an empty store and is not tried again
    // on each access.
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    if (AppFacts::PersistentDataPath().empty()) return s;
    std::ifstream in(StorePath(), std::ios::binary);
    if (!in) return s;
    std::string line;
    int bad = 0;
    while (std::getline(in, line)) {
        // The number holds no tab, so the last tab is the separator. For the stored line a\tb,
        // tab, 1.5 it is at index 4: the key text is characters 0 to 3 and the number starts at 5.
        const std::size_t tab = line.rfind('\t');
        std::string key;
        float value = 0;
        if (tab == std::string::npos || !Unescape(std::string_view(line).substr(0, tab), key)) {
            ++bad;
            continue;
        }
        const char* first = line.data() + tab + 1;
        const char* last = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(first, last, value);
        // The whole rest of the line must be a number: "1.5x" parses up to the x and is rejected.
        if (ec != std::errc() || ptr != last) {
            ++bad;
            continue;
        }
        // When a key is on several lines, the last one wins.
        s.values[key] = value;
    }
    if (bad > 0) EngineLog::Warning("SettingsStore: skipped " + std::to_string(bad) + " malformed line(s) in " + StorePath().string());
    return s;
}

}  // namespace

bool SettingsStore::HasKey(std::string_view key) { return Loaded().values.contains(key); }

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    const Store& s = Loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? defaultValue : it->second;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    // Set even when the value is unchanged, so the next Save writes the file.
    s.dirty = true;
}

void SettingsStore::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    // Removing an absent key leaves dirty alone and so causes no write.
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void SettingsStore::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool SettingsStore::Save() {
    // Takes the store without Loaded: saving before any use neither reads nor writes the file.
    Store& s = TheStore();
    if (!s.loaded || !s.dirty) return true;
    if (AppFacts::PersistentDataPath().empty()) {
        EngineLog::Error("SettingsStore: no persistent-data folder to save into");
        return false;
    }
    std::string content;
    for (const auto& [key, value] : s.values) {
        char buf[32];
        // Without a precision, to_chars gives the shortest text that reads back as the same float,
        // which fits easily in 32 characters.
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        content += Escape(key);
        content += '\t';
        content.append(buf, res.ptr);
        content += '\n';
    }
    const fs::path target = StorePath();
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    try {
        // A unique temporary file per save: two savers never write into one file.
        AtomicFile::Replace(target, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()},
                            0600);
    } catch (const std::exception& e) {
        EngineLog::Error(std::string("SettingsStore: save failed: ") + e.what());
        return false;
    }
    // Cleared only after the replace succeeded, so a failed save is tried again by the next call.
    s.dirty = false;
    return true;
}

void SettingsStore::ResetForTest() { TheStore() = Store{}; }

}  // namespace engine
