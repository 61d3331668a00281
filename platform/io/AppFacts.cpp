/*
 * Keeps one record of application facts for the whole process, which the static getters and
 * setters read and write directly. The record is created on first use and no lock guards it, so
 * calls from several threads need ordering by the callers. Getters that return a reference expose
 * the record itself, so later setter calls show through it. Only the streaming address is computed
 * on reading, and only the identifier has a loader that checks its text before storing it.
 */
#include "platform/io/AppFacts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// The initialisers here are the defaults that ResetForTest goes back to, so a new field needs its
// default here.
struct Facts {
    std::string persistentDataPath;
    std::string streamingAssetsPath;  // empty: derived from packagePath
    std::string packagePath;
    std::string resourcesRoot;
    InternetReachability reachability = InternetReachability::ViaLocalArea;
    std::string buildGuid;
    std::string installerName;
    std::string identifier;
    std::string productName;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int targetFrameRate = -1;
    bool playing = true;
};

Facts& TheFacts() {
    static Facts facts;
    return facts;
}

}  // namespace

const std::string& AppFacts::PersistentDataPath() { return TheFacts().persistentDataPath; }

std::string AppFacts::StreamingAssetsPath() {
    const Facts& f = TheFacts();
    if (!f.streamingAssetsPath.empty()) return f.streamingAssetsPath;
    return "jar:file://" + f.packagePath + "!/assets";
}

const std::string& AppFacts::PackagePath() { return TheFacts().packagePath; }
const std::string& AppFacts::ResourcesRoot() { return TheFacts().resourcesRoot; }
InternetReachability AppFacts::Reachability() { return TheFacts().reachability; }
const std::string& AppFacts::BuildGuid() { return TheFacts().buildGuid; }
const std::string& AppFacts::InstallerName() { return TheFacts().installerName; }
const std::string& AppFacts::Identifier() { return TheFacts().identifier; }
const std::string& AppFacts::ProductName() { return TheFacts().productName; }

int AppFacts::TargetFrameRate() { return TheFacts().targetFrameRate; }
void AppFacts::SetTargetFrameRate(int framesPerSecond) { TheFacts().targetFrameRate = framesPerSecond; }

bool AppFacts::IsIdentifier(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    int segments = 0;
    std::size_t start = 0;
    // The test is <= so that a trailing dot counts: for "a." start reaches 2, equal to the size,
    // and the empty last segment is rejected. Empty text fails the same way.
    while (start <= text.size()) {
        // Without a further dot, find gives npos and min turns it into the text's size. For "a.b1"
        // end is 1, then 4; start becomes 5, the loop stops and two segments were counted.
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view segment = text.substr(start, end - start);
        if (segment.empty() || !letter(segment.front())) return false;
        for (const char c : segment)
            if (!letter(c) && !digit(c) && c != '_') return false;
        ++segments;
        start = end + 1;
    }
    return segments >= 2;
}

std::string AppFacts::LoadIdentifierFromPackage() {
    // With an empty package path this is a bare file name, looked up in the working directory.
    const std::filesystem::path file = std::filesystem::path(PackagePath()) / kIdentifierFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) return "the package has no " + file.string();
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Only line ends at the end were stripped, so a space or a second line still fails here.
    if (!IsIdentifier(text)) return file.string() + " does not hold an app identifier";
    SetIdentifier(std::move(text));
    return {};
}

bool AppFacts::IsPlaying() { return TheFacts().playing; }
void AppFacts::SetPlaying(bool playing) { TheFacts().playing = playing; }

void AppFacts::OpenURL(const std::string& url) { TheFacts().openedUrls.push_back(url); }
// A later OpenURL may reallocate the vector, so iterators into it must not be kept across calls.
const std::vector<std::string>& AppFacts::OpenedUrls() { return TheFacts().openedUrls; }
void AppFacts::Quit() { TheFacts().quitRequested = true; }
bool AppFacts::QuitRequested() { return TheFacts().quitRequested; }

void AppFacts::SetPersistentDataPath(std::string path) { TheFacts().persistentDataPath = std::move(path); }
void AppFacts::SetStreamingAssetsPath(std::string address) {
    TheFacts().streamingAssetsPath = std::move(address);
}
void AppFacts::SetPackagePath(std::string path) { TheFacts().packagePath = std::move(path); }
void AppFacts::SetResourcesRoot(std::string path) { TheFacts().resourcesRoot = std::move(path); }
void AppFacts::SetReachability(InternetReachability reachability) { TheFacts().reachability = reachability; }
void AppFacts::SetBuildGuid(std::string value) { TheFacts().buildGuid = std::move(value); }
void AppFacts::SetInstallerName(std::string value) { TheFacts().installerName = std::move(value); }
// Stores the value unchecked; a caller with text from elsewhere runs IsIdentifier first.
void AppFacts::SetIdentifier(std::string value) { TheFacts().identifier = std::move(value); }
void AppFacts::SetProductName(std::string value) { TheFacts().productName = std::move(value); }
void AppFacts::ResetForTest() { TheFacts() = Facts{}; }

}  // namespace engine
