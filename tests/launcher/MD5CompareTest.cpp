#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "launcher/MD5Compare.h"

namespace {

template <class V>
std::vector<std::pair<std::string, V>> Entries(const VersionTable<V>& table) {
    return {table.begin(), table.end()};
}

using Md5Entries = std::vector<std::pair<std::string, std::string>>;

struct ParseCase {
    const char* label;
    std::string text;
    Md5Entries expected;
};

TEST(MD5CompareTest, ParseVersionFileRules) {
    const std::vector<ParseCase> cases = {
        {"empty text", "", {}},
        {"one line with line feed", "a,1,10\n", {{"a", "1"}}},
        {"no trailing line feed", "a,1,10\nb,2,20", {{"a", "1"}, {"b", "2"}}},
        {"two trailing line feeds", "a,1,10\n\n", {{"a", "1"}}},
        {"line order kept", "z,1,1\na,2,2\nm,3,3\n", {{"z", "1"}, {"a", "2"}, {"m", "3"}}},
        {"one field ignored", "lonely\na,1,1\n", {{"a", "1"}}},
        {"two fields keep carriage return in md5", "a,1\r\n", {{"a", "1\r"}}},
        {"extra fields ignored", "a,1,2,3,4\n", {{"a", "1"}}},
        {"nothing trimmed", " a , 1 ,2\n", {{" a ", " 1 "}}},
        {"empty name and md5", ",,\n", {{"", ""}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Entries(MD5Compare::ParseVersionFile(c.text)), c.expected) << c.label;
    }
}

TEST(MD5CompareTest, ParseVersionSizeNumberRules) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"12", 12},
        {" 12\r", 12},
        {"\t7 ", 7},
        {"+5", 5},
        {"-3", -3},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"1.5", 0},
        {"1e3", 0},
        {"0x10", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"+", 0},
        {"", 0},
        {"+-1", 0},
    };
    for (const auto& [field, expected] : cases) {
        const auto table = MD5Compare::ParseVersionSize("f,md5," + field + "\n");
        ASSERT_EQ(table.size(), 1u) << field;
        EXPECT_EQ(*table.Find("f"), expected) << "size field \"" << field << "\"";
    }
}

TEST(MD5CompareTest, ParseVersionSizeCountsOnlyLinesWithThreeFields) {
    const auto table = MD5Compare::ParseVersionSize("a,1\nb,2,20\nc\n");
    EXPECT_EQ((Entries(table)), (std::vector<std::pair<std::string, std::int32_t>>{{"b", 20}}));
}

TEST(MD5CompareTest, DuplicateNamesAreAnArgumentError) {
    const std::string dup = "a,1,1\nb,2,2\na,3,3\n";
    EXPECT_THROW(MD5Compare::ParseVersionFile(dup), std::invalid_argument);
    EXPECT_THROW(MD5Compare::ParseVersionSize(dup), std::invalid_argument);
    EXPECT_THROW(MD5Compare::CompareVersion("", dup), std::invalid_argument);
    EXPECT_THROW(MD5Compare::CompareVersion(dup, "a,1,1\n"), std::invalid_argument);
    EXPECT_THROW(MD5Compare::CompareVersion("", dup, true), std::invalid_argument);
    // A duplicate among two-field lines fails the md5 map but not the size map.
    EXPECT_THROW(MD5Compare::ParseVersionFile("a,1\na,2\n"), std::invalid_argument);
    EXPECT_EQ(MD5Compare::ParseVersionSize("a,1\na,2\n").size(), 0u);
}

