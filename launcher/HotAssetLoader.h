#pragma once
// Brings the downloadable asset content up to date before the game starts: when the
// server's "BundleVersion" is above the stored one, clears the asset system's catalog
// cache, initialises the asset system, updates the catalogs that changed, downloads the
// dependencies of every location labelled "KROP" with progress in the loading window, and
// only then stores the new version. Failures are shown in the loading window; OK retries.

#include <functional>
#include <string>

#include "launcher/LoaderBase.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

class Window_PreloadBar;

class HotAssetLoader : public LoaderBase {
public:
    // The label of the preload group.
    static constexpr const char* kPreloadLabel = "KROP";

    // Stores the callback (for every instance), then initialises unless the device is
    // offline, in which case the no-connection message offers Retry.
    void Load(std::function<void()> onLoadSuc);
    // Compares the versions; when the server's is greater, clears the catalog cache and
    // begins the asset system's initialisation. Otherwise runs the callback at once.
    void InitAssetSystem();
    // InitAssetSystem 0.2 s later (a delayed call by name; no connection test).
    void Retry();

    engine::RoutineHandle _routine;  // not used by this loader
    static std::function<void()> _onLoadSuc;
    std::string _catalogPath;
    engine::Handle<Window_PreloadBar> _preloadBar;
    float _localAssetVer = 0;
    float _remoteAssetVer = 0;

protected:
    void OnCreate() override;

private:
    void AssetSystemInitCompleted(const engine::AssetSystem::Handle& handle);
    void CheckForUpdates();
    // The catalog update and the downloads, resumed by the completions it awaits.
    engine::Routine CheckForCatalogUpdateCompleted(engine::AssetSystem::NamesHandle handle);

    // Our wording for what the asset system reports as failed; OK runs Retry.
    void ShowFailure(const char* barPrefix, const char* box, const std::string& error);

    engine::RoutineHandle update_;
};
