/*
 * Loads content catalogs from the cache or the package, compares and replaces them with those of a
 * remote server, finds resource locations by label and downloads the bundles these need into a
 * cache checked by size and hash. Calls return an operation handle at once. An outcome known
 * during the call is queued by Defer and completed by the next Step, while one that depends on the
 * network is completed by the last Fetch callback; both ways end in Finish. InitializeAsync fills
 * the remote address and the catalog list that the other operations share, and until it has
 * succeeded they fail.
 */
#include "platform/assets/AssetSystem.h"


#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <unordered_set>

#include "platform/core/Crypto.h"
#include "platform/core/WorldService.h"
#include "platform/io/AppFacts.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/EngineLog.h"
#include "platform/net/HttpClient.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using crypto::Sha256Hex;

// nullopt means the file could not be opened or read; an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data;
    // The last piece usually ends in a failed read that still delivered bytes: a 70000-byte file
    // comes as 65536 and then 4464, which is why gcount is tested as well.
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) data.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return data;
}

// A view without a copy: the text must outlive it.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Into a cache folder (made first) through AtomicFile: a unique, locked temporary file that
// a failed write removes, synced before the rename, so a reader never sees a half-written
// file and two players writing the same file never take each other's temporary file.
void WriteCached(const fs::path& path, std::span<const std::uint8_t> data,
                 AtomicFile::Sweep sweep = AtomicFile::Sweep::OwnTemporaries) {
    fs::create_directories(path.parent_path());
    AtomicFile::Replace(path, data, 0644, sweep);
}

// Line ends are cut at the back, so a hash file ending in "\n" or "\r\n" compares equal to the
// bare hash.
std::string Trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return std::string(s);
}

