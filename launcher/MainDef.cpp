#include "launcher/MainDef.h"

#include <stdexcept>

#include "foundation/StringFormat.h"
#include "foundation/TDebug.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/PathRules.h"
#include "launcher/PlatformUtils.h"
#include "platform/core/Clock.h"

AppInfoType MainDef::appInfoType = AppInfoType::NotEncoding;
bool MainDef::offline = false;

const std::string MainDef::PATH_LOCAL_APPSETTING = "Data/" + std::string(ToString(PlatformUtils::PlatformTy()));
const std::string MainDef::AOTMETA_NAME_LOCAL = PathRules::AotMetaLocalName();

namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kSecondsYearOneToUnixEpoch = 62135596800;

const engine::Value& Setting(const engine::ValueMap& table, std::string_view key) {
    const engine::Value* value = table.Find(key);
    if (value == nullptr) {
        throw std::out_of_range("The given key '" + std::string(key) + "' was not present in the dictionary.");
    }
    return *value;
}

}  // namespace

std::string MainDef::DirRemoteRoot(std::string_view version, const engine::ValueMap& appSettings,
                                   const engine::ValueMap& channelSettings) {
    const std::string host = Setting(appSettings, "AppHost").ToString();
    const std::string channel = PlatformUtils::GetAppInfoChannel(Setting(channelSettings, "ChannelGroup").ToString());
    if (!PathRules::IsUrlSafeVersion(version)) {
        throw std::invalid_argument("version text \"" + std::string(version) + "\" cannot go into a URL path");
    }
    return FormatText("http://{0}/{1}/{2}/{3}", host, ToString(PlatformUtils::PlatformTy()), version, channel);
}

std::string MainDef::DirRemoteDll(std::string_view version, const engine::ValueMap& appSettings,
                                  const engine::ValueMap& channelSettings) {
    return DirRemoteRoot(version, appSettings, channelSettings) + "/Dll";
}

std::string MainDef::PathRemoteHotDll(std::string_view version, const engine::ValueMap& appSettings,
                                      const engine::ValueMap& channelSettings) {
    return DirRemoteDll(version, appSettings, channelSettings) + "/l.bytes";
}

std::string MainDef::PathRemoteHotMeta(std::string_view version, const engine::ValueMap& appSettings,
                                       const engine::ValueMap& channelSettings) {
    return DirRemoteDll(version, appSettings, channelSettings) + "/" + AOTMETA_NAME_REMOTE;
}

std::string MainDef::PathLocalHotDll(float logicVersion) {
    return FileBaseUtils::PersistentReadPath(FileBaseUtils::GameLogicPath,
                                             PathRules::VersionText(logicVersion) + "/" + HotDllPackedName);
}

std::string MainDef::DirAotMetaLocal(std::string_view metaVersion) {
    return FileBaseUtils::PersistentReadPath(FileBaseUtils::AotMetaPath, metaVersion);
}

std::string MainDef::PathAotMetaLocal(std::string_view metaVersion) {
    return DirAotMetaLocal(metaVersion) + "/" + AOTMETA_NAME_LOCAL;
}

std::int64_t MainDef::SecondsSinceYearOne() {
    return static_cast<std::int64_t>(engine::Clock::UtcUnixSeconds()) + kSecondsYearOneToUnixEpoch;
}

std::string MainDef::UrlSuffixTime(std::string_view url) {
    std::string result = std::string(url) + "?" + std::to_string(SecondsSinceYearOne());
    TDebug::Log(engine::Value("url: " + result));
    return result;
}
