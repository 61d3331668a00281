#pragma once
// Host stand-in of the app's plug-in class that reads files packaged in the installed
// package's assets folder. Paths are relative to that folder; a path that would leave it
// is refused with a JavaError, a file that is not there gives null.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/java/JavaBridge.h"

namespace engine {

class HostAssetsBundleHelper final : public JavaClass {
  public:
    static constexpr const char* ClassNameText = "com.brightfen.nativeplugins.AssetsBundleHelpr";

    HostAssetsBundleHelper(std::filesystem::path assetsFolder, std::string packageName);

    std::string Name() const override { return ClassNameText; }
    // "init"(activity), "getPackageName"(), "getBytes"(String path) -> byte[] or null.
    // The last two fail until "init" has succeeded, as the real plug-in has no context then.
    JavaValue CallStatic(const std::string& method, const JavaArgs& args) override;
    JavaValue GetStatic(const std::string& field) override;

    int InitCount() const { return initCount_; }
    bool IsInitialised() const { return initCount_ > 0; }
    // Test hook: the next "init" throws a JavaError with this message and initialises nothing.
    void FailNextInit(std::string message) { failNextInit_ = std::move(message); }

  private:
    JavaValue GetBytes(const JavaValue& path) const;
    void RequireInit(const char* method) const;

    std::filesystem::path assetsFolder_;
    std::string packageName_;
    int initCount_ = 0;
    std::optional<std::string> failNextInit_;
};

}  // namespace engine
