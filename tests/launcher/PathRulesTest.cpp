#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "launcher/PathRules.h"

namespace {

TEST(PathRulesTest, VersionTextIsGeneralFormatWithSevenDigits) {
    const std::vector<std::pair<float, std::string>> cases = {
        {2.0f, "2"},
        {1.25f, "1.25"},
        {1.5f, "1.5"},
        {0.0f, "0"},
        {0.1f, "0.1"},
        {1.1f, "1.1"},
        {10.0f, "10"},
        {-3.0f, "-3"},
        {123456.7f, "123456.7"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {3.14159274f, "3.141593"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(PathRules::VersionText(value), text) << value;
    }
}

TEST(PathRulesTest, ParseVersionNumberRules) {
    const std::vector<std::pair<std::string, float>> good = {
        {"1.5", 1.5f},
        {"2", 2.0f},
        {" 2 ", 2.0f},
        {"\t3\r\n", 3.0f},
        {"+3", 3.0f},
        {"-1", -1.0f},
        {"1e2", 100.0f},
        {"1E-1", 0.1f},
        {".5", 0.5f},
        {"0.1", 0.1f},
        {"007", 7.0f},
        {"1.25", 1.25f},
        {"16777217", 16777216.0f},
    };
    for (const auto& [text, value] : good) {
        const auto parsed = PathRules::ParseVersion(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
    const std::vector<std::string> bad = {"",    " ",    "abc",  "1.0.3", "NaN",  "nan",  "Infinity",
                                          "inf", "-inf", "1e39", "1,5",   "0x10", "1.5x", "- 1",
                                          "+-1", "1 2",  "e5",   "1e",    "."};
    for (const auto& text : bad) {
        EXPECT_FALSE(PathRules::ParseVersion(text).has_value()) << text;
    }
}

TEST(PathRulesTest, WrittenVersionsReadBackToTheSameValue) {
    for (const float v : {2.0f, 1.25f, 1.5f, 0.1f, 1.1f, 3.3f, 100.01f, 123456.7f, 0.0001f}) {
        const std::string text = PathRules::VersionText(v);
        const auto back = PathRules::ParseVersion(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, v) << text;
        EXPECT_EQ(PathRules::VersionText(*back), text);
    }
}

TEST(PathRulesTest, OnlySafeTextsMayStandInAUrlPath) {
    for (const std::string ok : {"1.0.3", "2", "1.5", "v2_beta-1", "...", "1..2"}) {
        EXPECT_TRUE(PathRules::IsUrlSafeVersion(ok)) << ok;
    }
    for (const std::string bad :
         {"", ".", "..", "1/2", "../x", "1?x=1", "1#x", "1 2", "%2e%2e", "1\\2", "a:b", "\xe4\xb8\xad",
          "NaN ", "Infinity/", "NaN", "nan", "-Infinity", "INF", "-inf"}) {
        EXPECT_FALSE(PathRules::IsUrlSafeVersion(bad)) << bad;
    }
}

TEST(PathRulesTest, AotMetaLocalNameIsTheUtf16Md5OfAotMeta) {
    EXPECT_EQ(PathRules::AotMetaLocalName(), "d8a939b8921dba115b1ee2ac648e77e5");
}

}  // namespace
