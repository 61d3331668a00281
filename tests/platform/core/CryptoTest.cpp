#include <gtest/gtest.h>

#include "platform/core/Crypto.h"

namespace {

TEST(CryptoTest, Base64RoundTripsAndKnownTexts) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const Case& c : cases) {
        EXPECT_EQ(crypto::Base64Encode(c.bytes), c.text);
        EXPECT_EQ(crypto::Base64Decode(c.text), c.bytes) << c.text;
    }
    const std::string all = [] {
        std::string s;
        for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
        return s;
    }();
    EXPECT_EQ(crypto::Base64Decode(crypto::Base64Encode(all)), all);
    EXPECT_EQ(crypto::Base64Decode("AA=="), std::string(1, '\0'));
}

TEST(CryptoTest, Base64DecodeRejectsMalformedText) {
    const char* bad[] = {
        "====",       // padding alone
        "A===",       // three padding characters
        "Zg=a",       // padding in the middle of a group
        "Zg==Zm8=",   // padding before the last group
        "Zm9v Zg==",  // white space
        "Zm9v\n",     // a trailing line feed
        " Zm9v",      // leading white space
        "Zm9",        // not whole groups
        "Zg",         // missing padding
        "Zm9v-_==",   // the URL alphabet
        "Zh==",       // set bits after the last byte
        "Zm9=",       // set bits after the last byte
    };
    for (const char* text : bad) EXPECT_THROW(crypto::Base64Decode(text), crypto::CryptoError) << text;
}

}  // namespace
