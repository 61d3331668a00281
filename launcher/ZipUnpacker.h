#pragma once
// Unpacks a ZIP archive from memory into a folder without ever writing outside it, and
// without leaving a half-unpacked folder behind: every entry name is checked before
// anything is written, the entries go into a staging folder beside the target, and only a
// complete unpack is moved into place. Another process unpacking beside it is safe: its
// staging folder is held (engine::LiveHold) and only those of dead processes are swept.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/io/LiveHold.h"

struct ZipUnpackLimits {
    std::size_t maxEntries = 65536;            // every entry counts, folders included
    std::uint64_t maxTotalBytes = 1ULL << 30;  // sum of the unpacked file sizes
};

class ZipUnpacker {
  public:
    // Called once per file entry, before it is written, with the entry's name as stored.
    using EntryListener = std::function<void(const std::string& entryName)>;

    // Unpacks archive into targetDir (parents of targetDir are created). Entries with an
    // empty name are skipped. Folder entries and the parents of file entries are created.
    // When targetDir does not exist, the staging folder is renamed to it; otherwise each
    // file is moved into place by rename and other files in targetDir stay. Gives a hold on
    // targetDir, taken before the move into place: while it is kept, a process emptying the
    // parent folder leaves targetDir alone.
    //
    // Throws engine::ZipError (archive, entry name, caps, encrypted or damaged entry) or
    // std::filesystem::filesystem_error (disk). Whatever fails, targetDir is as it was
    // (absent if it was absent), except when a rename fails in the final moves, and nothing
    // is written outside targetDir and its staging sibling, which is removed.
    static engine::LiveHold Unpack(std::span<const std::uint8_t> archive,
                                   const std::filesystem::path& targetDir, const ZipUnpackLimits& limits = {},
                                   const EntryListener& onFile = {});

    // Why an entry name may not be unpacked ("" when it may): absolute, drive prefix,
    // backslash, NUL, a ".." segment, or (when utf8) not valid UTF-8.
    static std::string RejectReason(std::string_view rawName, bool utf8);
};
