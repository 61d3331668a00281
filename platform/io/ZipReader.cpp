/*
 * Opens a ZIP archive through libzip and pairs each entry with its name exactly as stored. The
 * constructor first walks the central directory itself for the raw names, then lets libzip open
 * and check the same bytes, and joins both lists by index into the entry table. Open turns an
 * index of that table into a stream, whose Read holds the data to the size the archive declares.
 * Failures of the format or the data surface as ZipError.
 */
#include "platform/io/ZipReader.h"

#include <sys/stat.h>
#include <zip.h>

#include <atomic>
#include <utility>

namespace engine {
namespace {

// Atomic because it is process-wide; a reader samples it while opening, so a later change does not
// touch readers already built.
std::atomic<ZipNameEncoding> g_defaultEncoding{ZipNameEncoding::Guess};

// Reads a little-endian number of at most 4 bytes, highest byte first: 50 4B 05 06 gives
// 0x06054b50. It checks no bounds; callers make sure that the bytes exist.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

std::uint64_t Le64(std::span<const std::uint8_t> b, std::size_t at) {
    return Le(b, at, 4) | (static_cast<std::uint64_t>(Le(b, at + 4, 4)) << 32);
}

[[noreturn]] void Damaged(const std::string& why) { throw ZipError("damaged ZIP archive: " + why); }

// The raw names of the central directory, in order. libzip hides NUL bytes in names, so
// the directory is walked here to see the names exactly as stored.
std::vector<std::string> RawCentralNames(std::span<const std::uint8_t> b) {
    // Size of the end record without its comment.
    constexpr std::size_t kEocd = 22;
    if (b.size() < kEocd) {
        Damaged("too short");
    }
    std::size_t eocd = b.size() - kEocd;
    // The comment length is a 16-bit field, so the record starts at most 65535 bytes before its
    // latest possible place. In a 100000-byte archive the search runs from 99978 down to 34443.
    const std::size_t lowest = b.size() > kEocd + 0xFFFF ? b.size() - kEocd - 0xFFFF : 0;
    // The record whose comment ends the archive (a comment may hold the signature too).
    while (Le(b, eocd, 4) != 0x06054b50 || eocd + kEocd + Le(b, eocd + 20, 2) != b.size()) {
        // Tested before the decrement, so eocd cannot wrap below 0 in a small archive.
        if (eocd == lowest) {
            Damaged("no end of central directory");
        }
        --eocd;
    }
    std::uint64_t count = Le(b, eocd + 10, 2);
    std::uint64_t cdSize = Le(b, eocd + 12, 4);
    std::size_t cdEnd = eocd;
    // A ZIP64 archive keeps its real count and directory size in a wider record, as the 16-bit and
    // 32-bit fields may be too small. Its 20-byte locator stands directly before the end record.
    if (eocd >= 20 && Le(b, eocd - 20, 4) == 0x07064b50) {  // ZIP64 locator
        const std::size_t z64 = eocd - 20;
        // The ZIP64 record normally stands right before its locator (this also holds when
        // data precedes the archive); otherwise take the offset the locator gives.
        std::size_t record = z64 >= 56 ? z64 - 56 : 0;
        if (z64 < 56 || Le(b, record, 4) != 0x06064b50) {
            const std::uint64_t offset = Le64(b, z64 + 8);
            // The first test keeps the subtraction from wrapping; the second makes sure that a
            // 56-byte record fits before the locator, so the reads below stay in bounds.
            if (offset > z64 || z64 - offset < 56 ||
                Le(b, static_cast<std::size_t>(offset), 4) != 0x06064b50) {
                Damaged("bad ZIP64 end of central directory");
            }
            record = static_cast<std::size_t>(offset);
        }
        count = Le64(b, record + 32);
        cdSize = Le64(b, record + 40);
        cdEnd = record;
    }
    if (cdSize > cdEnd) {
        Damaged("central directory out of bounds");
    }
    // Counted back from the directory's end instead of using the stored offset, so bytes in front
    // of the archive do not shift it.
    std::size_t at = cdEnd - static_cast<std::size_t>(cdSize);
    std::vector<std::string> names;
    // The count comes from the archive, so no memory is reserved by it; too large a count stops at
    // the first place without a valid entry.
    for (std::uint64_t i = 0; i < count; ++i) {
        if (at + 46 > cdEnd || Le(b, at, 4) != 0x02014b50) {
            Damaged("bad central directory entry");
        }
        const std::size_t nameLen = Le(b, at + 28, 2);
        const std::size_t extraLen = Le(b, at + 30, 2);
        const std::size_t commentLen = Le(b, at + 32, 2);
        // The 46 fixed bytes are followed by name, extra field and comment. With a name of 8 bytes
        // and nothing else, the next entry starts 54 bytes on.
        if (at + 46 + nameLen + extraLen + commentLen > cdEnd) {
            Damaged("central directory entry out of bounds");
        }
        // The explicit length keeps NUL bytes in the name.
        names.emplace_back(reinterpret_cast<const char*>(b.data() + at + 46), nameLen);
        at += 46 + nameLen + extraLen + commentLen;
    }
    return names;
}

std::string LibzipError(zip_error_t* error) { return zip_error_strerror(error); }

}  // namespace

void ZipReader::SetDefaultEntryNameEncoding(ZipNameEncoding encoding) { g_defaultEncoding = encoding; }
ZipNameEncoding ZipReader::DefaultEntryNameEncoding() { return g_defaultEncoding; }

ZipReader::ZipReader(std::span<const std::uint8_t> archive) {
    const std::vector<std::string> rawNames = RawCentralNames(archive);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip that it does not own the buffer and must not free it.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (source == nullptr) {
        const std::string why = LibzipError(&error);
        zip_error_fini(&error);
        throw ZipError("cannot read ZIP archive: " + why);
    }
    archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive_ == nullptr) {
        // libzip takes over the source only when the open succeeds, so it is freed here. The
        // message is copied before zip_error_fini releases it.
        zip_source_free(source);
        const std::string why = LibzipError(&error);
        zip_error_fini(&error);
        Damaged(why);
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    // rawNames[i] is matched to libzip's entry i below, which makes sense only when both lists
    // have the same length.
    if (count < 0 || static_cast<std::uint64_t>(count) != rawNames.size()) {
        // The destructor does not run when the constructor throws, so the archive is released by
        // hand.
        zip_discard(archive_);
        Damaged("entry count does not match the central directory");
    }
    const ZipNameEncoding encoding = g_defaultEncoding;
    entries_.reserve(rawNames.size());
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive_, i, ZIP_FL_ENC_GUESS, &st) != 0) {
            // Copied first, because the text belongs to the archive being discarded.
            const std::string why = zip_strerror(archive_);
            zip_discard(archive_);
            Damaged(why);
        }
        Entry e;
        e.rawName = rawNames[i];
        e.name = encoding == ZipNameEncoding::Utf8 || st.name == nullptr ? e.rawName : std::string(st.name);
        e.size = st.size;
        e.compressedSize = st.comp_size;
        // The method field means something only when its valid bit is set.
        e.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && st.encryption_method != ZIP_EM_NONE;
        e.compressionSupported = zip_compression_method_supported(st.comp_method, 0) != 0;
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive_, i, 0, &opsys, &attributes) == 0) {
            if (opsys == ZIP_OPSYS_UNIX) {
                // Unix systems store the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
                // octal 120777, a symbolic link.
                const auto mode = static_cast<mode_t>(attributes >> 16);
                e.isDirectory = S_ISDIR(mode);
                e.isSymlink = S_ISLNK(mode);
            } else if (opsys == ZIP_OPSYS_DOS) {
                e.isDirectory = (attributes & 0x10) != 0;
            }
        }
        // A trailing slash marks a folder whatever the attributes say.
        if (!e.name.empty() && e.name.back() == '/') {
            e.isDirectory = true;
        }
        entries_.push_back(std::move(e));
    }
}

