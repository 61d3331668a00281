#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes the descriptor it holds when it goes (which also drops a lock taken on it).
struct FileDescriptor {
    int fd = -1;
    FileDescriptor() = default;
    explicit FileDescriptor(int d) : fd(d) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.Release()) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() noexcept { return std::exchange(fd, -1); }
};

// Removes temporary files of a writer that died: a live writer holds a lock on its own.
void SweepStale(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (entry.is_symlink(ec)) {
            ::unlink(entry.path().c_str());  // not ours to follow; the link itself goes
            continue;
        }
        FileDescriptor f(::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(f.fd, LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
    }
}

// A new temporary file beside target, locked, and still linked (a sweeper that took it for
// stale before the lock was in place has unlinked it: then another one is made).
std::pair<FileDescriptor, fs::path> CreateTemp(const fs::path& folder, const std::string& prefix) {
    for (int attempt = 0;; ++attempt) {
        std::string pattern = (folder / (prefix + "XXXXXX")).string();
        FileDescriptor f(::mkostemp(pattern.data(), O_CLOEXEC));  // O_CREAT | O_EXCL
        if (f.fd < 0) Fail("cannot create temporary file", pattern, errno);
        struct stat st {};
        if (::flock(f.fd, LOCK_EX) != 0 || ::fstat(f.fd, &st) != 0) {
            const int error = errno;
            ::unlink(pattern.c_str());
            Fail("cannot lock temporary file", pattern, error);
        }
        if (st.st_nlink > 0) return {std::move(f), fs::path(pattern)};
        if (attempt == 8) Fail("cannot keep a temporary file", pattern, ENOENT);
    }
}

}  // namespace

std::string AtomicFile::TempPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

void AtomicFile::Replace(const fs::path& target, std::span<const std::uint8_t> bytes, mode_t mode) {
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = TempPrefix(target);
    SweepStale(folder, prefix);
    auto [file, temp] = CreateTemp(folder, prefix);
    try {
        if (::fchmod(file.fd, mode) != 0) Fail("cannot set the mode of", temp, errno);
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                Fail("cannot write", temp, errno);
            }
            done += static_cast<std::size_t>(n);
        }
        if (::fsync(file.fd) != 0) Fail("cannot flush", temp, errno);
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
