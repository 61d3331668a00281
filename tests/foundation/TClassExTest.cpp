// The character scrambler: its own inverse for any text, the mod rule, null text.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/ScramblerConstants.h"
#include "foundation/TClassEx.h"
#include "platform/core/TextCodec.h"

namespace {

TEST(TClassExTest, TwiceWithTheSameModRestoresTheText) {
    const std::string texts[] = {
        "",
        "a",
        "hello world",
        "中文，全角标点！",
        "\xF0\x9F\x98\x80 pair",   // U+1F600, a surrogate pair
        "lone \xED\xA0\x80 high",  // a lone surrogate (generalized UTF-8)
        std::string("nul\0inside", 10),
        std::string(200, 'x'),  // longer than the 63 masks
    };
    const int32_t mods[] = {3, 0, 1, -1, 1020, 1021, -1021, INT_MAX, INT_MIN};
    for (const std::string& text : texts) {
        for (int32_t mod : mods) {
            const std::string once = TClassEx::ToEncString(text, mod);
            EXPECT_EQ(text::Utf16Length(once), text::Utf16Length(text)) << mod;
            EXPECT_EQ(TClassEx::ToEncString(once, mod), text) << mod;
            if (!text.empty()) {
                EXPECT_NE(once, text) << mod;
            }
        }
    }
}

TEST(TClassExTest, ModRule) {
    const std::string text = "scramble me";
    // 0 and R both become -R; R + 1 becomes 1 - R; a mod inside the bound is kept.
    EXPECT_EQ(TClassEx::ToEncString(text, 0), TClassEx::ToEncString(text, scrambler::kModBound));
    EXPECT_EQ(TClassEx::ToEncString(text, scrambler::kModBound + 1),
              TClassEx::ToEncString(text, 1 - scrambler::kModBound));
    EXPECT_NE(TClassEx::ToEncString(text, 3), TClassEx::ToEncString(text, 4));
    EXPECT_NE(TClassEx::ToEncString(TClassEx::ToEncString(text, 3), 4), text);
    EXPECT_EQ(TClassEx::ToEncString(text), TClassEx::ToEncString(text, 3));
}

TEST(TClassExTest, NullTextGivesEmpty) { EXPECT_EQ(TClassEx::ToEncString(nullptr, 5), ""); }

// Worked by hand: unit c at i becomes c ^ m ^ EncryptMods[i % 63] with the masks 0xD5E3,
// 0x98AB, 0x3C19 first; m is 3, or 0xFC03 (-1021) for mod 0, 0xFC04 (1 - 1021) for 1022.
TEST(TClassExTest, HandWorkedUnits) {
    struct Case {
        int32_t mod;
        std::u16string units;
    };
    const Case cases[] = {
        {3, u"\xD581\x98CA\x7237"},  // 0x61 ^ 3 ^ 0xD5E3, 0x62 ^ 3 ^ 0x98AB, 0x4E2D ^ 3 ^ 0x3C19
        {0, u"\x2981\x64CA\x8E37"},
        {1022, u"\x2986\x64CD\x8E30"},
        {-5, u"\x2A79\x6732\x8DCF"},  // m = 0xFFFB
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::Utf8ToUtf16(TClassEx::ToEncString("ab中", c.mod)), c.units) << c.mod;
    // Unit 63 takes the first mask again.
    const std::u16string long64 = text::Utf8ToUtf16(TClassEx::ToEncString(std::string(64, 'a'), 3));
    EXPECT_EQ(long64[63], u'\xD581');
}

}  // namespace