ZipReader::~ZipReader() {
    if (archive_ != nullptr) {
        zip_discard(archive_);
    }
}

ZipReader::EntryStream ZipReader::Open(std::size_t index) {
    // An index out of range throws std::out_of_range, not ZipError.
    const Entry& entry = entries_.at(index);
    zip_file_t* file = zip_fopen_index(archive_, index, 0);
    if (file == nullptr) {
        throw ZipError("ZIP entry \"" + entry.name + "\" cannot be read: " + zip_strerror(archive_));
    }
    return EntryStream(file, entry.name, entry.size);
}

ZipReader::EntryStream::EntryStream(zip_file* file, std::string entryName, std::uint64_t declaredSize)
    : file_(file), entryName_(std::move(entryName)), declaredSize_(declaredSize) {}

ZipReader::EntryStream::EntryStream(EntryStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      entryName_(std::move(other.entryName_)),
      declaredSize_(other.declaredSize_),
      read_(other.read_) {}

ZipReader::EntryStream& ZipReader::EntryStream::operator=(EntryStream&& other) noexcept {
    // Without this test, a self-move would close the file it is about to keep.
    if (this != &other) {
        if (file_ != nullptr) {
            zip_fclose(file_);
        }
        file_ = std::exchange(other.file_, nullptr);
        entryName_ = std::move(other.entryName_);
        declaredSize_ = other.declaredSize_;
        read_ = other.read_;
    }
    return *this;
}

ZipReader::EntryStream::~EntryStream() {
    if (file_ != nullptr) {
        zip_fclose(file_);
    }
}

std::size_t ZipReader::EntryStream::Read(std::span<std::uint8_t> buffer) {
    // One byte past the declared size is asked for at most, so a longer entry shows itself
    // without its excess being handed out.
    const std::uint64_t room = declaredSize_ - read_ + 1;
    // With 10 bytes declared and 10 read, room is 1: a healthy entry then returns 0, while a
    // longer one yields an 11th byte and fails below.
    const std::size_t ask = room < buffer.size() ? static_cast<std::size_t>(room) : buffer.size();
    const zip_int64_t n = zip_fread(file_, buffer.data(), ask);
    if (n < 0) {
        throw ZipError("ZIP entry \"" + entryName_ + "\" is damaged: " + zip_file_strerror(file_));
    }
    read_ += static_cast<std::uint64_t>(n);
    if (read_ > declaredSize_) {
        throw ZipError("ZIP entry \"" + entryName_ + "\" is damaged: it holds more than the " +
                       std::to_string(declaredSize_) + " bytes it declares");
    }
    // An empty buffer also gives 0 bytes without being at the end, so it is left out. Callers must
    // read until 0 for this check to run.
    if (n == 0 && read_ != declaredSize_ && !buffer.empty()) {
        throw ZipError("ZIP entry \"" + entryName_ + "\" is damaged: it holds " + std::to_string(read_) +
                       " of the " + std::to_string(declaredSize_) + " bytes it declares");
    }
    return static_cast<std::size_t>(n);
}

}  // namespace engine
