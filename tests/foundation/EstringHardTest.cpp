// EstringHard: a text kept encrypted under a key of the object's own.

#include "foundation/EstringHard.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

using Encrypt::EstringHard;

TEST(EstringHardTest, CiphertextLengthIsTheNextWholeBlock) {
    struct Case {
        std::string text;
        int32_t length;
    };
    const Case cases[] = {
        {"", 16},
        {"a", 16},
        {std::string(15, 'x'), 16},
        {std::string(16, 'x'), 32},  // a full block gets a whole block of padding
        {std::string(17, 'x'), 32},
        {"上述文本输出时间", 32},  // 24 UTF-8 bytes
    };
    for (const auto& c : cases) {
        const EstringHard e(c.text);
        EXPECT_EQ(e.GetStringLength(), c.length) << c.text;
        EXPECT_EQ(e.ToString(), c.text);
        if (c.text.size() >= 8) {  // shorter texts may turn up in random bytes by chance
            EXPECT_EQ(ProtectedWordsPeer::MString(e).find(c.text), std::string::npos);
        }
    }
    const EstringHard none;
    EXPECT_EQ(none.GetStringLength(), 0);
    EXPECT_EQ(none.ToString(), "");
}

// Bytes pass through exactly, lone surrogates (generalized UTF-8) and NUL included.
TEST(EstringHardTest, BytesReadBackExactly) {
    const std::string texts[] = {"a\xED\xA0\x80z", std::string("\0\0x", 3), "\xF0\x9F\x98\x80", "错误码："};
    for (const auto& text : texts) {
        const EstringHard e(text);
        EXPECT_EQ(static_cast<std::string>(e), text);
    }
}

TEST(EstringHardTest, EachObjectHasItsOwnKey) {
    const EstringHard first("first text"), second("second text"), same("first text");
    EXPECT_EQ(first.ToString(), "first text");
    EXPECT_EQ(second.ToString(), "second text");
    EXPECT_NE(ProtectedWordsPeer::MMask(first), ProtectedWordsPeer::MMask(same));
    EXPECT_NE(ProtectedWordsPeer::MString(first), ProtectedWordsPeer::MString(same));
    EXPECT_FALSE(first.Equals(same));
    EXPECT_EQ(first.GetHashCode(), same.GetHashCode());
}

}  // namespace
