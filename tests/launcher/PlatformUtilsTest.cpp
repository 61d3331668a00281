#include "launcher/PlatformUtils.h"

#include <gtest/gtest.h>

#include <climits>

TEST(PlatformUtilsTest, BothValuesAreAndroidAndWrittenByName) {
    EXPECT_EQ(PlatformUtils::PlatformTy(), PlatformType::Android);
    EXPECT_EQ(PlatformUtils::EnviormentTy(), EnviormentType::Android);
    EXPECT_EQ(ToString(PlatformUtils::PlatformTy()), "Android");
    EXPECT_FALSE(PlatformUtils::IsEditor());
}

TEST(PlatformUtilsTest, TestOverrideEndsWithItsScope) {
    {
        PlatformUtils::ScopedOverride editor(EnviormentType::Editor);
        EXPECT_EQ(PlatformUtils::EnviormentTy(), EnviormentType::Editor);
    }
    EXPECT_EQ(PlatformUtils::EnviormentTy(), EnviormentType::Android);
}

TEST(PlatformUtilsTest, ChannelIsAlwaysSelf) {
    for (int group : {0, 7, -1, INT_MIN}) EXPECT_EQ(PlatformUtils::GetAppInfoChannel(group), "Self");
    for (const char* group : {"", "7", "abc"}) EXPECT_EQ(PlatformUtils::GetAppInfoChannel(std::string_view(group)), "Self");
    EXPECT_EQ(PlatformUtils::GetAppInfoChannel(static_cast<const std::string*>(nullptr)), "Self");
}

TEST(PlatformUtilsTest, IsContainsStrArray) {
    struct Case {
        std::vector<std::string> items;
        std::string str;
        bool expected;
    };
    const Case cases[] = {
        {{}, "abc", false},
        {{""}, "abc", true},
        {{""}, "", true},
        {{"abcd"}, "abc", false},  // longer than str, even though str is its beginning
        {{"x", "bc"}, "abc", true},
        {{"B"}, "abc", false},  // ordinal: case matters
    };
    for (const Case& c : cases) EXPECT_EQ(ToolBaseUtils::IsContainsStrArray(c.items, c.str), c.expected) << c.str;
}

TEST(PlatformUtilsTest, EditorHelpersAreInert) {
    std::string dir = "keep";
    EXPECT_EQ(EditorUtils::SelectObjectPathInfo(dir), "");
    EXPECT_EQ(dir, "keep");
    EXPECT_EQ(EditorUtils::GetAssetPathsFromAssetBundleAndAssetName("a", "b"), nullptr);
    EXPECT_EQ(EditorUtils::LoadAssetAtPath("p", "T"), nullptr);
    EXPECT_EQ(EditorUtils::LoadLevelAsyncInPlayMode("p"), nullptr);
}
