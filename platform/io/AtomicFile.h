#pragma once
// Replaces a file whole: the bytes go into a unique temporary file beside it (created
// exclusively, so never through a link someone left there), are flushed, renamed over the
// target, and the folder is synced so that the rename itself survives a crash. Temporary
// files that a killed writer left beside the same target are swept first; a live writer's
// (another process saving the same target) is held (LiveHold) and stays, and the last rename
// wins.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

class AtomicFile {
  public:
    // Writes bytes to target, whose folder must exist; the new file gets `mode`. Throws
    // std::filesystem::filesystem_error naming what failed. Before the rename a failure
    // leaves the target as it was and no temporary file; only a failed sync of the folder
    // comes after it (the new file is in place then, but may not survive a crash).
    // What Replace sweeps first: the temporary files of its own target, or nothing, for a
    // writer of many files into one folder that called SweepTemporaries on it once (a sweep
    // lists the whole folder, so one per file would cost the square of the file count).
    enum class Sweep { OwnTemporaries, None };
    static void Replace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                        mode_t mode = 0644, Sweep sweep = Sweep::OwnTemporaries);
    // Removes the temporary files that killed writers left in folder, whatever their target;
    // a live writer's stay. Errors are passed over (the next sweep looks again).
    static void SweepTemporaries(const std::filesystem::path& folder);

    // Name prefix of the temporary files of target: "." + its file name + ".tmp-".
    static std::string TempPrefix(const std::filesystem::path& target);
};

}  // namespace engine
