#pragma once
// The launcher's fixed names, and the rules that form remote URLs and the local paths of
// the downloaded gameplay module and metadata file. Used only through its statics.
// Version numbers go into paths as PathRules::VersionText writes them.

#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/LaunchTypes.h"
#include "platform/core/Value.h"

struct MainDef {
    static constexpr const char* HotDllPackedName = "l";
    static constexpr const char* HotDllName = "Hotfix";
    static constexpr const char* HotEntryTypeName = "Game.GameLauncher";
    static constexpr const char* HotEntryFuncName = "Launch";
    static const std::string PATH_LOCAL_APPSETTING;  // "Data/" + the platform's member name
    static constexpr const char* APPSETTING_NAME = "AppSetting";
    static constexpr const char* APPINFO_FULL_NAME = "AppInfo.html";
    static const std::string AOTMETA_NAME_LOCAL;  // MD5Utils::MDEncode("AotMeta")
    static constexpr const char* AOTMETA_NAME_REMOTE = "metadata";
    static constexpr const char* NATIVE_LOADING_WIN_NAME = "Window_NativeLoading";

    // Overwritten by every launcher that is created.
    static AppInfoType appInfoType;
    static bool offline;

    // ---- Remote addresses. appSettings and channelSettings are the profile loader's
    // tables (ProfileLoader::appSettingKey2Value and ProfileLoader::appChannelGroupName2Id).
    // A missing "AppHost" or "ChannelGroup" throws std::out_of_range. A version that is not
    // a safe URL path segment (PathRules::IsUrlSafeVersion) throws std::invalid_argument, so
    // a server's text can never reshape the path.

    // "http://{AppHost}/{platform}/{version}/{channel}"; the channel is always "Self".
    static std::string DirRemoteRoot(std::string_view version, const engine::ValueMap& appSettings,
                                     const engine::ValueMap& channelSettings);
    // DirRemoteRoot + "/Dll".
    static std::string DirRemoteDll(std::string_view version, const engine::ValueMap& appSettings,
                                    const engine::ValueMap& channelSettings);
    // DirRemoteDll + "/l.bytes".
    static std::string PathRemoteHotDll(std::string_view version, const engine::ValueMap& appSettings,
                                        const engine::ValueMap& channelSettings);
    // DirRemoteDll + "/metadata".
    static std::string PathRemoteHotMeta(std::string_view version, const engine::ValueMap& appSettings,
                                         const engine::ValueMap& channelSettings);

    // ---- Local paths below {persistent}/{platform}.
    // Game/4ca7f791f85e1cc7/{version text}/l
    static std::string PathLocalHotDll(float logicVersion);
    // Game/3sc7f791f82e1cc7/{metaVersion}
    static std::string DirAotMetaLocal(std::string_view metaVersion);
    // DirAotMetaLocal + "/" + AOTMETA_NAME_LOCAL
    static std::string PathAotMetaLocal(std::string_view metaVersion);

    // ---- Time query of every request to the content server.
    // The current UTC time (Clock) in whole seconds since 0001-01-01 00:00:00.
    static std::int64_t SecondsSinceYearOne();
    // url + "?" + SecondsSinceYearOne(), logged as "url: " + result through TDebug::Log.
    // LoaderBase::GetUrlSuffixTime is this.
    static std::string UrlSuffixTime(std::string_view url);
};
