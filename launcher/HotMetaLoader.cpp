#include "launcher/HotMetaLoader.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "foundation/TDebug.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/MainDef.h"
#include "launcher/PathRules.h"
#include "launcher/ProfileLoader.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"
#include "platform/io/SettingsStore.h"
#include "platform/net/HttpClient.h"

std::function<void()> HotMetaLoader::_onLoadOver;

namespace {

constexpr const char* kNoConnection = "网络未连接,请检查网络后重试";
// Our wording, for what the download cannot leave on the device.
constexpr const char* kSaveFailed = "保存游戏数据失败,请检查存储空间后重新进入游戏";
constexpr const char* kInfoFailed = "读取游戏信息失败,请检查网络后重新进入游戏";

void RunCallback() {
    if (auto done = HotMetaLoader::_onLoadOver) done();
}

}  // namespace

void HotMetaLoader::Load(std::function<void()> onLoadSuc) {
    _onLoadOver = std::move(onLoadSuc);
    StopCorDownload();
    _corDownload = StartRoutine(CorDownload());
}

void HotMetaLoader::OnDisable() { StopCorDownload(); }

void HotMetaLoader::StopCorDownload() {
    if (_corDownload) StopRoutine(_corDownload);
    _corDownload = {};
}

void HotMetaLoader::ShowFailure(Window_PreloadBar& bar, const std::string& message,
                                const std::string& error) {
    TDebug::LogError("update aot error: " + error);
    bar.Fresh(0, message);
    bar.ShowMessage_OnlyOk(message, [] { engine::AppFacts::Quit(); });
}

engine::Routine HotMetaLoader::CorDownload() {
    Window_PreloadBar* processBar = Window_PreloadBar::GetOrCreate();
    engine::Handle<Window_PreloadBar> bar(processBar);

    if (engine::AppFacts::Reachability() == engine::InternetReachability::NotReachable) {
        processBar->Fresh(0, kNoConnection);
        processBar->ShowMessage_OnlyOk(kNoConnection, [] { engine::AppFacts::Quit(); });
        co_return;
    }

    const engine::ValueMap& appInfo = ProfileLoader::appInfoKey2Value();
    const std::optional<float> newest = TableVersion(appInfo, "MetaVersion");
    const engine::Value* serverVersion = appInfo.Find("Version");
    if (!newest || !serverVersion) {
        ShowFailure(*processBar, kInfoFailed, !newest ? "AppInfo \"MetaVersion\"" : "AppInfo \"Version\"");
        co_return;
    }
    const float metaVersionNewest = *newest;
    float metaVersionValid = engine::SettingsStore::GetFloat("MetaVersion", 0.0f);
    // The stored version's file lost (deleted, storage cleaned) is fetched again, the
    // server's version, as the module loader does for its module.
    std::error_code ec;
    const bool storedFileMissing = !std::filesystem::is_regular_file(FileBaseUtils::AotMetadataPath(), ec);
    if (!(metaVersionValid < metaVersionNewest) && !storedFileMissing) {
        StopCorDownload();
        RunCallback();
        co_return;
    }
    metaVersionValid = metaVersionNewest;
    const std::string versionText = PathRules::VersionText(metaVersionValid);

    // A newest file already present means the stored version fell behind it (a start that
    // ended before the settings were saved): start the whole root over.
    if (std::filesystem::exists(
            FileBaseUtils::PersistentReadPath(FileBaseUtils::AotMetaPath,
                                              versionText + "/" + MainDef::AOTMETA_NAME_LOCAL),
            ec))
        FileBaseUtils::DeleteDirectory(FileBaseUtils::PersistentReadPath(FileBaseUtils::AotMetaPath, ""));

    std::string url;
    try {
        url = GetUrlSuffixTime(MainDef::PathRemoteHotMeta(serverVersion->ToString(),
                                                          ProfileLoader::appSettingKey2Value(),
                                                          ProfileLoader::appChannelGroupName2Id()));
    } catch (const std::exception& e) {
        ShowFailure(*processBar, kInfoFailed, e.what());
        co_return;
    }
    auto req = engine::HttpClient::Current().Get(url);
    co_await req;
    // The window is found again should it have been replaced meanwhile.
    const auto window = [&bar]() -> Window_PreloadBar& {
        return bar ? *bar : *Window_PreloadBar::GetOrCreate();
    };

    if (!req->Error().empty()) {
        ShowFailure(window(), kNoConnection, req->Error());
        co_return;
    }
    // Checked before anything is written: an unverified file never reaches the device.
    if (const std::string mismatch = DigestMismatch(req->Bytes(), "MetaHash"); !mismatch.empty()) {
        ShowFailure(window(), kNoConnection, mismatch);
        co_return;
    }

    std::string saveError;
    try {
        std::filesystem::create_directories(MainDef::DirAotMetaLocal(versionText));
        const std::string path = MainDef::PathAotMetaLocal(versionText);
        engine::EngineLog::Info("meta save path: " + path);
        if (!FileBaseUtils::SaveBytes(path, req->Bytes())) saveError = "cannot write " + path;
    } catch (const std::exception& e) {
        saveError = e.what();
    }
    req.reset();
    if (!saveError.empty()) {
        ShowFailure(window(), kSaveFailed, saveError);
        co_return;
    }

    // Not saved explicitly: the store writes it out whenever the engine next saves it.
    engine::SettingsStore::SetFloat("MetaVersion", metaVersionNewest);
    StopCorDownload();
    RunCallback();
}
