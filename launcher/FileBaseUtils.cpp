#include "launcher/FileBaseUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "foundation/TDebug.h"
#include "foundation/TUtilityBase.h"
#include "launcher/JavaHelper.h"
#include "launcher/PathRules.h"
#include "launcher/PlatformUtils.h"
#include "platform/core/TextCodec.h"
#include "platform/io/AppFacts.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/EngineLog.h"
#include "platform/io/FileDescriptor.h"
#include "platform/io/SettingsStore.h"
#include "platform/io/ZipReader.h"

namespace fs = std::filesystem;

std::string FileBaseUtils::gameLogicName = "l";
std::unordered_map<std::string, Estring> FileBaseUtils::MiscDict;

namespace {

constexpr std::string_view kInPackageMarker = "!/assets/";

bool IsAndroid() { return PlatformUtils::EnviormentTy() == EnviormentType::Android; }

std::string PlatformRoot(std::string_view engineFolder) {
    return std::string(engineFolder) + "/" + std::string(ToString(PlatformUtils::PlatformTy()));
}

// All bytes of a regular file, nullopt when there is none; a read error throws, and so does a
// file larger than maxBytes, before anything is read. One sized read: a module is megabytes.
std::optional<std::vector<std::uint8_t>> ReadIfExists(const std::string& path, std::uint64_t maxBytes) {
    engine::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            return std::nullopt;
        }
        throw fs::filesystem_error("cannot read file", path, std::make_error_code(std::errc::io_error));
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes) {
        throw fs::filesystem_error(
            "file is " + std::to_string(size) + " bytes, more than the cap of " + std::to_string(maxBytes),
            path, std::make_error_code(std::errc::file_too_large));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw fs::filesystem_error("cannot read file", path, std::make_error_code(std::errc::io_error));
        }
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

}  // namespace

std::string FileBaseUtils::StreamingAssetsPath() {
    return PlatformRoot(engine::AppFacts::StreamingAssetsPath());
}

std::string FileBaseUtils::JoinPath(std::string_view first, std::string_view second) {
    if (second.empty()) {
        return std::string(first);
    }
    if (first.empty() || second.front() == '/') {
        return std::string(second);
    }
    std::string out(first);
    if (out.back() != '/') {
        out += '/';
    }
    out += second;
    return out;
}

std::string FileBaseUtils::AbsolutePathToAssetPath(std::string_view path) {
    const std::size_t at = path.find("/Assets/");
    if (at == std::string_view::npos) {
        return {};
    }
    return std::string(path.substr(at + 1));
}

std::string FileBaseUtils::GetDirectoryPath(std::string_view detailPath) {
    const std::size_t at = detailPath.rfind('/');
    if (at == std::string_view::npos) {
        throw std::invalid_argument("path has no \"/\": " + std::string(detailPath));
    }
    return std::string(detailPath.substr(0, at));
}

std::string FileBaseUtils::StreamingAssetsPathReadPath(std::string_view url, std::string_view filename) {
    return JoinPath(StreamingAssetsPath() + std::string(url), filename);
}

std::optional<std::string> FileBaseUtils::StreamingAssetsPathReadString_UTF8(std::string_view url,
                                                                             std::string_view filename) {
    const std::string path = StreamingAssetsPathReadPath(url, filename);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (IsAndroid()) {
        bytes = JavaHelper::Instance.GetStreamAssets(path);
    } else {
        bytes = ReadIfExists(path, UINT64_MAX);
        if (!bytes) {
            throw fs::filesystem_error("file not found", path,
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        }
    }
    if (!bytes) {
        return std::nullopt;
    }
    std::string text(bytes->begin(), bytes->end());
    if (!text::IsStrictUtf8(text)) {
        text = text::Utf16ToUtf8(text::Utf8ToUtf16(text));
    }
    return text;
}

std::string FileBaseUtils::PersistentReadPath(std::string_view url, std::string_view filename) {
    return JoinPath(PlatformRoot(engine::AppFacts::PersistentDataPath()) + "/" + std::string(url), filename);
}

engine::Value FileBaseUtils::LoadResourceFile(std::string_view folderDir, std::string_view fileName) {
    return TUtilityBase::LoadResourceFile(folderDir, fileName);
}

bool FileBaseUtils::SaveBytes(const std::string& filePath, std::span<const std::uint8_t> bytes) {
    const fs::path target(filePath);
    const std::string folder = target.parent_path().string();
    TDebug::LogFormat("SaveBytes：{0}   {1}", filePath, folder);
    if (!folder.empty()) {
        fs::create_directories(folder);
    }
    try {
        engine::AtomicFile::Replace(target, bytes, 0644);
        return true;
    } catch (const std::exception& e) {
        TDebug::LogError(engine::Value(std::string(e.what())));
        return false;
    }
}

engine::LiveHold FileBaseUtils::UnGzipDirectoryFile(std::span<const std::uint8_t> zipData,
                                                    const std::string& fileDir,
                                                    const ZipUnpackLimits& limits) {
    engine::ZipReader::SetDefaultEntryNameEncodingUtf8();
    return ZipUnpacker::Unpack(zipData, fileDir, limits, [&](const std::string& name) {
        engine::EngineLog::Info(fileDir + "/" + name);
    });
}

std::optional<std::vector<std::uint8_t>> FileBaseUtils::SyncReadStreamFile(const std::string& path,
                                                                           std::uint64_t maxBytes) {
    if (!IsAndroid()) {
        return ReadIfExists(path, maxBytes);
    }
    if (path.find(kInPackageMarker) != std::string::npos) {
        return JavaHelper::Instance.GetStreamAssets(path);
    }
    auto bytes = ReadIfExists(path, maxBytes);
    if (!bytes) {
        engine::EngineLog::Error("文件不存在" + path);
    }
    return bytes;
}

bool FileBaseUtils::DeleteDirectory(const std::string& path) {
    try {
        if (fs::is_directory(path)) {
            fs::remove_all(path);
        }
        return true;
    } catch (const std::exception& e) {
        engine::EngineLog::Error(e.what());
        return false;
    }
}

bool FileBaseUtils::DeleteDirectoryUnlessHeld(const std::string& path) {
    std::error_code ec;
    if (engine::RemoveUnlessHeld(path, ec)) {
        return true;
    }
    if (ec) {
        engine::EngineLog::Error(fs::filesystem_error("cannot delete", path, ec).what());
    }
    return false;
}

bool FileBaseUtils::ClearDirectoryUnlessHeld(const std::string& path) {
    std::error_code ec;
    engine::SweepUnheld(path, "", ec);
    if (ec) {
        engine::EngineLog::Error(fs::filesystem_error("cannot empty", path, ec).what());
    }
    return !ec;
}

std::string FileBaseUtils::AotMetadataPath() {
    const float version = engine::SettingsStore::GetFloat("MetaVersion", 0.0f);
    return PersistentReadPath(AotMetaPath,
                              PathRules::VersionText(version) + "/" + PathRules::AotMetaLocalName());
}
