#pragma once
// Facts of the application, as the host sets them: its folders, the in-package address of
// the streaming assets, reachability, identity, and the two requests an app can make of its
// platform (open a URL, quit), which are recorded for the host loop and tests.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InternetReachability { NotReachable, ViaCarrier, ViaLocalArea };

class AppFacts {
  public:
    // The app's writable folder (no trailing slash).
    static const std::string& PersistentDataPath();
    // In-package address of the streaming assets, containing "!/assets"
    // ("jar:file:///path/to/package!/assets"). Defaults to that form of PackagePath().
    static std::string StreamingAssetsPath();
    // The package folder on disk; its "assets" subfolder holds the streaming assets.
    static const std::string& PackagePath();
    // Folder tree of the engine resources (see Resources).
    static const std::string& ResourcesRoot();
    static InternetReachability Reachability();

    static const std::string& BuildGuid();
    static const std::string& InstallerName();
    static const std::string& Identifier();
    static const std::string& ProductName();

    // Frames per second the app asks the host loop for; -1 (the default) and 0 leave the
    // host's own pace. The host treats values above 1000 as 1000.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The file in the package folder that names the app's identifier, as the packer writes
    // it: the identifier on one line.
    static constexpr const char* kIdentifierFile = "identifier.txt";
    // True for an app identifier: two or more segments separated by ".", each a letter
    // followed by letters, digits or "_" (it goes into the store page's address).
    static bool IsIdentifier(std::string_view text);
    // Sets Identifier() from the package folder's kIdentifierFile. "" when done; otherwise
    // why not (no such file, or not an identifier), and Identifier() stays as it was.
    static std::string LoadIdentifierFromPackage();

    // Whether the application is playing (true in every build of the player; tests set it
    // to false to see what components do outside play).
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    // Recorded in order; the host prints them.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    // Sets the quit-requested flag that the host loop reads.
    static void Quit();
    static bool QuitRequested();

    // ---- Set by the host and tests.
    static void SetPersistentDataPath(std::string path);
    static void SetStreamingAssetsPath(std::string address);  // empty: derived from PackagePath
    static void SetPackagePath(std::string path);
    static void SetResourcesRoot(std::string path);
    static void SetReachability(InternetReachability reachability);
    static void SetBuildGuid(std::string value);
    static void SetInstallerName(std::string value);
    static void SetIdentifier(std::string value);
    static void SetProductName(std::string value);
    // Test only: every fact back to its default (empty paths, reachable via local area, no
    // URLs opened, no quit requested, no target frame rate, playing).
    static void ResetForTest();
};

}  // namespace engine
