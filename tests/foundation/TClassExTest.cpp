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

}  // namespace
