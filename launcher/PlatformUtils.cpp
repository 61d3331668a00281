/*
 * Answers questions about the platform and the app's identity. The two platform values live in
 * file-level variables that ScopedOverride swaps and puts back, the identity comes from
 * engine::AppFacts, and the channel and editor helpers return constants. The variables have no
 * lock, so an override must not overlap with reads on another thread.
 */
#include "launcher/PlatformUtils.h"

#include "platform/io/AppFacts.h"

namespace {
PlatformType g_platform = PlatformType::Android;
EnviormentType g_environment = EnviormentType::Android;
}  // namespace

std::string_view ToString(PlatformType type) {
    switch (type) {
        case PlatformType::Standalone: return "Standalone";
        case PlatformType::Android: return "Android";
        case PlatformType::iOS: return "iOS";
        case PlatformType::WeiXin: return "WeiXin";
    }
    // Reached when a number outside the enumerators was cast to the enum. The views returned point
    // at literals, so they stay valid.
    return "Unknown";
}

std::string_view ToString(EnviormentType type) {
    switch (type) {
        case EnviormentType::Editor: return "Editor";
        case EnviormentType::Standalone: return "Standalone";
        case EnviormentType::Android: return "Android";
        case EnviormentType::iOS: return "iOS";
        case EnviormentType::WeiXin: return "WeiXin";
    }
    return "Unknown";
}

PlatformType PlatformUtils::PlatformTy() { return g_platform; }
EnviormentType PlatformUtils::EnviormentTy() { return g_environment; }

std::string PlatformUtils::GetBuildGUID() { return engine::AppFacts::BuildGuid(); }
std::string PlatformUtils::GetInstallerName() { return engine::AppFacts::InstallerName(); }
std::string PlatformUtils::GetIdentifier() { return engine::AppFacts::Identifier(); }
std::string PlatformUtils::GetProductName() { return engine::AppFacts::ProductName(); }

// All three overloads ignore their argument, so a null pointer is accepted too.
std::string PlatformUtils::GetAppInfoChannel(int32_t) { return "Self"; }
std::string PlatformUtils::GetAppInfoChannel(const std::string*) { return "Self"; }
std::string PlatformUtils::GetAppInfoChannel(std::string_view) { return "Self"; }

// The initialisers save both values before the body overwrites them.
PlatformUtils::ScopedOverride::ScopedOverride(EnviormentType env, PlatformType platform)
    : previousEnv_(g_environment), previousPlatform_(g_platform) {
    g_environment = env;
    g_platform = platform;
}

// Nested guards must end in reverse order, as scopes do; otherwise an older guard's values would
// be overwritten by a newer guard's saved ones.
PlatformUtils::ScopedOverride::~ScopedOverride() {
    g_environment = previousEnv_;
    g_platform = previousPlatform_;
}

bool ToolBaseUtils::IsContainsStrArray(const std::vector<std::string>& strArray, std::string_view str) {
    for (const std::string& item : strArray) {
        // An empty item occurs in any text and gives true; an empty list gives false. With the
        // items "x" and "ab", the text "cab" matches at the second.
        if (item.size() <= str.size() && str.find(item) != std::string_view::npos) return true;
    }
    return false;
}

const std::vector<std::string>* EditorUtils::GetAssetPathsFromAssetBundleAndAssetName(std::string_view,
                                                                                      std::string_view) {
    return nullptr;
}
const void* EditorUtils::LoadAssetAtPath(std::string_view, std::string_view) { return nullptr; }
const void* EditorUtils::LoadLevelAsyncInPlayMode(std::string_view) { return nullptr; }
std::string EditorUtils::SelectObjectPathInfo(std::string&) { return ""; }
