#include "platform/io/LiveHold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

int Lock(int fd, int operation) {
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

// What fd is open on is still linked, and it is what path names now: a sweeper did not take
// it away between the open and the lock.
bool StillAt(int fd, const fs::path& path) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Opens the regular file or folder at path without following a link (nor blocking on
// anything else); -1 when there is none.
int OpenUnfollowed(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

LiveHold LiveHold::Existing(const fs::path& path) {
    FileDescriptor file(OpenUnfollowed(path));
    if (file.fd < 0 || Lock(file.fd, LOCK_SH) != 0 || !StillAt(file.fd, path)) return {};
    return LiveHold(std::move(file));
}

LiveHold LiveHold::Adopt(int fd, const fs::path& path, bool exclusive) {
    FileDescriptor file(fd);
    if (Lock(file.fd, exclusive ? LOCK_EX : LOCK_SH) != 0) Fail("cannot lock", path, errno);
    if (!StillAt(file.fd, path)) return {};
    return LiveHold(std::move(file));
}

LiveHold LiveHold::NewFolder(const fs::path& folder, const std::string& prefix, fs::path& made) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string pattern = (folder / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot create folder", pattern, errno);
        const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) continue;  // swept before it was opened
            Fail("cannot open folder", pattern, errno);
        }
        if (LiveHold hold = Adopt(fd, pattern)) {
            made = pattern;
            return hold;
        }
    }
    Fail("cannot keep a new folder in", folder, ENOENT);
}

bool RemoveUnlessHeld(const fs::path& path, std::error_code& ec) {
    ec.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        ec.assign(errno, std::generic_category());
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        // A link (not ours to follow; the link itself goes) or a special file: never held.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            ec.assign(errno, std::generic_category());
            return false;
        }
        return true;
    }
    FileDescriptor file(OpenUnfollowed(path));
    if (file.fd < 0) return !fs::exists(fs::symlink_status(path, ec)) && !ec;
    if (Lock(file.fd, LOCK_EX | LOCK_NB) != 0 || !StillAt(file.fd, path) || ::fstat(file.fd, &st) != 0)
        return false;
    // The lock is kept while removing: a process about to hold it waits, then finds it gone.
    if (S_ISDIR(st.st_mode)) {
        fs::remove_all(path, ec);
        return !ec;
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        ec.assign(errno, std::generic_category());
        return false;
    }
    return true;
}

void SweepUnheld(const fs::path& folder, const std::string& prefix, std::error_code& ec) {
    SweepUnheldMatching(folder, [&](std::string_view name) { return name.starts_with(prefix); }, ec);
}

void SweepUnheldMatching(const fs::path& folder, const std::function<bool(std::string_view)>& matches,
                         std::error_code& ec) {
    ec.clear();
    std::error_code listError;
    fs::directory_iterator it(folder, listError);
    if (listError) {
        if (listError != std::errc::no_such_file_or_directory) ec = listError;
        return;
    }
    for (const fs::directory_iterator end; it != end; it.increment(listError)) {
        if (!matches(it->path().filename().string())) continue;
        std::error_code removeError;
        if (!RemoveUnlessHeld(it->path(), removeError) && removeError && !ec) ec = removeError;
    }
    if (listError && !ec) ec = listError;
}

void SweepUnheld(const fs::path& folder, const std::string& prefix) {
    std::error_code ignored;
    SweepUnheld(folder, prefix, ignored);
}

}  // namespace engine
