#include "launcher/MD5Utils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Crypto.h"
#include "platform/core/TextCodec.h"

std::string MD5Utils::MDEncode(std::string_view value) {
    return crypto::ToHexLower(crypto::Md5(text::Utf16LeBytes(value)));
}

std::int64_t MD5Utils::GetFileLength(const std::string& dirPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dirPath, ec)) {
        return 0;
    }
    const auto size = std::filesystem::file_size(dirPath, ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

std::string MD5Utils::MD5File(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return {};
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return {};
    }
    return crypto::ToHexLower(crypto::Md5(bytes));
}

void MD5Utils::CheckAndCreateVersion(const std::string& /*versionSavePath*/) {}
