#pragma once
// Owns an open file descriptor and closes it when it goes (which also drops a lock taken
// on it).

#include <unistd.h>

#include <utility>

namespace engine {

struct FileDescriptor {
    int fd = -1;
    FileDescriptor() = default;
    explicit FileDescriptor(int d) : fd(d) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd = other.Release();
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int Release() noexcept { return std::exchange(fd, -1); }
    void Close() noexcept {
        if (fd >= 0) ::close(Release());
    }
};

}  // namespace engine
