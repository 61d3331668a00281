#include "launcher/HotDllLoader.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "foundation/StringFormat.h"
#include "foundation/TDebug.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/MainDef.h"
#include "launcher/PathRules.h"
#include "launcher/ProfileLoader.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/io/AppFacts.h"
#include "platform/io/LiveHold.h"
#include "platform/io/SettingsStore.h"
#include "platform/net/HttpClient.h"

Estring HotDllLoader::AppChannelSettingStr = "{\"ChannelGroup\":3}";
std::function<void()> HotDllLoader::_onLoadSuc;

namespace {

constexpr const char* kNoConnection = "网络未连接,请检查网络后重试";
constexpr const char* kRequestFailed = "获取游戏信息失败，请检查网络并重进游戏:{0}";
// Our wording, for a module that is missing, damaged or not a module.
constexpr const char* kModuleFailed = "加载游戏失败，请检查网络并重进游戏:{0}";

// The archive may unpack to four times the largest download, no more: a small archive that
// claims gigabytes is refused before anything is written.
ZipUnpackLimits UnpackLimits() {
    const std::uint64_t download = engine::HttpClient::Current().Settings().maxBodyBytes;
    ZipUnpackLimits limits;
    limits.maxTotalBytes = download > UINT64_MAX / 4 ? UINT64_MAX : download * 4;
    return limits;
}

}  // namespace

void HotDllLoader::OnCreate() {
    RegisterInvokable("StartCorDownload", [this] { StartCorDownload(); });
}

void HotDllLoader::OnEnable() { StopRoutine(); }

void HotDllLoader::Load(std::function<void()> onLoadSuc) {
    _onLoadSuc = std::move(onLoadSuc);
    StartCorDownload();
}

void HotDllLoader::StartCorDownload() {
    StopRoutine();
    _routine = StartRoutine(CorDownload());
}

void HotDllLoader::StopRoutine() {
    if (_routine) engine::Behaviour::StopRoutine(_routine);
    _routine = {};
}

void HotDllLoader::Retry() { CallLater("StartCorDownload", 0.2); }

void HotDllLoader::ShowRetry(const std::string& message) {
    Window_PreloadBar* bar = Window_PreloadBar::GetOrCreate();
    bar->Fresh(0, message);
    bar->ShowMessage_OnlyOk(message, [self = engine::MakeHandle(this)] {
        if (self) self->Retry();
    });
}

void HotDllLoader::ShowRequestFailure(const std::string& error) {
    const std::string message = FormatText(kRequestFailed, error);
    ShowRetry(message);
    TDebug::LogError(message);
}

void HotDllLoader::ShowModuleFailure(const std::string& versionFolder, const std::string& error) {
    // Another start on the same folder that is loading it keeps it; the retry looks again.
    FileBaseUtils::DeleteDirectoryUnlessHeld(versionFolder);
    const std::string message = FormatText(kModuleFailed, error);
    ShowRetry(message);
    TDebug::LogError(message);
}

