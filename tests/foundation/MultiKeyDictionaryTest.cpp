// The two-key dictionary: the item accessor creates the inner dictionary, ContainsKey never does.

#include <gtest/gtest.h>

#include <string>

#include "foundation/MultiKeyDictionary.h"

namespace {

TEST(MultiKeyDictionaryTest, ItemAccessorCreatesAndKeepsTheInnerDictionary) {
    MultiKeyDictionary<std::string, int, std::string> dict;
    EXPECT_TRUE(dict["a"].empty());
    EXPECT_EQ(dict.size(), 1u);  // the empty inner dictionary stays behind
    dict["a"][1] = "one";
    dict["a"][2] = "two";
    EXPECT_EQ(dict["a"].size(), 2u);
    EXPECT_EQ(dict.size(), 1u);
}

TEST(MultiKeyDictionaryTest, ContainsKeyLeavesNothingBehind) {
    MultiKeyDictionary<int, int, double> dict;
    EXPECT_FALSE(dict.ContainsKey(7, 1));
    EXPECT_TRUE(dict.empty());
    dict[7][1] = 0.5;
    EXPECT_TRUE(dict.ContainsKey(7, 1));
    EXPECT_FALSE(dict.ContainsKey(7, 2));
    EXPECT_FALSE(dict.ContainsKey(8, 1));
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict[7].size(), 1u);
}

}  // namespace
