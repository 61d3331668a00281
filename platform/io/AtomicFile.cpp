#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/io/FileDescriptor.h"
#include "platform/io/LiveHold.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// A new temporary file beside target, locked, and still linked (a sweeper that took it for
// stale before the lock was in place has unlinked it: then another one is made).
std::pair<LiveHold, fs::path> CreateTemp(const fs::path& folder, const std::string& prefix) {
    for (int attempt = 0;; ++attempt) {
        std::string pattern = (folder / (prefix + "XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // O_CREAT | O_EXCL
        if (fd < 0) Fail("cannot create temporary file", pattern, errno);
        try {
            if (LiveHold hold = LiveHold::Adopt(fd, pattern, true))
                return {std::move(hold), fs::path(pattern)};
        } catch (...) {
            ::unlink(pattern.c_str());
            throw;
        }
        if (attempt == 8) Fail("cannot keep a temporary file", pattern, ENOENT);
    }
}

}  // namespace

std::string AtomicFile::TempPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

void AtomicFile::SweepTemporaries(const fs::path& folder) {
    // "." + a target's name + ".tmp-" + the six characters mkostemp fills in.
    constexpr std::string_view tag = ".tmp-";
    constexpr std::size_t suffix = tag.size() + 6;
    std::error_code ignored;
    SweepUnheldMatching(
        folder,
        [&](std::string_view name) {
            return name.size() > suffix + 1 && name.front() == '.' &&
                   name.substr(name.size() - suffix, tag.size()) == tag;
        },
        ignored);
}

void AtomicFile::Replace(const fs::path& target, std::span<const std::uint8_t> bytes, mode_t mode, Sweep sweep) {
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = TempPrefix(target);
    // What killed writers left; a live writer holds its own.
    if (sweep == Sweep::OwnTemporaries) SweepUnheld(folder, prefix);
    auto [file, temp] = CreateTemp(folder, prefix);
    try {
        if (::fchmod(file.Fd(), mode) != 0) Fail("cannot set the mode of", temp, errno);
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(file.Fd(), bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                Fail("cannot write", temp, errno);
            }
            done += static_cast<std::size_t>(n);
        }
        if (::fsync(file.Fd()) != 0) Fail("cannot flush", temp, errno);
        if (::rename(temp.c_str(), target.c_str()) != 0) Fail("cannot rename over the target", temp, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // The lock is held until the rename is durable, so no sweeper takes the file meanwhile.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0 || ::fsync(dir.fd) != 0) Fail("cannot sync the folder of", target, errno);
}

}  // namespace engine
