#pragma once
// Marks a file or folder as in use by a live process, so that another process sharing the
// folder never removes it: the holder keeps a lock (flock) on it, which goes with the
// process however it ends, and a sweeper removes only what it can lock exclusively at once.
// AtomicFile marks its temporary files this way; unpacking and loading mark folders.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/io/FileDescriptor.h"

namespace engine {

class LiveHold {
  public:
    LiveHold() = default;  // holds nothing

    // Holds the regular file or folder at path (links are not followed). Several processes
    // may hold one at once. Empty when there is none, or when a sweeper removed it before
    // the lock took; waits while a sweeper is removing it.
    static LiveHold Existing(const std::filesystem::path& path);
    // Takes over fd, open on a file or folder this process has just created, and locks it
    // (exclusively when `exclusive`, else shared). Empty when a sweeper removed it before
    // the lock took: the caller makes another. Throws std::filesystem::filesystem_error
    // (naming path) when it cannot lock; fd is closed either way.
    static LiveHold Adopt(int fd, const std::filesystem::path& path, bool exclusive = false);
    // A new folder in `folder` named prefix + six random characters, held; its path goes to
    // `made`. Throws std::filesystem::filesystem_error.
    static LiveHold NewFolder(const std::filesystem::path& folder, const std::string& prefix,
                              std::filesystem::path& made);

    explicit operator bool() const { return file_.fd >= 0; }
    // The descriptor of what is held (-1 when nothing is).
    int Fd() const { return file_.fd; }
    // Drops the lock now.
    void Release() noexcept { file_.Close(); }

  private:
    explicit LiveHold(FileDescriptor file) : file_(std::move(file)) {}
    FileDescriptor file_;
};

// Removes the file, link (not followed) or folder with everything in it at path unless a
// live process holds it. True when nothing is left there; false when it is held, or was
// replaced meanwhile (the next sweep looks again), or on an error, which goes to ec.
bool RemoveUnlessHeld(const std::filesystem::path& path, std::error_code& ec);

// RemoveUnlessHeld on every entry of folder whose name starts with prefix ("" for all); a
// missing folder holds nothing. An error does not stop the sweep (what stays is looked at
// again by the next one): the first goes to ec.
void SweepUnheld(const std::filesystem::path& folder, const std::string& prefix, std::error_code& ec);
// The same, errors passed over.
void SweepUnheld(const std::filesystem::path& folder, const std::string& prefix = "");
// RemoveUnlessHeld on every entry of folder whose name `matches`; errors as above.
void SweepUnheldMatching(const std::filesystem::path& folder,
                         const std::function<bool(std::string_view name)>& matches, std::error_code& ec);

}  // namespace engine
