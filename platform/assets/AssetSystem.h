#pragma once
// The downloadable-asset system: content catalogs (built into the package, updated from the
// content server into a catalog cache), resource locations looked up by label, and the
// download of their dependencies (bundles) into a bundle cache, each checked against its
// size and SHA-256. One per world (made on first use, stepped in its PreUpdate phase);
// every operation completes on the main thread, never inside the call that starts it.
//
// Files:
//   package:    {PackagePath}/assets/content/settings.txt, then {id}.catalog and {id}.hash
//               for every catalog the settings name (the built-in catalogs)
//   server:     {remote}/{id}.hash, {remote}/{id}.catalog, {remote}/{bundle name}
//   persistent: {PersistentDataPath}/AssetCatalogCache/{id}.catalog and {id}.hash,
//               {PersistentDataPath}/AssetBundleCache/{bundle name}
// settings.txt, one record a line, tab-separated:
//   content-settings 1
//   remote <http or https address of the folder holding catalogs and bundles>
//   catalog <id>            (one line per catalog, ids as safe as bundle names)
// A {id}.hash file holds the SHA-256 of its catalog file in lowercase hex.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetOperation.h"
#include "platform/assets/ContentCatalog.h"

namespace engine {

class World;
class WebRequest;

// Caps on what the content server sends before anything vouches for it: the catalog and its
// hash are checked only against the same server. A larger answer fails its request.
struct AssetSettings {
    // A catalog answer; far above a real catalog (one of 40,000 bundles is 3.4 MB).
    std::uint64_t maxCatalogBytes = std::uint64_t{32} << 20;
    // A catalog-hash answer (64 hex digits and perhaps a line break).
    std::uint64_t maxCatalogHashBytes = 512;
};

class AssetSystem {
public:
    static constexpr const char* kCatalogCacheFolder = "AssetCatalogCache";
    static constexpr const char* kBundleCacheFolder = "AssetBundleCache";
    static constexpr const char* kPackageFolder = "content";  // below the package's assets folder
    static constexpr const char* kSettingsFile = "settings.txt";

    using Handle = std::shared_ptr<AssetOperation>;
    using NamesHandle = std::shared_ptr<AssetOperationOf<std::vector<std::string>>>;
    using LocationsHandle = std::shared_ptr<AssetOperationOf<std::vector<ResourceLocation>>>;

    explicit AssetSystem(World& world);
    // Ends the operations still running (their web requests are aborted; they never complete).
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // Settings of the asset systems made from now on (the host sets them from its options).
    static void SetDefaultSettings(const AssetSettings& settings);
    static AssetSettings DefaultSettings();
    const AssetSettings& Settings() const { return settings_; }
    // Applies to requests started afterwards.
    void SetSettings(const AssetSettings& settings) { settings_ = settings; }

    // The asset system of the current world (std::logic_error when there is none).
    static AssetSystem& Current();
    static AssetSystem& ForWorld(World& world);

    // Name of the catalog cache folder, directly below the persistent-data folder.
    static std::string CatalogCacheFolderName() { return kCatalogCacheFolder; }
    std::string CatalogCachePath() const;
    std::string BundleCachePath() const;

    // Reads the settings and the catalogs in use: the cached copy of a catalog when it is
    // whole and matches its hash, otherwise the built-in one. Fails when the settings or a
    // built-in catalog are missing, malformed or do not match their hash. May run again.
    Handle InitializeAsync(bool autoRelease = false);
    // Fetches the server's hash of every catalog; the result lists, in settings order, the
    // ids whose hash differs from the catalog in use. Fails when not initialised, when a hash
    // cannot be fetched (an answer above Settings().maxCatalogHashBytes included) or is not
    // a hash.
    NamesHandle CheckForCatalogUpdates(bool autoRelease = false);
    // Downloads these catalogs, checks each against the server's hash, stores it in the
    // catalog cache and uses it from then on. The result lists the ids updated. Fails (and
    // keeps the catalog in use) for an unknown id or a download that fails its checks (a
    // catalog above Settings().maxCatalogBytes, a hash above its cap).
    NamesHandle UpdateCatalogs(std::vector<std::string> ids, bool autoRelease = true);
    // The locations of the catalogs in use that carry label (an empty list when none does):
    // handles sharing their catalog's records, whole after the catalog is updated.
    LocationsHandle LoadResourceLocations(std::string label, bool autoRelease = false);
    // Brings every dependency of location into the bundle cache: a bundle already cached
    // with the right size and hash is kept, the others are downloaded (each with its declared
    // size as the cap of its answer) and checked; a bundle listed more than once counts once.
    // Progress counts bytes. Fails when any bundle fails (the others that arrived whole are
    // kept).
    Handle DownloadDependencies(const ResourceLocation& location, bool autoRelease = false);
    // Releases a handle: its result is dropped. Releasing twice, or an empty handle, does
    // nothing.
    void Release(const Handle& handle);

    bool IsInitialized() const { return initialized_; }
    // Handles neither released nor set to release automatically (for leak checks).
    std::size_t LiveHandles() const;
    // The cached file of a bundle, when it is there with the right size and hash.
    std::optional<std::string> CachedBundlePath(const BundleInfo& bundle) const;

    // Runs the completions that were deferred to the next frame.
    void Step();

private:
    struct LoadedCatalog {
        std::string id;
        std::string hash;
        ContentCatalog catalog;
        bool fromCache = false;
    };

    template <class Op>
    std::shared_ptr<Op> Track(std::shared_ptr<Op> op, bool autoRelease);
    // Completes op in the next Step (operations never complete inside the call).
    void Defer(Handle op, std::string error);
    void Finish(const Handle& op, std::string error);
    // GET on the world's HTTP client with a body cap; done runs on completion unless this
    // system is gone.
    void Fetch(const std::string& url, std::uint64_t maxBodyBytes, std::function<void(WebRequest&)> done);

    World* world_;
    AssetSettings settings_;
    std::shared_ptr<bool> alive_;
    bool initialized_ = false;
    bool bundleCacheSwept_ = false;  // of the temporary files that killed writers left
    std::string remote_;
    std::vector<LoadedCatalog> catalogs_;
    std::vector<std::weak_ptr<AssetOperation>> live_;
    std::vector<std::pair<Handle, std::string>> deferred_;
    std::unordered_map<const WebRequest*, std::shared_ptr<WebRequest>> requests_;
};

}  // namespace engine