TEST(MD5CompareTest, CompareVersionReportsNewListInLineOrder) {
    const std::string oldList = "a,1,10\nb,2,20\ngone,9,90\n";
    const std::string newList = "c,3,30\nb,2,21\na,7\n";
    const auto items = MD5Compare::CompareVersion(oldList, newList);
    ASSERT_EQ(items.size(), 3u);

    EXPECT_EQ(items[0].ItemName, "c");
    EXPECT_EQ(items[0].OldValue, "");
    EXPECT_EQ(items[0].NewValue, "3");
    EXPECT_EQ(items[0].FileSize, 30);
    EXPECT_TRUE(items[0].NeedUpdate());

    EXPECT_EQ(items[1].ItemName, "b");
    EXPECT_EQ(items[1].OldValue, "2");
    EXPECT_EQ(items[1].FileSize, 21);
    EXPECT_FALSE(items[1].NeedUpdate());

    EXPECT_EQ(items[2].ItemName, "a");
    EXPECT_EQ(items[2].OldValue, "1");
    EXPECT_EQ(items[2].NewValue, "7");
    EXPECT_EQ(items[2].FileSize, 0) << "a two-field line has no size";
    EXPECT_TRUE(items[2].NeedUpdate());
    for (const auto& item : items) {
        EXPECT_FALSE(item.IsUpdateOver);
    }

    EXPECT_EQ(MD5Compare::CompareVersion(oldList, newList, false), (std::vector<std::string>{"c", "a"}));
}

TEST(MD5CompareTest, ComparingAgainstAnEmptyOldListReportsEveryFile) {
    const auto items = MD5Compare::CompareVersion("", "x,1,1\ny,2,2\n");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].OldValue, "");
    EXPECT_EQ(items[1].OldValue, "");
    EXPECT_EQ(MD5Compare::CompareVersion("", "x,1,1\ny,2,2\n", true), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(MD5Compare::CompareVersion("x,1,1\n", "").empty());
}

TEST(MD5CompareTest, PartialUpdateKeepsOldDigestAndNewSize) {
    auto items = MD5Compare::CompareVersion("done,old1,1\nlater,old2,2\n",
                                            "done,new1,11\nlater,new2,22\nfresh,new3,33\n");
    items[0].IsUpdateOver = true;
    const std::string written = MD5Compare::GetNewMd5Str(items);
    EXPECT_EQ(written, "done,new1,11\nlater,old2,22\nfresh,,33\n");
    // The next comparison reports the unfinished files again.
    EXPECT_EQ(MD5Compare::CompareVersion(written, "done,new1,11\nlater,new2,22\nfresh,new3,33\n", true),
              (std::vector<std::string>{"later", "fresh"}));
}

TEST(MD5CompareTest, WriterRoundTripsThroughParsers) {
    std::vector<CompareItem> items;
    items.emplace_back("neg", "m1", "m1");
    items.back().FileSize = -2147483647 - 1;
    items.emplace_back("cr", "m2\r", "m2\r");
    const std::string text = MD5Compare::GetNewMd5Str(items);
    EXPECT_EQ(text, "neg,m1,-2147483648\ncr,m2\r,0\n");
    EXPECT_EQ(*MD5Compare::ParseVersionFile(text).Find("cr"), "m2\r");
    EXPECT_EQ(*MD5Compare::ParseVersionSize(text).Find("neg"), -2147483647 - 1);
    EXPECT_EQ(MD5Compare::GetNewMd5Str({}), "");
}

TEST(MD5CompareTest, WriterRefusesFieldsThatWouldNotReadBack) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"a,b", "m"}, {"a\nb", "m"}, {"a", "m,1"}, {"a", "m\n"}};
    for (const auto& [name, md5] : bad) {
        std::vector<CompareItem> items;
        items.emplace_back(name, md5, md5);
        EXPECT_THROW(MD5Compare::GetNewMd5Str(items), std::invalid_argument) << name << " / " << md5;
    }
    // Only the digest that is written counts: a bad new digest of an unfinished file is not.
    std::vector<CompareItem> items;
    items.emplace_back("a", "old", "new,bad");
    EXPECT_EQ(MD5Compare::GetNewMd5Str(items), "a,old,0\n");
}

}  // namespace
