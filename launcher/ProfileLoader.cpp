/*
 * Runs the start-up load as a coroutine: it reads the packaged settings, fetches the server's app
 * information, checks it and then calls the stored callback. CorDownload drives the steps and
 * hands each request for app information to CorLoadAppInfo, which reports back through a shared
 * flag. The settings must be filled first, because the remote address and the public key come from
 * them. Failures shown in the window offer OK, which restarts the whole sequence through Retry.
 * The tables are static and unlocked, so they outlive a loader and belong to one thread.
 */
#include "launcher/ProfileLoader.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "foundation/BinaryReader.h"
#include "foundation/JsonData.h"
#include "foundation/JsonMapper.h"
#include "foundation/JsonReader.h"
#include "foundation/NetUtils.h"
#include "foundation/TDebug.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/MainDef.h"
#include "launcher/PathRules.h"
#include "launcher/PlatformUtils.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/core/Crypto.h"
#include "platform/core/TextCodec.h"
#include "platform/io/AppFacts.h"
#include "platform/io/EngineLog.h"
#include "platform/io/SettingsStore.h"
#include "platform/net/HttpClient.h"

engine::ValueMap ProfileLoader::channelSettings_;
engine::ValueMap ProfileLoader::appSettings_;
std::string ProfileLoader::appSettingText_;
engine::ValueMap ProfileLoader::appInfo_;
std::string ProfileLoader::appInfoText_;
std::uint64_t ProfileLoader::appInfoMaxBytes_ = ProfileLoader::kDefaultAppInfoMaxBytes;