// Exactly 64 lowercase hex digits. Hashes are compared as plain text, so an uppercase one would
// count as different and is refused.
bool IsHashText(std::string_view s) {
    return s.size() == 64 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Points into the request's own body, so it must not be used after the request is gone or its
// bytes have been taken.
std::string_view BodyView(const WebRequest& request) {
    const auto bytes = request.Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string RequestError(const WebRequest& request) {
    return request.Url() + ": " + request.Error();
}

// What the package says about its content. remote ends without a slash, so that joining it with
// "/" and a file name gives a single one; catalogIds is never empty once ReadSettings has
// returned.
struct PackageSettings {
    std::string remote;
    std::vector<std::string> catalogIds;
};

fs::path PackageContentFolder() { return fs::path(AppFacts::PackagePath()) / "assets" / AssetSystem::kPackageFolder; }

// Reads the header line and then lines of key, tab and value. Blank lines are skipped and an
// unknown key or a bad value throws with its line number. Catalog lines add up, while a later
// remote line replaces an earlier one.
PackageSettings ReadSettings() {
    const fs::path file = PackageContentFolder() / AssetSystem::kSettingsFile;
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("the asset settings are missing: " + file.string());
    PackageSettings settings;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start <= text->size()) {
        const std::size_t end = std::min(text->find('\n', start), text->size());
        const std::string line = Trimmed(std::string_view(*text).substr(start, end - start));
        start = end + 1;
        ++lineNo;
        if (lineNo == 1) {
            if (line != "content-settings 1") throw std::runtime_error("not asset settings: " + file.string());
            continue;
        }
        if (line.empty()) continue;
        // A line without a tab becomes a key with an empty value, which neither branch below
        // accepts, so it ends in the error.
        const std::size_t tab = line.find('\t');
        const std::string key = line.substr(0, tab);
        const std::string value = tab == std::string::npos ? "" : line.substr(tab + 1);
        if (key == "remote" && (value.starts_with("http://") || value.starts_with("https://"))) {
            settings.remote = value;
            while (settings.remote.ends_with('/')) settings.remote.pop_back();
        } else if (key == "catalog" && IsSafeContentName(value)) {
            // The id becomes part of file paths and request addresses, hence the name check before
            // it is taken.
            settings.catalogIds.push_back(value);
        } else {
            throw std::runtime_error("bad asset settings line " + std::to_string(lineNo) + " in " + file.string());
        }
    }
    if (settings.remote.empty() || settings.catalogIds.empty())
        throw std::runtime_error("the asset settings name no remote address or no catalog: " + file.string());
    return settings;
}

// A catalog file with its hash file; nullopt when either is missing or they disagree.
std::optional<std::pair<ContentCatalog, std::string>> ReadCatalogPair(const fs::path& folder, const std::string& id,
                                                                      std::string* problem) {
    const auto text = ReadFile(folder / (id + ".catalog"));
    const auto hashFile = ReadFile(folder / (id + ".hash"));
    if (!text || !hashFile) {
        *problem = "catalog " + id + " is missing in " + folder.string();
        return std::nullopt;
    }
    const std::string hash = Trimmed(*hashFile);
    // The hash covers the exact bytes of the catalog file and is checked before parsing, so a
    // half-updated pair is dropped without being parsed.
    if (Sha256Hex(*text) != hash) {
        *problem = "catalog " + id + " in " + folder.string() + " does not match its hash";
        return std::nullopt;
    }
    // A catalog that matches its hash may still fail to parse. That too becomes nullopt, so that
    // InitializeAsync can go on from the cached copy to the built-in one.
    try {
        return std::make_pair(ContentCatalog::Parse(*text), hash);
    } catch (const CatalogError& e) {
        *problem = "catalog " + id + " in " + folder.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace

namespace {

// Made at first use, so it can be set before any AssetSystem exists.
AssetSettings& DefaultSettingsSlot() {
    static AssetSettings settings;
    return settings;
}

}  // namespace

// The constructor takes its settings from this slot, so set them before the system is made.
void AssetSystem::SetDefaultSettings(const AssetSettings& settings) { DefaultSettingsSlot() = settings; }

AssetSettings AssetSystem::DefaultSettings() { return DefaultSettingsSlot(); }

// alive_ is a token whose value is never read: Fetch callbacks keep a weak pointer to it and do
// nothing once it has expired.
AssetSystem::AssetSystem(World& world)
    : world_(&world), settings_(DefaultSettingsSlot()), alive_(std::make_shared<bool>(true)) {}

AssetSystem::~AssetSystem() {
    alive_.reset();  // the aborts below must not call back into this object
    // The requests move to a local map, so nothing that an abort sets off can change the container
    // being walked, and they stay alive until the loop is over.
    auto requests = std::move(requests_);
    for (auto& [raw, request] : requests) request->Abort();
}

AssetSystem& AssetSystem::Current() { return ForWorld(World::Require()); }

AssetSystem& AssetSystem::ForWorld(World& world) { return WorldService<AssetSystem>(world); }

std::string AssetSystem::CatalogCachePath() const {
    return (fs::path(AppFacts::PersistentDataPath()) / kCatalogCacheFolder).string();
}

std::string AssetSystem::BundleCachePath() const {
    return (fs::path(AppFacts::PersistentDataPath()) / kBundleCacheFolder).string();
}

// Remembers an operation that the caller has to release, for LiveHandles to count. The list holds
// weak pointers, so it does not keep an operation alive, and dead ones are dropped at each
// addition. Operations that release themselves are not listed.
template <class Op>
std::shared_ptr<Op> AssetSystem::Track(std::shared_ptr<Op> op, bool autoRelease) {
    op->autoRelease_ = autoRelease;
    if (!autoRelease) {
        std::erase_if(live_, [](const auto& weak) { return weak.expired(); });
        live_.push_back(op);
    }
    return op;
}

std::size_t AssetSystem::LiveHandles() const {
    std::size_t count = 0;
    for (const auto& weak : live_)
        if (auto op = weak.lock(); op && !op->released_) ++count;
    return count;
}

// A null handle or a second release does nothing. The flag makes later reads of the result throw,
// and the operation leaves the live list together with expired entries.
void AssetSystem::Release(const Handle& handle) {
    if (!handle || handle->released_) return;
    handle->released_ = true;
    handle->DropResult();
    std::erase_if(live_, [&](const auto& weak) { return weak.expired() || weak.lock() == handle; });
}

// For an outcome known before the call returns: the caller first gets its handle and can start
// waiting, and Step completes it later. An empty error means success.
void AssetSystem::Defer(Handle op, std::string error) { deferred_.emplace_back(std::move(op), std::move(error)); }

void AssetSystem::Finish(const Handle& op, std::string error) {
    if (error.empty()) op->Succeed();
    else {
        EngineLog::Warning("asset system: " + op->Name() + " failed: " + error);
        op->Fail(std::move(error));
    }
    // Comes after Succeed or Fail, because Release drops the result and makes it unreadable.
    if (op->autoRelease_) Release(op);
}

void AssetSystem::Step() {
    // The queue is taken out before the loop, as completing an operation may start another that
    // defers. That one lands in the emptied queue and waits for the next Step.
    auto due = std::move(deferred_);
    deferred_.clear();
    for (auto& [op, error] : due) Finish(op, std::move(error));
}

// Starts a GET and runs done when it completes, whether it succeeded or not, so done must check
// for errors itself. requests_ owns the request until then; if this object is destroyed first,
// done does not run.
void AssetSystem::Fetch(const std::string& url, std::uint64_t maxBodyBytes, std::function<void(WebRequest&)> done) {
    auto request = HttpClient::ForWorld(*world_).Get(url, maxBodyBytes);
    WebRequest* raw = request.get();
    requests_.emplace(raw, std::move(request));
    std::weak_ptr<bool> alive = alive_;
    raw->OnCompleted([this, alive, raw, done = std::move(done)] {
        if (alive.expired()) return;
        // Keep the request alive for the callback, then forget it.
        std::shared_ptr<WebRequest> keep;
        // The entry leaves the map before done runs, since done may start further fetches that
        // change the map.
        if (const auto found = requests_.find(raw); found != requests_.end()) {
            keep = std::move(found->second);
            requests_.erase(found);
        }
        done(*raw);
    });
}

// The files are read and checked inside this call; just the completion waits for Step.
AssetSystem::Handle AssetSystem::InitializeAsync(bool autoRelease) {
    auto op = Track(std::make_shared<AssetOperation>("InitializeAsync"), autoRelease);
    std::string error;
    try {
        PackageSettings settings = ReadSettings();
        std::vector<LoadedCatalog> loaded;
        for (const auto& id : settings.catalogIds) {
            std::string problem;
            // A valid cached catalog wins over the built-in one, without comparing which is newer.
            // The final flag of LoadedCatalog records that it came from the cache.
            if (auto cached = ReadCatalogPair(CatalogCachePath(), id, &problem)) {
                loaded.push_back({id, cached->second, std::move(cached->first), true});
                continue;
            }
            // No cached file is the normal state before a first update, so a warning is given only
            // when one exists but cannot be used. It must come before the next read, which may
            // overwrite problem.
            if (fs::exists(fs::path(CatalogCachePath()) / (id + ".catalog")))
                EngineLog::Warning("asset system: ignoring the cached " + problem);
            auto builtIn = ReadCatalogPair(PackageContentFolder(), id, &problem);
            if (!builtIn) throw std::runtime_error("the built-in " + problem);
            loaded.push_back({id, builtIn->second, std::move(builtIn->first), false});
        }
        // Assigned after all catalogs have loaded, so a failure on the second of two leaves the
        // earlier remote address and catalogs in place.
        remote_ = settings.remote;
        catalogs_ = std::move(loaded);
        initialized_ = true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    Defer(op, std::move(error));
    return op;
}

// Asks the server for the hash of each loaded catalog; the result is the ids whose hash differs
// from the loaded one. Nothing is replaced here.
AssetSystem::NamesHandle AssetSystem::CheckForCatalogUpdates(bool autoRelease) {
    auto op = Track(std::make_shared<AssetOperationOf<std::vector<std::string>>>("CheckForCatalogUpdates"), autoRelease);
    if (!initialized_) {
        Defer(op, "the asset system is not initialised");
        return op;
    }
    // Shared by the callbacks of one check. left counts the answers still due: three catalogs go
    // 3, 2, 1, 0, and the callback that reaches 0 finishes the operation. ReadSettings refuses an
    // empty catalog list, so there is at least one callback to do so.
    struct Pending {
        std::size_t left;
        std::vector<std::optional<std::string>> hashes;
        std::string error;
    };
    auto pending = std::make_shared<Pending>(Pending{catalogs_.size(), std::vector<std::optional<std::string>>(catalogs_.size()), {}});
    for (std::size_t i = 0; i < catalogs_.size(); ++i) {
        Fetch(remote_ + "/" + catalogs_[i].id + ".hash", settings_.maxCatalogHashBytes,
              [this, op, pending, i](WebRequest& request) {
            if (request.IsHttpError() || request.IsNetworkError()) {
                if (pending->error.empty()) pending->error = RequestError(request);
            } else if (const std::string hash = Trimmed(BodyView(request)); !IsHashText(hash)) {
                if (pending->error.empty()) pending->error = request.Url() + ": not a catalog hash";
            } else {
                // Stored by catalog position, since the answers may arrive in any order.
                pending->hashes[i] = hash;
            }
            if (--pending->left > 0) return;
            // A single failed answer fails the whole check, and then no ids are gathered, not even
            // from the good answers.
            if (pending->error.empty()) {
                // Compares with the catalogs as they are now, not as they were when the check
                // began. The second bound keeps the index valid should the list have changed in
                // length meanwhile.
                for (std::size_t k = 0; k < catalogs_.size() && k < pending->hashes.size(); ++k)
                    if (pending->hashes[k] && *pending->hashes[k] != catalogs_[k].hash) op->result_.push_back(catalogs_[k].id);
            }
            Finish(op, pending->error);
        });
    }
    return op;
}

AssetSystem::NamesHandle AssetSystem::UpdateCatalogs(std::vector<std::string> ids, bool autoRelease) {
    auto op = Track(std::make_shared<AssetOperationOf<std::vector<std::string>>>("UpdateCatalogs"), autoRelease);
    if (!initialized_) {
        Defer(op, "the asset system is not initialised");
        return op;
    }
    for (const auto& id : ids) {
        // The ids are all checked before the first request, so one unknown id means that nothing
        // is downloaded.
        if (std::none_of(catalogs_.begin(), catalogs_.end(), [&](const LoadedCatalog& c) { return c.id == id; })) {
            Defer(op, "unknown catalog \"" + id + "\"");
            return op;
        }
    }
    // Without ids there would be no callback to finish the operation, so it is completed as a
    // success here.
    if (ids.empty()) {
        Defer(op, {});
        return op;
    }
    struct Pending {
        std::size_t left;
        std::map<std::string, std::string> hashes;
        std::map<std::string, std::vector<std::uint8_t>> texts;
        std::string error;
    };
    auto pending = std::make_shared<Pending>();
    // Two files per catalog, its hash and its text: three ids make six answers.
    pending->left = ids.size() * 2;
    // Each callback runs this once, after a failure too, or the count would never reach zero. The
    // last one installs the catalogs in the order asked for.
    auto finishOne = [this, op, pending, ids] {
        if (--pending->left > 0) return;
        std::string error = pending->error;
        for (const auto& id : ids) {
            // The first error stops the loop. Catalogs installed before it stay in use, although
            // the operation fails and its result cannot be read.
            if (!error.empty()) break;
            try {
                const std::vector<std::uint8_t>& bytes = pending->texts[id];
                const std::string& hash = pending->hashes[id];
                // The two files come from separate requests, so they may belong to different
                // states of the server; a pair that disagrees is not installed.
                if (Sha256Hex(bytes) != hash) throw std::runtime_error("catalog " + id + " does not match the server's hash");
                ContentCatalog parsed = ContentCatalog::Parse(
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                // Catalog first: should the hash write fail, the pair disagrees and the
                // next start ignores the cached copy.
                WriteCached(fs::path(CatalogCachePath()) / (id + ".catalog"), bytes);
                WriteCached(fs::path(CatalogCachePath()) / (id + ".hash"), AsBytes(hash));
                // The loaded catalog is replaced after both files are written, so a failed write
                // leaves the old one in use.
                for (auto& c : catalogs_)
                    if (c.id == id) c = LoadedCatalog{id, hash, std::move(parsed), true};
                op->result_.push_back(id);
            } catch (const std::exception& e) {
                error = "catalog " + id + ": " + e.what();
            }
        }
        Finish(op, error);
    };
    for (const auto& id : ids) {
        for (const char* suffix : {".hash", ".catalog"}) {
            const bool isHash = std::string_view(suffix) == ".hash";
            const std::uint64_t cap = isHash ? settings_.maxCatalogHashBytes : settings_.maxCatalogBytes;
            Fetch(remote_ + "/" + id + suffix, cap, [pending, id, isHash, finishOne](WebRequest& request) {
                if (request.IsHttpError() || request.IsNetworkError()) {
                    if (pending->error.empty()) pending->error = RequestError(request);
                } else if (isHash) {
                    pending->hashes[id] = Trimmed(BodyView(request));
                } else {
                    pending->texts[id] = request.TakeBytes();
                }
                finishOne();
            });
        }
    }
    return op;
}

AssetSystem::LocationsHandle AssetSystem::LoadResourceLocations(std::string label, bool autoRelease) {
    auto op = Track(std::make_shared<AssetOperationOf<std::vector<ResourceLocation>>>("LoadResourceLocations " + label),
                    autoRelease);
    if (!initialized_) {
        Defer(op, "the asset system is not initialised");
        return op;
    }
    // The matches of all catalogs are joined in catalog order, and duplicates are kept. The list
    // is filled at once, but Result() throws until Step has completed the operation.
    for (const auto& c : catalogs_) {
        auto found = c.catalog.LocationsOf(label);
        op->result_.insert(op->result_.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    Defer(op, {});
    return op;
}

// Gives the path of a cached bundle whose content is intact, otherwise nullopt, which makes
// DownloadDependencies fetch it again. The size is compared first because it is cheap; the hash
// needs the whole file read into memory.
std::optional<std::string> AssetSystem::CachedBundlePath(const BundleInfo& bundle) const {
    const fs::path file = fs::path(BundleCachePath()) / bundle.name;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != bundle.size || ec) return std::nullopt;
    const auto data = ReadFile(file);
    if (!data || Sha256Hex(*data) != bundle.sha256) return std::nullopt;
    return file.string();
}

AssetSystem::Handle AssetSystem::DownloadDependencies(const ResourceLocation& location, bool autoRelease) {
    auto op = Track(std::make_shared<AssetOperation>("DownloadDependencies " + std::string(location.Key())), autoRelease);
    if (!initialized_) {
        Defer(op, "the asset system is not initialised");
        return op;
    }
    // A bundle listed many times costs one lookup here: it is checked, and read from the
    // cache to be verified, once.
    const BundleList dependencies = location.Dependencies();
    std::unordered_set<std::uint32_t> seen;
    std::vector<std::size_t> missing;  // places in dependencies
    // total covers each distinct bundle and cached those already verified on disk, so progress
    // starts from what is there.
    std::uint64_t total = 0, cached = 0;
    for (std::size_t i = 0; i < dependencies.size(); ++i) {
        if (!seen.insert(dependencies.PositionAt(i)).second) continue;
        const BundleInfo& bundle = dependencies[i];
        // Checked before the cache lookup, because the name becomes part of a file path and of the
        // request address.
        if (!IsSafeContentName(bundle.name)) {
            Defer(op, "unsafe bundle name \"" + bundle.name + "\"");
            return op;
        }
        total += bundle.size;
        if (CachedBundlePath(bundle)) cached += bundle.size;
        else missing.push_back(i);
    }
    // With nothing to fetch no callback would run, so the operation is completed through Defer.
    if (missing.empty()) {
        Defer(op, {});
        return op;
    }
    struct Pending {
        ResourceLocation location;  // keeps the catalog's records while the downloads run
        std::size_t left;
        std::uint64_t total, arrived;
        std::string error;
    };
    // arrived starts at the cached bytes: with a total of 100 and 40 cached, a 30-byte bundle
    // moves the progress to 0.70.
    auto pending = std::make_shared<Pending>(Pending{location, missing.size(), total, cached, {}});
    // What killed downloads left is swept once, at this system's first download: a sweep
    // lists the whole folder, and the loader downloads location by location (thousands of
    // them, a bundle or two each), so a sweep per download would cost the square again.
    if (!bundleCacheSwept_) {
        AtomicFile::SweepTemporaries(BundleCachePath());
        bundleCacheSwept_ = true;
    }
    for (const std::size_t i : missing) {
        const BundleInfo& bundle = dependencies[i];
        // Its declared size caps the answer: a longer one fails while it arrives.
        Fetch(remote_ + "/" + bundle.name, bundle.size, [this, op, pending, i](WebRequest& request) {
            // Looked up again through the location kept in pending, as the local list of the
            // starting call is gone by now. i is a place in that full list, not in missing.
            const BundleInfo& bundle = pending->location.Dependencies()[i];
            std::string error;
            if (request.IsHttpError() || request.IsNetworkError()) {
                error = RequestError(request);
            } else if (request.Bytes().size() != bundle.size) {
                // A size mismatch is found without hashing; both checks come before the write, so
                // a wrong body does not enter the cache.
                error = "bundle " + bundle.name + " has the wrong size";
            } else if (Sha256Hex(request.Bytes()) != bundle.sha256) {
                error = "bundle " + bundle.name + " does not match its hash";
            } else {
                try {
                    WriteCached(fs::path(BundleCachePath()) / bundle.name, request.Bytes(), AtomicFile::Sweep::None);
                } catch (const std::exception& e) {
                    error = "bundle " + bundle.name + ": " + e.what();
                }
            }
            // Failed bundles do not count as arrived, and the first error is the one reported.
            if (error.empty()) pending->arrived += bundle.size;
            else if (pending->error.empty()) pending->error = error;
            // Held at 0.99, so the last arriving bundle does not show as complete before Finish
            // has run.
            if (pending->total > 0) op->Report(std::min(0.99f, static_cast<float>(static_cast<double>(pending->arrived) / static_cast<double>(pending->total))));
            // One failure does not stop the other downloads. The operation ends after the last
            // answer, and bundles written by then stay cached, so a new try fetches just the rest.
            if (--pending->left == 0) Finish(op, pending->error);
        });
    }
    return op;
}

}  // namespace engine
