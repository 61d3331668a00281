#pragma once
// The one place where the shell forms local file paths and touches the file system: the
// platform-named roots of the package's streaming assets and of the persistent-data folder,
// in-package reads (through the Android bridge on Android), writes, deletes, ZIP unpacking,
// resources by name and the path of the stored metadata file. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Estring.h"
#include "launcher/ZipUnpacker.h"
#include "platform/core/Value.h"
#include "platform/io/LiveHold.h"

class FileBaseUtils {
  public:
    static constexpr const char* GameResPath = "Game/Res";
    static constexpr const char* GameLogicPath = "Game/4ca7f791f85e1cc7";
    static constexpr const char* AotMetaPath = "Game/3sc7f791f82e1cc7";
    static constexpr const char* DirRemoteDll = "Dll";

    static std::string gameLogicName;                          // "l"
    static std::unordered_map<std::string, Estring> MiscDict;  // for the gameplay module

    // The engine's streaming-assets address, "/", the platform's member name. On Android an
    // in-package address containing "!/assets/". Formed from AppFacts, which the host sets
    // before first use and never changes.
    static std::string StreamingAssetsPath();

    // The join rule: a "/" between the parts unless the first ends with one; an empty second
    // part gives the first; a second part starting with "/" replaces the first.
    static std::string JoinPath(std::string_view first, std::string_view second);

    // The project-relative asset path: "" when path has no "/Assets/"; otherwise path from
    // its first "/Assets/" on, without that leading "/".
    static std::string AbsolutePathToAssetPath(std::string_view path);
    // detailPath cut before its last "/"; throws std::invalid_argument when it has none.
    static std::string GetDirectoryPath(std::string_view detailPath);

    // StreamingAssetsPath() followed directly by url, joined with filename.
    static std::string StreamingAssetsPathReadPath(std::string_view url, std::string_view filename);
    // The packaged file's text, or nullopt when the bridge gives no bytes. Invalid UTF-8
    // becomes U+FFFD. Off Android a missing file throws std::filesystem::filesystem_error; on
    // Android bridge errors (engine::JavaError) reach the caller.
    static std::optional<std::string> StreamingAssetsPathReadString_UTF8(std::string_view url,
                                                                         std::string_view filename);
    // The persistent-data folder, "/", the platform name, "/", url, joined with filename.
    static std::string PersistentReadPath(std::string_view url, std::string_view filename);

    // The engine resource fileName directly in folderDir, as TUtilityBase::LoadResourceFile
    // gives it (a text asset as Text, a template as its root object), or null.
    static engine::Value LoadResourceFile(std::string_view folderDir, std::string_view fileName);

    // Writes bytes to a unique temporary file beside filePath and renames it over filePath,
    // so the old file stays whole until the new one is complete, then syncs the folder (see
    // engine::AtomicFile: temporary files a killed save left beside filePath are swept).
    // Creates the folder first; a failure there throws std::filesystem::filesystem_error. A
    // failure to write or rename is logged through TDebug::LogError and gives false (the old
    // file, if any, is untouched); so is a failed sync of the folder after the rename.
    static bool SaveBytes(const std::string& filePath, std::span<const std::uint8_t> bytes);

    // Unpacks a ZIP archive read from memory into fileDir, taking entry names as UTF-8 (a
    // process-wide setting of the ZIP reader, set here as the start-up chain expects). Each
    // file entry is written to the engine log as fileDir + "/" + name. Throws engine::ZipError
    // or std::filesystem::filesystem_error; whatever fails, no partial folder is left at
    // fileDir and nothing is written outside it (see ZipUnpacker). Gives a hold on fileDir:
    // while it is kept, ClearDirectoryUnlessHeld of its parent in another process leaves it.
    static engine::LiveHold UnGzipDirectoryFile(std::span<const std::uint8_t> zipData,
                                                const std::string& fileDir,
                                                const ZipUnpackLimits& limits = {});

    // The file's bytes, or nullopt when it is missing. On Android an in-package address
    // ("!/assets/") is read through the bridge, and a missing plain file is reported as
    // "文件不存在" + path on the engine's error log. A plain file larger than maxBytes is
    // refused before any of it is read (std::filesystem::filesystem_error).
    static std::optional<std::vector<std::uint8_t>> SyncReadStreamFile(const std::string& path,
                                                                       std::uint64_t maxBytes = UINT64_MAX);

    // Deletes the folder with everything in it; true also when it did not exist. An error
    // is written to the engine's error log and gives false (part of the folder may be gone).
    static bool DeleteDirectory(const std::string& path);
    // The same, but a folder that a live process holds (engine::LiveHold) stays and gives
    // false: another player on the same persistent folder is loading from it.
    static bool DeleteDirectoryUnlessHeld(const std::string& path);
    // Deletes everything in the folder that no live process holds: a running unpack's
    // staging folder and a version folder that another player is loading from stay, and so
    // does the folder itself. Errors go to the engine's error log and give false.
    static bool ClearDirectoryUnlessHeld(const std::string& path);

    // {persistent}/{platform}/Game/3sc7f791f82e1cc7/{stored "MetaVersion", 0 when none}/{name}.
    static std::string AotMetadataPath();
};
