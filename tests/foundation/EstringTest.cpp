// Estring: a text kept as two masked copies of its UTF-16 units.

#include "foundation/Estring.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/TextCodec.h"
#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

struct TextCase {
    const char* name;
    std::string text;  // UTF-8; lone surrogates in generalized UTF-8
    int32_t units;
};

const TextCase kTexts[] = {
    {"empty", "", 0},
    {"ascii", "Hotfix", 6},
    {"chinese", "上述文本输出时间", 8},
    {"full-width punctuation", "错误码：", 4},
    {"surrogate pair", "\xF0\x9F\x98\x80", 2},    // U+1F600
    {"lone surrogate", "a\xED\xA0\x80z", 3},     // U+D800 between two letters
    {"nul unit", std::string("a\0b", 3), 3},
    {"units 0x00FF and 0xFF00", "\xC3\xBF\xEF\xBC\x80", 2},
};

TEST(EstringTest, TextsReadBackUnitForUnit) {
    for (const auto& c : kTexts) {
        SCOPED_TRACE(c.name);
        const Estring e(c.text);
        EXPECT_EQ(e.ToString(), c.text);
        EXPECT_EQ(static_cast<std::string>(e), c.text);
        EXPECT_EQ(e.GetStringLength(), c.units);
    }
    const Estring none;
    EXPECT_EQ(none.ToString(), "");
    EXPECT_EQ(none.GetStringLength(), 0);
    EXPECT_EQ(Estring(static_cast<const char*>(nullptr)).GetStringLength(), 0);
}

// The masks are nonzero and change only the low 8 bits of each unit, in both copies.
TEST(EstringTest, BothCopiesAreMaskedOnTheLowByte) {
    const std::string text = "上述ab";
    const Estring e(text);
    const std::u16string units = text::Utf8ToUtf16(text);
    const int32_t mask0 = ProtectedWordsPeer::ClassMask(e, 0);
    const int32_t mask1 = ProtectedWordsPeer::ClassMask(e, 1);
    const uint8_t own = ProtectedWordsPeer::MMask(e);
    EXPECT_NE(own, 0);
    EXPECT_GT(mask0, 0);
    EXPECT_LT(mask0, 256);
    EXPECT_GT(mask1, 0);
    EXPECT_LT(mask1, 256);
    const auto& first = ProtectedWordsPeer::MMeditor(e);
    const auto& second = ProtectedWordsPeer::MString(e);
    ASSERT_EQ(first.size(), units.size());
    ASSERT_EQ(second.size(), units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(first[i], static_cast<char16_t>(units[i] ^ mask1));
        EXPECT_EQ(second[i], static_cast<char16_t>(units[i] ^ own ^ mask0 ^ mask1));
        EXPECT_NE(first[i], units[i]);
        EXPECT_EQ(first[i] & 0xFF00, units[i] & 0xFF00);
    }
}

TEST(EstringTest, EqualsIsIdentityWhileTextsAndHashesAgree) {
    const Estring a("相同的文本"), b("相同的文本");
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(a));
    EXPECT_EQ(a.ToString(), b.ToString());
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(std::hash<Estring>{}(a), std::hash<Estring>{}(b));
    const Estring copy = a;
    EXPECT_EQ(copy.ToString(), "相同的文本");
}

}  // namespace