engine::Routine HotDllLoader::CorDownload() {
    Window_PreloadBar* progressBar = Window_PreloadBar::GetOrCreate();
    if (engine::AppFacts::Reachability() == engine::InternetReachability::NotReachable) {
        progressBar->Fresh(0, kNoConnection);
        progressBar->ShowMessage_OnlyOk(kNoConnection, [self = engine::MakeHandle(this)] {
            if (self) self->Retry();
        });
        co_return;
    }

    const engine::ValueMap& appInfo = ProfileLoader::appInfoKey2Value();
    const std::optional<float> local = TableVersion(ProfileLoader::appSettingKey2Value(), "LogicVersion");
    const std::optional<float> remote = TableVersion(appInfo, "LogicVersion");
    const engine::Value* serverVersion = appInfo.Find("Version");
    if (!local || !remote || !serverVersion) {
        ShowRequestFailure(!local    ? "AppSetting \"LogicVersion\""
                           : !remote ? "AppInfo \"LogicVersion\""
                                     : "AppInfo \"Version\"");
        co_return;
    }
    const float localLogicVer = *local;
    const float remoteLogicVer = *remote;
    const std::string newestHotDllLocalPath = MainDef::PathLocalHotDll(remoteLogicVer);
    const std::string versionFolder = FileBaseUtils::PersistentReadPath(
        FileBaseUtils::GameLogicPath, PathRules::VersionText(remoteLogicVer));

    // Held from here until the module's bytes are read, so that another start on the same
    // folder, emptying the module root for its own download, leaves it.
    engine::LiveHold held = engine::LiveHold::Existing(versionFolder);
    std::error_code ec;
    if (localLogicVer < remoteLogicVer || !held ||
        !std::filesystem::is_regular_file(newestHotDllLocalPath, ec)) {
        // Emptied before every download, so the root holds only what the last unpack wrote
        // (and no staging folder of an unpack that a killed start left behind); what a live
        // start holds (its staging folder, the version folder it is loading) stays.
        held.Release();
        FileBaseUtils::ClearDirectoryUnlessHeld(
            FileBaseUtils::PersistentReadPath(FileBaseUtils::GameLogicPath, ""));

        std::string url;
        try {
            url = GetUrlSuffixTime(MainDef::PathRemoteHotDll(serverVersion->ToString(),
                                                             ProfileLoader::appSettingKey2Value(),
                                                             ProfileLoader::appChannelGroupName2Id()));
        } catch (const std::exception& e) {
            ShowRequestFailure(e.what());
            co_return;
        }
        auto req = engine::HttpClient::Current().Get(url);
        co_await req;
        if (req->IsHttpError() || req->IsNetworkError()) {
            ShowRequestFailure(req->Error());
            co_return;
        }
        // Checked before unpacking: nothing unverified is written.
        if (const std::string mismatch = DigestMismatch(req->Bytes(), "LogicHash"); !mismatch.empty()) {
            ShowRequestFailure(mismatch);
            co_return;
        }
        std::string unpackError;
        try {
            held = FileBaseUtils::UnGzipDirectoryFile(req->Bytes(), versionFolder, UnpackLimits());
        } catch (const std::exception& e) {
            unpackError = e.what();
        }
        req.reset();  // the archive's memory goes before the module is read
        if (!unpackError.empty()) {
            ShowRequestFailure(unpackError);
            co_return;
        }
        // Not saved explicitly, and never read by the shell.
        engine::SettingsStore::SetFloat("LogicVersion", remoteLogicVer);
    }

    // Always the server's version: when the package's is above it, the server's module was
    // fetched above if it was missing (the package's version folder may hold nothing). No
    // module file is larger than a download: a larger one is refused before it is read.
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string readError;
    try {
        bytes = FileBaseUtils::SyncReadStreamFile(newestHotDllLocalPath,
                                                  engine::HttpClient::Current().Settings().maxBodyBytes);
        if (!bytes) readError = "\"" + newestHotDllLocalPath + "\" is missing";
    } catch (const std::exception& e) {
        readError = e.what();
    }
    held.Release();  // the bytes are in memory: what is checked and loaded is this copy
    if (!readError.empty()) {
        ShowModuleFailure(versionFolder, readError);
        co_return;
    }
    // Checked before every load: a file damaged or replaced on disk after a good start
    // never runs.
    if (const std::string mismatch = DigestMismatch(*bytes, "ModuleHash"); !mismatch.empty()) {
        ShowModuleFailure(versionFolder, mismatch);
        co_return;
    }

    if (auto done = _onLoadSuc) done();
    StopRoutine();
    try {
        LoadHotDllByHybrid(*bytes);
    } catch (const std::exception& e) {
        // Not a module, or no entry: nothing was invoked, so a retry is safe.
        ShowModuleFailure(versionFolder, e.what());
    }
}
