#pragma once
// The version list's file name, the text digest that names the stored metadata file, and
// small file queries.

#include <cstdint>
#include <string>
#include <string_view>

class MD5Utils {
  public:
    inline static const std::string VersionMd5TxtName = "versionMd5.txt";

    // 32 lowercase hexadecimal digits of the MD5 of the text's UTF-16LE bytes (no byte-order
    // mark). Differs from the MD5 of the UTF-8 bytes for any non-empty text.
    static std::string MDEncode(std::string_view value);

    // Size in bytes of the file at dirPath (a file path, despite the name); 0 when no regular
    // file is there.
    static std::int64_t GetFileLength(const std::string& dirPath);

    // 32 lowercase hexadecimal digits of the MD5 of the file's bytes; "" when the file cannot
    // be read (never a digest that was not computed).
    static std::string MD5File(const std::string& file);

    // Does nothing; kept for the gameplay module, which calls it.
    static void CheckAndCreateVersion(const std::string& versionSavePath);
};
