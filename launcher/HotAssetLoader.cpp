#include "launcher/HotAssetLoader.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "foundation/TDebug.h"
#include "launcher/PathRules.h"
#include "launcher/ProfileLoader.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"
#include "platform/io/LiveHold.h"
#include "platform/io/SettingsStore.h"

std::function<void()> HotAssetLoader::_onLoadSuc;

namespace {

constexpr const char* kNoConnection = "网络未连接,请检查网络后重试";
constexpr const char* kDownloading = "下载资源中....";
// Our wording, in the style of the other messages, for the failures the asset system reports.
constexpr const char* kInitFailedBar = "初始化资源失败:";
constexpr const char* kInitFailed =
    "初始化资源失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）";
constexpr const char* kCatalogFailedBar = "更新资源目录失败:";
constexpr const char* kCatalogFailed =
    "更新资源目录失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）";
constexpr const char* kDownloadFailedBar = "下载资源失败:";
constexpr const char* kDownloadFailed =
    "下载资源失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）";
constexpr const char* kVersionFailedBar = "读取资源版本失败:";

void RunCallback() {
    if (auto done = HotAssetLoader::_onLoadSuc) done();
}

}  // namespace

void HotAssetLoader::OnCreate() { RegisterInvokable("InitAssetSystem", [this] { InitAssetSystem(); }); }

void HotAssetLoader::Load(std::function<void()> onLoadSuc) {
    _onLoadSuc = std::move(onLoadSuc);
    _preloadBar = engine::MakeHandle(Window_PreloadBar::GetOrCreate());
    if (engine::AppFacts::Reachability() != engine::InternetReachability::NotReachable) {
        InitAssetSystem();
        return;
    }
    _preloadBar->Fresh(0, kNoConnection);
    _preloadBar->ShowMessage_OnlyOk(kNoConnection, [self = engine::MakeHandle(this)] {
        if (self) self->Retry();
    });
}

void HotAssetLoader::Retry() { CallLater("InitAssetSystem", 0.2); }

void HotAssetLoader::ShowFailure(const char* barPrefix, const char* box, const std::string& error) {
    if (!_preloadBar) _preloadBar = engine::MakeHandle(Window_PreloadBar::GetOrCreate());
    _preloadBar->Fresh(0, barPrefix + error);
    _preloadBar->ShowMessage_OnlyOk(box, [self = engine::MakeHandle(this)] {
        if (self) self->Retry();
    });
}

void HotAssetLoader::InitAssetSystem() {
    if (update_) StopRoutine(update_);
    _catalogPath = (std::filesystem::path(engine::AppFacts::PersistentDataPath()) /
                    engine::AssetSystem::CatalogCacheFolderName())
                       .string();

    const auto local = TableVersion(ProfileLoader::appSettingKey2Value(), "BundleVersion");
    const auto remote = TableVersion(ProfileLoader::appInfoKey2Value(), "BundleVersion");
    if (!local || !remote) {
        const std::string error = !local ? "AppSetting \"BundleVersion\"" : "AppInfo \"BundleVersion\"";
        TDebug::LogError(kVersionFailedBar + error);
        ShowFailure(kVersionFailedBar, kInitFailed, error);
        return;
    }
    _localAssetVer = *local;
    _remoteAssetVer = *remote;
    if (!(_remoteAssetVer > _localAssetVer)) {
        RunCallback();
        return;
    }

    // Emptied, the folder kept, of what no live process holds: another start on the same
    // folder may be writing its catalog into it now (AtomicFile holds its temporary file).
    std::error_code ec;
    if (std::filesystem::exists(_catalogPath, ec)) {
        engine::SweepUnheld(_catalogPath, "", ec);
        if (ec) {
            TDebug::Log(std::filesystem::filesystem_error("cannot delete", _catalogPath, ec).what());
        } else {
            TDebug::Log("delete catalog cache done!");
        }
    }

    auto init = engine::AssetSystem::Current().InitializeAsync();
    std::weak_ptr<engine::AssetOperation> weak = init;
    init->OnCompleted([self = engine::MakeHandle(this), weak] {
        if (auto handle = weak.lock(); self && handle) self->AssetSystemInitCompleted(handle);
    });
}

void HotAssetLoader::AssetSystemInitCompleted(const engine::AssetSystem::Handle& handle) {
    const bool ok = handle->Succeeded();
    const std::string error = handle->Error();
    engine::AssetSystem::Current().Release(handle);
    if (!ok) {
        TDebug::Log("资源系统初始化失败: " + error);
        ShowFailure(kInitFailedBar, kInitFailed, error);
        return;
    }
    TDebug::Log("资源系统初始化成功");
    CheckForUpdates();
}

void HotAssetLoader::CheckForUpdates() {
    auto check = engine::AssetSystem::Current().CheckForCatalogUpdates(false);
    std::weak_ptr<engine::AssetOperationOf<std::vector<std::string>>> weak = check;
    check->OnCompleted([self = engine::MakeHandle(this), weak] {
        auto handle = weak.lock();
        if (!self || !handle) return;
        self->update_ = self->StartRoutine(self->CheckForCatalogUpdateCompleted(handle));
    });
}

engine::Routine HotAssetLoader::CheckForCatalogUpdateCompleted(engine::AssetSystem::NamesHandle handle) {
    engine::AssetSystem& assets = engine::AssetSystem::Current();
    if (!handle->Succeeded()) {
        engine::EngineLog::Info("更新Catalog失败");
        const std::string error = handle->Error();
        assets.Release(handle);
        ShowFailure(kCatalogFailedBar, kCatalogFailed, error);
        co_return;
    }
    int cnt = 0;
    const std::vector<std::string> changed = handle->Result();
    assets.Release(handle);
    if (changed.empty()) {
        // The version is not stored here: the next start clears the cache and checks again.
        TDebug::Log("无资源更新");
        RunCallback();
        co_return;
    }

    auto update = assets.UpdateCatalogs(changed, true);
    co_await update;
    if (!update->Succeeded()) {
        engine::EngineLog::Info("更新Catalog失败");
        ShowFailure(kCatalogFailedBar, kCatalogFailed, update->Error());
        co_return;
    }

    auto lookup = assets.LoadResourceLocations(kPreloadLabel);
    co_await lookup;
    if (!lookup->Succeeded()) {
        const std::string error = lookup->Error();
        assets.Release(lookup);
        ShowFailure(kCatalogFailedBar, kCatalogFailed, error);
        co_return;
    }
    const std::vector<engine::ResourceLocation> list = lookup->Result();
    assets.Release(lookup);
    TDebug::Log("开始下载资源 :" + std::to_string(list.size()));

    for (const auto& location : list) {
        auto download = assets.DownloadDependencies(location, false);
        co_await download;
        const bool ok = download->Succeeded();
        const std::string error = download->Error();
        assets.Release(download);
        if (!ok) {
            // Nothing is stored: the retry downloads what is still missing.
            ShowFailure(kDownloadFailedBar, kDownloadFailed, error);
            co_return;
        }
        ++cnt;
        if (_preloadBar) _preloadBar->Fresh(static_cast<float>(cnt) / static_cast<float>(list.size()), kDownloading);
    }

    engine::SettingsStore::SetFloat("BundleVersion", _remoteAssetVer);
    engine::SettingsStore::Save();
    RunCallback();
}
