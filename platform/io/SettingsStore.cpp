#include "platform/io/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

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
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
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
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    if (AppFacts::PersistentDataPath().empty()) return s;
    std::ifstream in(StorePath(), std::ios::binary);
    if (!in) return s;
    std::string line;
    int bad = 0;
    while (std::getline(in, line)) {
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
        if (ec != std::errc() || ptr != last) {
            ++bad;
            continue;
        }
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
    s.dirty = true;
}

void SettingsStore::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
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
    Store& s = TheStore();
    if (!s.loaded || !s.dirty) return true;
    if (AppFacts::PersistentDataPath().empty()) {
        EngineLog::Error("SettingsStore: no persistent-data folder to save into");
        return false;
    }
    std::string content;
    for (const auto& [key, value] : s.values) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        content += Escape(key);
        content += '\t';
        content.append(buf, res.ptr);
        content += '\n';
    }
    const fs::path target = StorePath();
    const fs::path temp = target.string() + ".tmp";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    bool ok = false;
    std::string failure;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        failure = "cannot create " + temp.string();
    } else {
        std::size_t written = 0;
        while (written < content.size()) {
            const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        const bool synced = written == content.size() && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (!synced || !closed) {
            failure = "cannot write " + temp.string();
        } else if (std::rename(temp.c_str(), target.c_str()) != 0) {
            failure = "cannot replace " + target.string();
        } else {
            ok = true;
        }
    }
    if (!ok) {
        fs::remove(temp, ec);
        EngineLog::Error("SettingsStore: save failed: " + failure);
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    s.dirty = false;
    return true;
}

void SettingsStore::ResetForTest() { TheStore() = Store{}; }

}  // namespace engine
