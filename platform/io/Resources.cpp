/*
 * Finds resources by a slash-separated path without file extension, from two sources: files under
 * AppFacts::ResourcesRoot and templates registered in code. A file load checks the path, lists its
 * folder and reads the first file whose base name matches. A template is built on demand in the
 * current World and remembered by handle for later loads. The resources root must be set before
 * files can be found, and the template map has no lock, so its users must not run at the same
 * time.
 */
#include "platform/io/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The builder is kept after use, so the template can be built again for another world.
struct TemplateEntry {
    Resources::TemplateBuilder builder;
    Handle<SceneObject> built;  // in the world it was built for
};

// The transparent std::less<> lets find take a string_view without making a std::string.
std::map<std::string, TemplateEntry, std::less<>>& Templates() {
    static std::map<std::string, TemplateEntry, std::less<>> templates;
    return templates;
}

// A resource path stays inside the resources root: relative, no "."/".." or empty
// segments, no backslashes or NULs.
bool IsSafePath(std::string_view path, bool allowEmpty) {
    // Empty is allowed for List, where it names the root folder itself; Locate needs a file name
    // and refuses it.
    if (path.empty()) return allowEmpty;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view seg = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // The empty check also refuses absolute paths and a trailing slash: "/a" starts with an
        // empty segment and "a/" ends with one.
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Both parts are views into path and must not outlive it. "ui/icons/ok" gives "ui/icons" and "ok";
// "ok" gives an empty folder and "ok".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {std::string_view(), path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// The base name of a file: everything before its last ".", or the whole name.
std::string BaseName(const std::string& fileName) {
    // "a.tar.gz" becomes "a.tar", while ".hidden" stays whole because its only dot is at 0.
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

std::vector<std::string> FilesIn(std::string_view folder) {
    std::vector<std::string> names;
    // An empty root would otherwise make the folder relative to the working directory.
    if (AppFacts::ResourcesRoot().empty()) return names;
    const fs::path dir = fs::path(AppFacts::ResourcesRoot()) / fs::path(std::string(folder));
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Has its own error code so that one unreadable entry is skipped without ending the loop,
        // which stops on ec.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes Locate choose the same file each time. Of
    // "ok.json" and "ok.txt", "ok" finds "ok.json".
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<fs::path> Locate(std::string_view path) {
    if (!IsSafePath(path, false)) return std::nullopt;
    const auto [folder, name] = SplitPath(path);
    for (const std::string& file : FilesIn(folder)) {
        if (BaseName(file) == name)
            return fs::path(AppFacts::ResourcesRoot()) / fs::path(std::string(folder)) / file;
    }
    return std::nullopt;
}

template <class Container>
std::optional<Container> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Container out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path);
    if (!file) return std::nullopt;
    return ReadAll<std::string>(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto file = Locate(path);
    if (!file) return std::nullopt;
    return ReadAll<std::vector<std::uint8_t>>(*file);
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    // Registering a path again also drops the remembered handle, so the next LoadTemplate runs the
    // new builder.
    Templates()[std::move(path)] = TemplateEntry{std::move(builder), {}};
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    World* world = World::Current();
    if (!world) return nullptr;
    auto it = Templates().find(path);
    if (it == Templates().end() || !it->second.builder) return nullptr;
    TemplateEntry& entry = it->second;
    // A template built for another world does not count: it is built afresh and the handle is
    // overwritten.
    if (SceneObject* built = entry.built.Get(); built && &built->GetWorld() == world) return built;
    SceneObject* root = world->CreateTemplate(std::string(SplitPath(path).second));
    // Stored before the builder runs, so a builder that loads its own path can get this root
    // instead of starting another build.
    entry.built = root->GetHandle();
    entry.builder(*root);
    return root;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> names;
    if (!IsSafePath(folder, true)) return names;
    for (const std::string& file : FilesIn(folder)) names.push_back(BaseName(file));
    for (const auto& [path, entry] : Templates()) {
        const auto [f, name] = SplitPath(path);
        // Matches the exact folder: "ui/icons/ok" is not listed under "ui".
        if (f == folder) names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbours, so the sort must come first. A name shared by a file and a
    // template is listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Builders go too, so a test registers its templates again before loading them.
void Resources::ResetForTest() { Templates().clear(); }

}  // namespace engine
