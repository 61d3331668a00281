#pragma once
// Reads a ZIP archive held in memory: its entries in archive order, with their raw and
// decoded names, kinds and sizes, and each entry's data as a checked stream. How raw entry
// names are decoded is a process-wide setting (the start-up chain sets UTF-8).

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace engine {

// A damaged, truncated or unreadable archive, or an entry whose data fails its checks.
struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class ZipNameEncoding {
    Guess,  // UTF-8 when the raw name is valid UTF-8 or flagged so, otherwise code page 437
    Utf8,   // the raw bytes are taken as UTF-8 whatever the flags say
};

class ZipReader {
  public:
    struct Entry {
        std::string rawName;       // the bytes as stored, NUL bytes included
        std::string name;          // decoded by the default encoding at open time
        bool isDirectory = false;  // name ends with "/" or the attributes say folder
        bool isSymlink = false;    // Unix attributes say symbolic link
        bool encrypted = false;
        bool compressionSupported = true;
        std::uint64_t size = 0;  // uncompressed size as the archive declares it
        std::uint64_t compressedSize = 0;
    };

    // Reads one entry's data; the CRC is checked when the end is reached, and the size as it
    // goes: an entry that yields more bytes than it declares fails as soon as it does (its
    // data is never taken beyond the declared size), one that yields fewer fails at its end.
    class EntryStream {
      public:
        EntryStream(EntryStream&&) noexcept;
        EntryStream& operator=(EntryStream&&) noexcept;
        ~EntryStream();
        // Fills up to buffer.size() bytes; 0 at the end. Throws ZipError on damaged data.
        std::size_t Read(std::span<std::uint8_t> buffer);

      private:
        friend class ZipReader;
        EntryStream(zip_file* file, std::string entryName, std::uint64_t declaredSize);
        zip_file* file_;
        std::string entryName_;
        std::uint64_t declaredSize_ = 0;
        std::uint64_t read_ = 0;
    };

    static void SetDefaultEntryNameEncoding(ZipNameEncoding encoding);
    static ZipNameEncoding DefaultEntryNameEncoding();
    // The start-up chain's call: entry names are read as UTF-8 from now on.
    static void SetDefaultEntryNameEncodingUtf8() { SetDefaultEntryNameEncoding(ZipNameEncoding::Utf8); }

    // Does not copy: archive must stay alive and unchanged as long as the reader and its
    // streams. Throws ZipError when the bytes are not a readable archive.
    explicit ZipReader(std::span<const std::uint8_t> archive);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    // Throws ZipError when the entry cannot be opened (encrypted, unknown method, damaged).
    EntryStream Open(std::size_t index);

  private:
    zip* archive_ = nullptr;
    std::vector<Entry> entries_;
};

}  // namespace engine
