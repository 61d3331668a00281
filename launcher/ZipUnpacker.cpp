/*
 * Turns a ZIP archive held in memory into files on disk in three stages. Plan checks the entries
 * against the rules and caps and gives a write list, WriteAll unpacks that list into a staging
 * folder beside the target, and Commit moves the finished tree into place. The order matters:
 * planning comes before the first change on disk, and the target is not touched until the staging
 * folder is complete. A throw while writing or moving reaches Unpack, which removes the staging
 * folder and passes the error on. The staging folder is held while it is filled, and the caller
 * receives a hold on the target.
 */
#include "launcher/ZipUnpacker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/core/TextCodec.h"
#include "platform/io/FileDescriptor.h"
#include "platform/io/ZipReader.h"

namespace fs = std::filesystem;
using engine::ZipError;
using engine::ZipReader;

namespace {

// Unpacked data passes through in pieces of up to 65536 bytes, so a large entry needs no buffer of
// its own size here.
constexpr std::size_t kCopyBuffer = 64 * 1024;

// The name's path segments without empty and "." ones ("a//b/./c" -> a, b, c).
std::vector<std::string> Segments(std::string_view name) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further slash find gives npos, which min turns into the end of the name. For
        // "a/b" the segments span 0-1 and 2-3, then start is 4 and the loop ends.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view seg = name.substr(start, end - start);
        if (!seg.empty() && seg != ".") {
            out.emplace_back(seg);
        }
        start = end + 1;
    }
    return out;
}

