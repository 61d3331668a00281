#pragma once
// Which platform the shell was built for and where it runs, plus the app identity the
// engine reports. The platform's member name (not its number) goes into paths and URLs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class PlatformType : int32_t { Standalone = 0, Android = 1, iOS = 2, WeiXin = 3 };

enum class EnviormentType : int32_t { Editor = -1, Standalone = 0, Android = 1, iOS = 2, WeiXin = 3 };

// Member names as written into paths ("Android").
std::string_view ToString(PlatformType type);
std::string_view ToString(EnviormentType type);

// Static platform facts: both values are Android in this build and never change, except
// through the test-only override below.
class PlatformUtils {
public:
    static PlatformType PlatformTy();
    static EnviormentType EnviormentTy();

    static std::string GetBuildGUID();
    static std::string GetInstallerName();
    static std::string GetIdentifier();
    static std::string GetProductName();
    static bool IsEditor() { return false; }

    // The content server has one channel folder for every group.
    static std::string GetAppInfoChannel(int32_t channelGroup);
    static std::string GetAppInfoChannel(const std::string* channelGroup);
    static std::string GetAppInfoChannel(std::string_view channelGroup);

    // Test only: runs the code under another environment/platform until the guard ends.
    class ScopedOverride {
    public:
        explicit ScopedOverride(EnviormentType env, PlatformType platform = PlatformType::Android);
        ~ScopedOverride();
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;

    private:
        EnviormentType previousEnv_;
        PlatformType previousPlatform_;
    };
};

// One string test used by gameplay code.
class ToolBaseUtils {
public:
    // True at the first item that is no longer than str and occurs in it (ordinal).
    static bool IsContainsStrArray(const std::vector<std::string>& strArray, std::string_view str);
};

// Editor-only asset helpers; every member is inert in a device build.
class EditorUtils {
public:
    static const std::vector<std::string>* GetAssetPathsFromAssetBundleAndAssetName(std::string_view assetBundleName,
                                                                                    std::string_view assetName);
    static const void* LoadAssetAtPath(std::string_view assetPath, std::string_view type);
    static const void* LoadLevelAsyncInPlayMode(std::string_view path);
    // Leaves dirName unchanged.
    static std::string SelectObjectPathInfo(std::string& dirName);
};
