#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ScopedTempDir.h"
#include "platform/core/Crypto.h"
#include "launcher/MD5Utils.h"

namespace {

TEST(MD5UtilsTest, MDEncodeHashesUtf16LittleEndianBytes) {
    const std::vector<std::pair<std::string, std::string>> pins = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "4144e195f46de78a3623da7364d04f11"},
        {"AotMeta", "d8a939b8921dba115b1ee2ac648e77e5"},
        {"\xF0\x9F\x98\x80", "713b431f5caa0d142bea157989c96852"},  // U+1F600, a surrogate pair
    };
    for (const auto& [value, digest] : pins) {
        EXPECT_EQ(MD5Utils::MDEncode(value), digest) << value;
        if (!value.empty()) {
            EXPECT_NE(MD5Utils::MDEncode(value), crypto::ToHexLower(crypto::Md5(value)));
        }
    }
}

class MD5UtilsFileTest : public ::testing::Test {
  protected:
    ScopedTempDir dir_{"md5utils"};
};

TEST_F(MD5UtilsFileTest, FileLengthAndDigest) {
    const std::string bytes("abc\0def", 7);
    const std::string file = dir_.Write("f.bin", bytes);
    EXPECT_EQ(MD5Utils::GetFileLength(file), 7);
    EXPECT_EQ(MD5Utils::MD5File(file), crypto::ToHexLower(crypto::Md5(bytes)));
    EXPECT_EQ(MD5Utils::MD5File(dir_.Write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(MD5UtilsFileTest, MissingFileOrFolderGivesZeroAndNoDigest) {
    EXPECT_EQ(MD5Utils::GetFileLength(dir_ / "missing"), 0);
    EXPECT_EQ(MD5Utils::GetFileLength(dir_.Path().string()), 0);
    EXPECT_EQ(MD5Utils::MD5File(dir_ / "missing"), "");
    EXPECT_EQ(MD5Utils::MD5File(dir_.Path().string()), "");
    MD5Utils::CheckAndCreateVersion(dir_ / "v");
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "v"));
}

}  // namespace