namespace {

constexpr const char* kChannelFile = "AppChannelSetting.cfg";
constexpr const char* kNoConnection = "网络未连接,请检查网络后重试";
constexpr const char* kAppInfoFailed =
    "获取游戏信息失败,请检查网络或稍后重试（若检测网络正常后仍多次失败，请联系官方或等一段时间再重试）";
constexpr const char* kNewVersion = "检测到有最新版本，请前往商店更新";
// Our wording, for what the packaged files leave unreadable.
constexpr const char* kSettingsFailedBar = "读取游戏配置失败:";
constexpr const char* kSettingsFailed = "读取游戏配置失败,请稍后重试（若多次失败，请重新安装游戏或联系官方）";

// The signed keys, in the order of the signed text.
constexpr const char* kSignedKeys[] = {"Version",   "BundleVersion", "MetaVersion", "LogicVersion",
                                       "LogicHash", "ModuleHash",    "MetaHash"};

// Copies a JSON tree into engine values by calling itself for members and elements, so its depth
// is the nesting depth of the text. A type without a case of its own becomes an empty Value.
engine::Value ToValue(const JsonData& data) {
    switch (data.GetJsonType()) {
        case JsonType::Object: {
            engine::ValueMap map;
            for (const auto& [name, value] : data.Members()) map.Set(name, ToValue(value));
            return engine::Value(std::move(map));
        }
        case JsonType::Array: {
            engine::ValueList list;
            for (const auto& element : data.Elements()) list.push_back(ToValue(element));
            return engine::Value(std::move(list));
        }
        case JsonType::String:
            return engine::Value(data.GetString());
        case JsonType::Int:
            return engine::Value(data.GetInt());
        case JsonType::Long:
            return engine::Value(data.GetLong());
        case JsonType::Double:
            return engine::Value(data.GetDouble());
        case JsonType::Boolean:
            return engine::Value(data.GetBoolean());
        default:
            return engine::Value();
    }
}

// The text form of a table value; std::out_of_range names a missing key.
std::string TextOf(const engine::ValueMap& table, const char* key, const char* tableName) {
    const engine::Value* value = table.Find(key);
    if (!value) throw std::out_of_range(std::string(tableName) + " has no \"" + key + "\"");
    // ToString also takes values that are not texts, so a packaged "Version" may be written as a
    // number. CheckAppInfo is stricter and uses AsText, because a signature covers exact
    // characters.
    return value->ToString();
}

std::string Describe(const std::exception_ptr& error) {
    // An exception_ptr cannot be inspected directly; rethrowing it is the way to reach its
    // message.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

std::string ProfileLoader::StorePageUrl() {
#ifdef SHELL_STORE_PAGE_URL
    return SHELL_STORE_PAGE_URL;
#else
    return "market://details?id=" + PlatformUtils::GetIdentifier();
#endif
}

void ProfileLoader::ResetForTest() {
    channelSettings_.Clear();
    appSettings_.Clear();
    appSettingText_.clear();
    appInfo_.Clear();
    appInfoText_.clear();
    appInfoMaxBytes_ = kDefaultAppInfoMaxBytes;
}

void ProfileLoader::OnCreate() {
    // Retry calls this entry by name, so the two strings must stay the same.
    RegisterInvokable("StartCorDownload", [this] { StartCorDownload(); });
}

void ProfileLoader::OnEnable() {
    // A callback given to Load before this runs is lost, so Load belongs after enabling.
    _onLoadSuc = nullptr;
    StopRoutine();
}

void ProfileLoader::Load(std::function<void()> onLoadSuc) {
    // Stored before the routine starts, so it is in place whenever the load finishes. A second
    // Load replaces the callback of the first.
    _onLoadSuc = std::move(onLoadSuc);
    StartCorDownload();
}

void ProfileLoader::StartCorDownload() {
    // Stopping first keeps one CorDownload per loader; two at once would both write the tables and
    // could both report success.
    StopRoutine();
    _routine = StartRoutine(CorDownload());
}

void ProfileLoader::StopRoutine() {
    // The qualified name is needed because this class's own StopRoutine hides the inherited one.
    // Emptying the handle afterwards makes a repeated call do nothing.
    if (_routine) engine::Behaviour::StopRoutine(_routine);
    _routine = {};
}

void ProfileLoader::Retry() { CallLater("StartCorDownload", 0.2); }

std::function<void()> ProfileLoader::RetryCallback() {
    // The message box may outlive the loader, so the callback holds a handle instead of a bare
    // pointer and does nothing once the loader is gone.
    return [self = engine::MakeHandle(this)] {
        if (self) self->Retry();
    };
}

void ProfileLoader::ShowAppInfoFailure(Window_PreloadBar& bar, const std::string& error,
                                       const char* barPrefix) {
    bar.Fresh(0, barPrefix + error);
    bar.ShowMessage_OnlyOk(kAppInfoFailed, RetryCallback());
}

bool ProfileLoader::ShowIfRequestFailed(const engine::WebRequest& request, Window_PreloadBar& bar,
                                        const char* barPrefix) {
    // False means the request ended without an HTTP or network error and the caller may read the
    // body. On true the box is already up, so the caller just ends.
    if (!request.IsHttpError() && !request.IsNetworkError()) return false;
    engine::EngineLog::Info("网络错误" + request.Error());
    ShowAppInfoFailure(bar, request.Error(), barPrefix);
    return true;
}

void ProfileLoader::ShowSettingsFailure(Window_PreloadBar& bar, const std::string& error) {
    TDebug::LogError(std::string(kSettingsFailedBar) + error);
    bar.Fresh(0, kSettingsFailedBar + error);
    bar.ShowMessage_OnlyOk(kSettingsFailed, RetryCallback());
}

engine::ValueMap ProfileLoader::ParseTable(const std::string& text) {
    // Settings files saved by common editors may start with a UTF-8 byte-order mark, which
    // a text decoder drops before the JSON reader sees the text.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    JsonReader reader(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
    JsonData data = JsonData::Read(reader);
    // A bare number or an array is valid JSON but has no keys to look up, so it is refused here,
    // before AsMap.
    if (!data.IsObject()) throw std::invalid_argument("the text is not a JSON object");
    return std::move(ToValue(data).AsMap());
}

// Returns the first reason found. It reads the public key from appSettings_, so the packaged
// settings must be loaded before any answer is checked.
std::string ProfileLoader::CheckAppInfo(const engine::ValueMap& info) {
    // Every signed value must be a string: its exact text is what was signed.
    std::string signedText;
    // Joins the values with "|" in the fixed key order: "1.2", "3", "1", "5", "a", "b", "c" become
    // "1.2|3|1|5|a|b|c". Changing the order or the separator would make every signature fail. An
    // empty Version would lose its separator, but it is refused below.
    for (const char* key : kSignedKeys) {
        const engine::Value* value = info.Find(key);
        if (!value || !value->Is(engine::ValueKind::Text))
            return std::string("\"") + key + "\" is missing or not a text";
        if (!signedText.empty()) signedText += '|';
        signedText += value->AsText();
    }
    // Optional, but signed when present: "|1.3" is appended at the end, so adding, changing or
    // removing the redirect alters the signed text.
    const engine::Value* verJump = info.Find("VerJump");
    if (verJump) {
        if (!verJump->Is(engine::ValueKind::Text)) return "\"VerJump\" is not a text";
        signedText += '|' + verJump->AsText();
    }

    // Versions go into URL paths (Version, VerJump) or are compared as numbers.
    if (!PathRules::IsUrlSafeVersion(info.Find("Version")->AsText()))
        return "\"Version\" is not a valid version";
    if (verJump && !PathRules::IsUrlSafeVersion(verJump->AsText()))
        return "\"VerJump\" is not a valid version";
    for (const char* key : {"BundleVersion", "MetaVersion", "LogicVersion"})
        if (!PathRules::ParseVersion(info.Find(key)->AsText()))
            return std::string("\"") + key + "\" is not a number";

    const engine::Value* sign = info.Find("Sign");
    if (!sign || !sign->Is(engine::ValueKind::Text)) return "\"Sign\" is missing";
    std::string publicKey, signature;
    try {
        // The key comes from the package and not from the answer, so an answer cannot supply its
        // own. A missing key and bad Base64 both end in the handler below.
        publicKey = crypto::Base64Decode(TextOf(appSettings_, "ModulePublicKey", "AppSetting"));
        signature = crypto::Base64Decode(sign->AsText());
    } catch (const std::exception& e) {
        return std::string("the signature or the public key cannot be read: ") + e.what();
    }
    if (!crypto::Ed25519Verify(publicKey, signedText, signature)) return "the signature does not match";
    return {};
}

// An early co_return leaves _onLoadSuc stored, so a retry can still report to the same caller.
engine::Routine ProfileLoader::CorDownload() {
    Window_PreloadBar* bar = Window_PreloadBar::GetOrCreate();
    // The raw pointer serves until the first wait. The window can be destroyed during a wait, so
    // the handle is tested after it.
    engine::Handle<Window_PreloadBar> progressBar(bar);

    if (engine::AppFacts::Reachability() == engine::InternetReachability::NotReachable) {
        bar->Fresh(0, kNoConnection);
        bar->ShowMessage_OnlyOk(kNoConnection, RetryCallback());
        co_return;
    }

    // Channel text.
    std::string channelText;
    // In this environment the packaged file is fetched by a request, which has to be awaited;
    // elsewhere it is read directly in the try block below.
    if (PlatformUtils::EnviormentTy() == EnviormentType::WeiXin) {
        auto req =
            engine::HttpClient::Current().Get(FileBaseUtils::StreamingAssetsPathReadPath("/", kChannelFile));
        co_await req;
        // The handle is tested first because the second operand dereferences it.
        if (!progressBar || ShowIfRequestFailed(*req, *progressBar, "获取游戏信息失败2:")) co_return;
        channelText = io::TextFromUtf8Bytes(req->Bytes());
    }

    // The packaged settings: anything missing or malformed is shown, and OK reads again.
    std::string targetVersionOrg;
    std::exception_ptr settingsError;
    try {
        if (PlatformUtils::EnviormentTy() != EnviormentType::WeiXin) {
            auto text = FileBaseUtils::StreamingAssetsPathReadString_UTF8("/", kChannelFile);
            if (!text) throw std::runtime_error(std::string(kChannelFile) + " is missing");
            channelText = std::move(*text);
        }
        // The tables are replaced one by one: if a later step throws, the channel settings are
        // already new while the app settings may still be those of an earlier run.
        channelSettings_ = ParseTable(channelText);
        TDebug::Log("AppChannelSetting 加载成功: " + channelText);

        engine::Value settingText =
            FileBaseUtils::LoadResourceFile(MainDef::PATH_LOCAL_APPSETTING, MainDef::APPSETTING_NAME);
        if (!settingText.Is(engine::ValueKind::Text))
            throw std::runtime_error(MainDef::PATH_LOCAL_APPSETTING + "/" + MainDef::APPSETTING_NAME +
                                     " is missing or not a text");
        // The raw text is kept as packaged, so it does not show the "BundleVersion" that is set in
        // the table below.
        appSettingText_ = std::move(settingText.AsText());
        appSettings_ = ParseTable(appSettingText_);

        targetVersionOrg = TextOf(appSettings_, "Version", "AppSetting");
        // Replaces any packaged "BundleVersion" with the stored one. This must follow ParseTable,
        // which rebuilds the whole table.
        appSettings_.Set("BundleVersion",
                         engine::Value(engine::SettingsStore::GetFloat("BundleVersion", 0.0f)));
        // Checked here so that a broken package is reported as such, not as a server fault.
        crypto::Base64Decode(TextOf(appSettings_, "ModulePublicKey", "AppSetting"));
        // The result is dropped. The call is made so that an exception over the settings is caught
        // here; CorLoadAppInfo makes the same call outside any try block.
        MainDef::DirRemoteRoot(targetVersionOrg, appSettings_, channelSettings_);
    } catch (...) {
        settingsError = std::current_exception();
    }
    if (settingsError) {
        ShowSettingsFailure(*bar, Describe(settingsError));
        co_return;
    }

    // The packaged version's app information, in a routine of its own.
    auto succeeded = std::make_shared<bool>(false);
    engine::RoutineHandle first = StartRoutine(CorLoadAppInfo(targetVersionOrg, progressBar, succeeded));
    co_await first;
    if (!*succeeded) co_return;

    // Compared as text, so "1.0" and "1" count as different versions. If the package has "1.2" and
    // the answer says "1.3", the load ends here: cancel quits, OK opens the store page and quits,
    // and the callback does not run.
    if (TextOf(appInfo_, "Version", "AppInfo") != targetVersionOrg) {
        if (!progressBar) co_return;
        progressBar->ShowMessage_Both(
            kNewVersion, [] { engine::AppFacts::Quit(); },
            [] {
                engine::AppFacts::OpenURL(StorePageUrl());
                engine::AppFacts::Quit();
            });
        co_return;
    }

    // A redirect to the packaged version needs no second request. With package "1.2" and VerJump
    // "1.3", the information for "1.3" replaces the first answer; its own Version and VerJump are
    // not followed further, so redirects cannot loop.
    if (const engine::Value* verJump = appInfo_.Find("VerJump");
        verJump && verJump->ToString() != targetVersionOrg) {
        auto redirected = std::make_shared<bool>(false);
        // Nested: a load stopped meanwhile stops this request too, so a late answer of the
        // redirect never replaces the tables.
        co_await CorLoadAppInfo(verJump->ToString(), progressBar, redirected);
        // The tables still hold the first answer here, but the load does not count as finished.
        if (!*redirected) co_return;
    }

    // Cleared before the callback: if the callback starts a new load, a stop after it would end
    // that one.
    StopRoutine();
    // Runs a copy, because a callback that calls Load replaces _onLoadSuc while it is still
    // executing.
    if (auto done = _onLoadSuc) done();
}

// The parameters are values, not references, because the coroutine goes on after the caller's
// temporaries are gone.
engine::Routine ProfileLoader::CorLoadAppInfo(std::string version,
                                              engine::Handle<Window_PreloadBar> progressBar,
                                              std::shared_ptr<bool> succeeded) {
    *succeeded = false;
    const std::string url = MainDef::UrlSuffixTime(
        MainDef::DirRemoteRoot(version, appSettings_, channelSettings_) + "/" + MainDef::APPINFO_FULL_NAME);
    // The size cap goes in with the request, so an oversized body is turned down before any
    // parsing.
    auto webRequest = engine::HttpClient::Current().Get(url, appInfoMaxBytes_);
    co_await webRequest;
    if (!progressBar || ShowIfRequestFailed(*webRequest, *progressBar, "获取游戏信息失败1:")) co_return;

    std::string text;
    if (MainDef::appInfoType == AppInfoType::Encoding) {
        // The body is moved out because decryption changes the bytes in place; decoding to text
        // has to come after it.
        std::vector<std::uint8_t> bytes = webRequest->TakeBytes();
        NetUtils::DecryptBytesAlt(bytes);
        text = io::TextFromUtf8Bytes(bytes);
    } else {
        text = webRequest->Text();
    }

    // An answer that is not what the server signed is refused like a failed request, and
    // the tables keep what they held.
    engine::ValueMap info;
    std::string refusal;
    try {
        // The app information goes through the foundation's mapper, like the gameplay
        // module's own data; the packaged settings files through the plain reader above.
        info = JsonMapper::ToObject<engine::ValueMap>(text);
        // Runs when parsing succeeded; after a parse error, refusal holds the exception's words
        // instead. Either way an empty refusal means accepted.
        refusal = CheckAppInfo(info);
    } catch (const std::exception& e) {
        // The reader's and the mapper's words quote the server's text (a character, a key).
        refusal = text::WithoutControlCharacters(std::string("the app information is not a JSON object: ") +
                                                 e.what());
    }
    if (!refusal.empty()) {
        engine::EngineLog::Error("AppInfo 无效: " + refusal);
        ShowAppInfoFailure(*progressBar, refusal, "获取游戏信息失败1:");
        co_return;
    }

    // Text and table change together, with no wait between them, so other routines never see the
    // text of one answer beside the table of another. The flag is set last.
    appInfoText_ = std::move(text);
    appInfo_ = std::move(info);
    TDebug::Log("AppInfo 加载成功: " + appInfoText_);
    *succeeded = true;
}