// Spells a NUL as the two characters \0, because a raw one would end the message early for a
// reader of what(). Other bytes pass unchanged.
std::string Printable(std::string_view raw) {
    std::string out;
    for (const char c : raw) {
        if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

[[noreturn]] void Reject(const ZipReader::Entry& entry, const std::string& why) {
    throw ZipError("ZIP entry \"" + Printable(entry.rawName) + "\" rejected: " + why);
}

// Reads errno itself, so call it straight after the failing system call, before anything else can
// change errno.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// One entry to write. index is the place in reader.Entries(), which differs from the place in the
// plan once an entry has been skipped; relative is rebuilt from the cleaned segments.
struct PlannedEntry {
    std::size_t index;
    fs::path relative;
    bool isDirectory;
};

// Checks every entry before anything is written; gives what to write, in archive order.
std::vector<PlannedEntry> Plan(const ZipReader& reader, const ZipUnpackLimits& limits) {
    const auto& entries = reader.Entries();
    if (entries.size() > limits.maxEntries) {
        throw ZipError("ZIP archive has " + std::to_string(entries.size()) +
                       " entries, more than the cap of " + std::to_string(limits.maxEntries));
    }
    const bool utf8 = ZipReader::DefaultEntryNameEncoding() == engine::ZipNameEncoding::Utf8;
    std::vector<PlannedEntry> plan;
    std::uint64_t declared = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ZipReader::Entry& e = entries[i];
        if (e.rawName.empty()) {
            continue;
        }
        std::string why = ZipUnpacker::RejectReason(e.rawName, utf8);
        // Decoding can yield other characters than the raw bytes showed, so a name that changed
        // must pass the path rules again.
        if (why.empty() && e.name != e.rawName) {
            why = ZipUnpacker::RejectReason(e.name, false);  // the decoded form is what is written
        }
        if (!why.empty()) {
            Reject(e, why);
        }
        if (e.isSymlink) {
            Reject(e, "it is a symbolic link");
        }
        if (e.encrypted) {
            Reject(e, "it is encrypted");
        }
        if (!e.compressionSupported) {
            Reject(e, "its compression method is not supported");
        }
        const auto segments = Segments(e.name);
        // A name such as "./" has no segment left. As a folder it means the target, which is made
        // anyway; as a file it has nowhere to go.
        if (segments.empty()) {
            if (e.isDirectory) {
                continue;  // the target folder itself
            }
            Reject(e, "it names no file");
        }
        if (!e.isDirectory) {
            // Adds up the sizes the archive declares, so one over the cap fails before the disk is
            // touched: with a cap of 100, sizes 60 and 50 give 110 and throw. WriteAll counts the
            // real bytes again, since a declared size is just a claim.
            declared += e.size;
            if (declared > limits.maxTotalBytes) {
                throw ZipError("ZIP archive unpacks to more than the cap of " +
                               std::to_string(limits.maxTotalBytes) + " bytes");
            }
        }
        fs::path relative;
        for (const auto& s : segments) {
            relative /= s;
        }
        plan.push_back({i, std::move(relative), e.isDirectory});
    }
    return plan;
}

void WriteAll(ZipReader& reader, const std::vector<PlannedEntry>& plan, const fs::path& staging,
              const ZipUnpackLimits& limits, const ZipUnpacker::EntryListener& onFile) {
    std::vector<std::uint8_t> buffer(kCopyBuffer);
    std::uint64_t total = 0;
    for (const PlannedEntry& p : plan) {
        const fs::path out = staging / p.relative;
        if (p.isDirectory) {
            fs::create_directories(out);
            continue;
        }
        // The archive may list a file without its folder, or before it, so the parents are made
        // here as well.
        fs::create_directories(out.parent_path());
        if (onFile) {
            onFile(reader.Entries()[p.index].name);
        }
        auto stream = reader.Open(p.index);
        // O_TRUNC lets a later entry of the same path replace the earlier one, and O_NOFOLLOW
        // makes the open fail when the last part of the path is a symbolic link.
        engine::FileDescriptor file(
            ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
        const int fd = file.fd;
        if (fd < 0) {
            ThrowErrno("cannot create unpacked file", out);
        }
        for (;;) {
            const std::size_t n = stream.Read(buffer);
            if (n == 0) {
                break;
            }
            // The running total spans all files and is checked before the piece is written, so no
            // more than the cap reaches the disk.
            total += n;
            if (total > limits.maxTotalBytes) {
                throw ZipError("ZIP archive unpacks to more than the cap of " +
                               std::to_string(limits.maxTotalBytes) + " bytes");
            }
            // write may take less than it was given: of 1000 bytes it may accept 600, and the next
            // call then sends the 400 from offset 600. After EINTR the same range is tried again.
            for (std::size_t done = 0; done < n;) {
                const ssize_t w = ::write(fd, buffer.data() + done, n - done);
                if (w < 0) {
                    if (errno == EINTR) {
                        continue;
                    }
                    ThrowErrno("cannot write unpacked file", out);
                }
                done += static_cast<std::size_t>(w);
            }
        }
        // close can be the call that reports a failed write, so its result counts. Release gives
        // up the descriptor first, so that it is closed once.
        if (::close(file.Release()) != 0) {
            ThrowErrno("cannot write unpacked file", out);
        }
    }
}

// Moves a complete staging folder into place and gives a hold on the target, kept from the
// move on, so that a sweep of another process never takes the target between the move and
// the caller's use of it. Everything that could stop a move is checked before the first one.
engine::LiveHold Commit(const fs::path& staging, engine::LiveHold stagingHold, const fs::path& target) {
    // Attempts 0 to 7 may start over when another process makes or removes the target in between;
    // attempt 8 returns or throws.
    for (int attempt = 0;; ++attempt) {
        const bool retry = attempt < 8;
        // Does not follow a link: a target that is a symbolic link, even to a folder, is refused
        // below as not a folder.
        const auto status = fs::symlink_status(target);
        if (!fs::exists(status)) {
            std::error_code ec;
            fs::rename(staging, target, ec);
            if (!ec) {
                return stagingHold;  // the held folder is the target now
            }
            if (retry && (ec == std::errc::directory_not_empty || ec == std::errc::file_exists)) {
                continue;  // another process put its folder there meanwhile: move into it
            }
            throw fs::filesystem_error("cannot rename", staging, target, ec);
        }
        if (!fs::is_directory(status)) {
            throw ZipError("cannot unpack into " + target.string() + ": it is not a folder");
        }
        engine::LiveHold held = engine::LiveHold::Existing(target);
        if (!held) {
            if (retry) {
                continue;  // swept just now: the staging folder is renamed into place
            }
            throw fs::filesystem_error("cannot hold", target,
                                       std::make_error_code(std::errc::device_or_resource_busy));
        }
        // The whole list is gathered before the first move, so a clash is found while the target
        // is unchanged and the tree is not altered during the walk.
        std::vector<std::pair<fs::path, bool>> items;  // relative path, is folder; parents first
        for (const auto& it : fs::recursive_directory_iterator(staging)) {
            const fs::path relative = it.path().lexically_relative(staging);
            const bool isDir = it.is_directory();
            const auto existing = fs::symlink_status(target / relative);
            // A folder may meet a folder and a file may replace a file; the mixed cases throw.
            if (fs::exists(existing) && (isDir ? !fs::is_directory(existing) : fs::is_directory(existing))) {
                throw ZipError("cannot unpack into " + target.string() + ": " + relative.string() +
                               (isDir ? " is in the way of a folder" : " is a folder in the way of a file"));
            }
            items.emplace_back(relative, isDir);
        }
        for (const auto& [relative, isDir] : items) {
            if (isDir) {
                // An existing folder is no error here, which lets the new tree merge into it.
                // Parents come first in the list, so the renames find their folders.
                fs::create_directory(target / relative);
            } else {
                fs::rename(staging / relative, target / relative);
            }
        }
        fs::remove_all(staging);
        return held;
    }
}

// For a target "data" this gives ".data.unpack-". The sweep and the new folder must share it, or
// leftovers would not be found.
std::string StagingPrefix(const fs::path& target) { return "." + target.filename().string() + ".unpack-"; }

}  // namespace

std::string ZipUnpacker::RejectReason(std::string_view name, bool utf8) {
    if (name.find('\0') != std::string_view::npos) {
        return "the name holds a NUL byte";
    }
    if (utf8 && !text::IsStrictUtf8(name)) {
        return "the name is not valid UTF-8";
    }
    if (name.find('\\') != std::string_view::npos) {
        return "the name holds a backslash";
    }
    if (!name.empty() && name.front() == '/') {
        return "the name is an absolute path";
    }
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // "C:x" and "c:/x" are refused; "ab:c" passes, since the colon must be the second character.
    if (name.size() >= 2 && isLetter(name[0]) && name[1] == ':') {
        return "the name starts with a drive prefix";
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        // Whole segments are compared: "a/../b" is refused, while "a..b" and "..." pass.
        if (name.substr(start, end - start) == "..") {
            return "the name has a \"..\" segment";
        }
        start = end + 1;
    }
    return {};
}

engine::LiveHold ZipUnpacker::Unpack(std::span<const std::uint8_t> archive, const fs::path& targetDir,
                                     const ZipUnpackLimits& limits, const EntryListener& onFile) {
    ZipReader reader(archive);
    // Runs before any folder is made, so a rejected archive does not even create the parent.
    const std::vector<PlannedEntry> plan = Plan(reader, limits);

    fs::path target = targetDir.lexically_normal();
    if (!target.has_filename()) {
        target = target.parent_path();  // a trailing "/"
    }
    fs::path parent = target.parent_path();
    // A bare name such as "data" has an empty parent path, which stands for the current folder.
    if (parent.empty()) {
        parent = ".";
    }
    fs::create_directories(parent);
    // Staging folders of processes that died while unpacking; a live unpack holds its own.
    engine::SweepUnheld(parent, StagingPrefix(target));
    fs::path staging;
    engine::LiveHold stagingHold = engine::LiveHold::NewFolder(parent, StagingPrefix(target), staging);
    try {
        WriteAll(reader, plan, staging, limits, onFile);
        return Commit(staging, std::move(stagingHold), target);
    } catch (...) {
        // With an error code remove_all does not throw for a file system error, so the failure
        // that led here is the one the caller sees.
        std::error_code ec;
        fs::remove_all(staging, ec);
        throw;
    }
}
