#pragma once
// The shell's door to the app's own Android plug-in: reads files inside the installed
// package, gives the package name and restarts the application, through the Java bridge.
// Main thread only (the once-only plug-in initialisation relies on it).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JavaBridge;
}

class JavaHelper {
  public:
    static constexpr const char* AssetsHelperClass = "com.brightfen.nativeplugins.AssetsBundleHelpr";
    static constexpr const char* RestartClass = "com.brightfen.nativeplugins.Restart";

    // The one instance the shell uses; it calls the process's current bridge.
    static JavaHelper Instance;

    constexpr JavaHelper() = default;
    // A helper bound to one bridge (tests); the bridge must outlive it.
    explicit JavaHelper(engine::JavaBridge& bridge) : bridge_(&bridge) {}

    // "" off Android, without touching Java. Bridge errors reach the caller.
    std::string GetPackageName();
    // The bytes of a file inside the package, or nullopt when the plug-in has none. An
    // in-package address is cut to the part behind its first "!/assets/" (further markers
    // removed); any other path is passed as it is. Bridge errors reach the caller.
    std::optional<std::vector<std::uint8_t>> GetStreamAssets(std::string_view path);
    // Off Android only logs; on Android every error is caught and logged.
    void AndroidRestart();

    // Test only: Instance back to its first state (plug-in not initialised).
    static void ResetForTest();

  private:
    void Init();
    // Initialises the plug-in once, on Android only. The flag is set only after "init"
    // succeeded, so a failed init is tried again by the next call instead of leaving every
    // later read on an uninitialised plug-in.
    void CheckInit();
    engine::JavaBridge& Bridge() const;

    engine::JavaBridge* bridge_ = nullptr;
    bool isInit = false;
};
