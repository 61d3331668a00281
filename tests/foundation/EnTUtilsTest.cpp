// The keyed byte cipher: round trips, table shape, key rules, interval forms, the caches and
// their decoys, and golden tables that pin the derivation.

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "foundation/EnTUtils.h"
#include "platform/core/Crypto.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int64_t kCodes[] = {10'000'000'000'000'000, 12'345'678'901'234'567, 99'999'999'999'999'999,
                              std::numeric_limits<int64_t>::max() - 1};
const std::string kPasswords[] = {"12345678",
                                  "password1234",
                                  "密码是八个字符长的",
                                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                                  "abcd",
                                  std::string(8, '\0'),
                                  std::string(300, 'z')};

class EnTUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { EnTUtils::ResetForTest(); }
    void TearDown() override { EnTUtils::ResetForTest(); }

    static Bytes AllBytesTwice() {
        Bytes data(512);
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
        return data;
    }
    static bool IsPermutation(const std::vector<uint8_t>& table) {
        if (table.size() != 256) return false;
        std::vector<bool> seen(256);
        for (uint8_t v : table) seen[v] = true;
        return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
    }
    static std::size_t CacheSize() {
        return EnTUtils::EncryptKeyDict.size() + EnTUtils::DecryptKeyDict.size() +
               EnTUtils::EncryptKeyDict_Hard.size() + EnTUtils::DecryptKeyDict_Hard.size();
    }
};

TEST_F(EnTUtilsTest, CodesRoundTripInPlace) {
    for (int64_t code : kCodes) {
        Bytes data = AllBytesTwice();
        const Bytes plain = data;
        const std::span<uint8_t> once = EnTUtils::EncryptBytes(data, code);
        EXPECT_EQ(once.data(), data.data());
        EXPECT_EQ(once.size(), data.size());
        EXPECT_NE(data, plain) << code;
        EXPECT_EQ(EnTUtils::DecryptBytes(data, code).data(), data.data());
        EXPECT_EQ(data, plain) << code;
    }
}

TEST_F(EnTUtilsTest, PasswordsRoundTripInPlace) {
    for (const std::string& password : kPasswords) {
        Bytes data = AllBytesTwice();
        const Bytes plain = data;
        EXPECT_EQ(EnTUtils::EncryptBytes(data, password).data(), data.data());
        EXPECT_NE(data, plain) << password;
        EnTUtils::DecryptBytes(data, password);
        EXPECT_EQ(data, plain) << password;
    }
}

TEST_F(EnTUtilsTest, TablesArePermutationsAndInverses) {
    std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> tables;
    for (int64_t code : kCodes)
        tables.emplace_back(EnTUtils::CheckAndInitKeyArray(code, true),
                            EnTUtils::CheckAndInitKeyArray(code, false));
    for (const std::string& password : kPasswords)
        tables.emplace_back(EnTUtils::CheckAndInitKeyArray(password, true),
                            EnTUtils::CheckAndInitKeyArray(password, false));
    for (const auto& [enc, dec] : tables) {
        ASSERT_TRUE(IsPermutation(enc));
        ASSERT_TRUE(IsPermutation(dec));
        for (int b = 0; b < 256; ++b) ASSERT_EQ(dec[enc[b]], b);
    }
    // Different keys give different tables.
    EXPECT_NE(tables[0].first, tables[1].first);
    EXPECT_NE(tables[4].first, tables[5].first);
}

TEST_F(EnTUtilsTest, KeysOutsideTheRulesAreShortAndChangeNothing) {
    const int64_t codes[] = {9'999'999'999'999'999, 0, -1, std::numeric_limits<int64_t>::min(),
                             std::numeric_limits<int64_t>::max()};
    const std::string passwords[] = {"", "1234567", "七个字符的密码",
                                     "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                                     "abc"};
    EnTUtils::CheckAndInitKeyArray(kCodes[0], true);  // something cached already
    const std::size_t cached = CacheSize();
    const auto expectShort = [&](auto&& call, const std::string& what) {
        Bytes data = AllBytesTwice();
        try {
            call(data);
            ADD_FAILURE() << what << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Password is short") << what;
        }
        EXPECT_EQ(data, AllBytesTwice()) << what;
        EXPECT_EQ(CacheSize(), cached) << what;
    };
    for (int64_t code : codes) {
        const std::string what = std::to_string(code);
        expectShort([&](Bytes& d) { EnTUtils::EncryptBytes(d, code); }, what);
        expectShort([&](Bytes& d) { EnTUtils::DecryptBytes(d, code); }, what);
        expectShort([&](Bytes& d) { EnTUtils::EncryptBytesInterval(d, code, 2); }, what);
        expectShort([&](Bytes&) { EnTUtils::CheckAndInitKeyArray(code, true); }, what);
    }
    for (const std::string& password : passwords) {
        expectShort([&](Bytes& d) { EnTUtils::EncryptBytes(d, password); }, password);
        expectShort([&](Bytes& d) { EnTUtils::DecryptBytes(d, password); }, password);
    }
    // Both ends of the rules are accepted: 10^16 and 8 units (a pair counts as two).
    EXPECT_NO_THROW(EnTUtils::CheckAndInitKeyArray(10'000'000'000'000'000, true));
    EXPECT_NO_THROW(
        EnTUtils::CheckAndInitKeyArray("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                                       "abcd",
                                       true));
}

TEST_F(EnTUtilsTest, IntervalFormTouchesOnlyItsIndices) {
    const int64_t code = kCodes[1];
    const std::vector<uint8_t>& enc = EnTUtils::CheckAndInitKeyArray(code, true);
    Bytes data(10, 0x37);
    EXPECT_EQ(EnTUtils::EncryptBytesInterval(data, code, 3).data(), data.data());
    for (std::size_t i = 0; i < data.size(); ++i) EXPECT_EQ(data[i], i % 3 == 0 ? enc[0x37] : 0x37) << i;
    EnTUtils::DecryptBytesInterval(data, code, 3);
    EXPECT_EQ(data, Bytes(10, 0x37));

    Bytes whole = AllBytesTwice();
    Bytes viaInterval = whole;
    EnTUtils::EncryptBytes(whole, code);
    EnTUtils::EncryptBytesInterval(viaInterval, code, 1);
    EXPECT_EQ(whole, viaInterval);
}

TEST_F(EnTUtilsTest, IntervalBelowOneIsRefusedBeforeAnything) {
    for (int32_t interval : {0, -1, std::numeric_limits<int32_t>::min()}) {
        Bytes data(10, 1);
        EXPECT_THROW(EnTUtils::EncryptBytesInterval(data, kCodes[1], interval), std::invalid_argument);
        EXPECT_THROW(EnTUtils::DecryptBytesInterval(data, kCodes[1], interval), std::invalid_argument);
        EXPECT_EQ(data, Bytes(10, 1));
        EXPECT_EQ(CacheSize(), 0u);
    }
}

TEST_F(EnTUtilsTest, EmptyArrayStillCachesTheTables) {
    Bytes empty;
    EXPECT_TRUE(EnTUtils::EncryptBytes(empty, kCodes[2]).empty());
    EXPECT_TRUE(EnTUtils::EncryptKeyDict.contains(Elong(kCodes[2])));
    EXPECT_TRUE(EnTUtils::DecryptKeyDict.contains(Elong(kCodes[2])));
    EXPECT_TRUE(EnTUtils::DecryptBytes(empty, kPasswords[1]).empty());
    EXPECT_NE(EnTUtils::GetKeyByPassword(kPasswords[1], true), nullptr);
    EXPECT_NE(EnTUtils::GetKeyByPassword(kPasswords[1], false), nullptr);
    EXPECT_EQ(EnTUtils::GetKeyByPassword("never built", true), nullptr);
}

TEST_F(EnTUtilsTest, FirstNumericBuildAddsDecoysOnce) {
    EnTUtils::CreateOtherNum = 5;
    EnTUtils::CheckAndInitKeyArray(kCodes[1], true);
    EXPECT_TRUE(EnTUtils::IsInited);
    EXPECT_GE(EnTUtils::EncryptKeyDict.size(), 2u);  // the code and at least the decoy of factor 0
    EXPECT_LE(EnTUtils::EncryptKeyDict.size(), 6u);
    EXPECT_EQ(EnTUtils::DecryptKeyDict.size(), EnTUtils::EncryptKeyDict.size());
    const std::size_t after = EnTUtils::EncryptKeyDict.size();

    EnTUtils::CreateOtherNum = 50;  // too late: the decoys exist
    EnTUtils::CheckAndInitKeyArray(kCodes[2], false);
    EXPECT_EQ(EnTUtils::EncryptKeyDict.size(), after + 1);
    EXPECT_TRUE(EnTUtils::EncryptKeyDict_Hard.empty());

    // The key's own tables are not disturbed by its decoys.
    for (int b = 0; b < 256; ++b)
        ASSERT_EQ(
            EnTUtils::DecryptKeyDict.at(Elong(kCodes[1]))[EnTUtils::EncryptKeyDict.at(Elong(kCodes[1]))[b]],
            b);
}

TEST_F(EnTUtilsTest, NoDecoysWhenTheCountIsZero) {
    EnTUtils::CreateOtherNum = 0;
    EnTUtils::CreateOtherNum_Hard = 0;
    EnTUtils::CheckAndInitKeyArray(kCodes[1], true);
    EnTUtils::CheckAndInitKeyArray(kPasswords[0], true);
    EXPECT_EQ(EnTUtils::EncryptKeyDict.size(), 1u);
    EXPECT_EQ(EnTUtils::EncryptKeyDict_Hard.size(), 1u);
    EXPECT_FALSE(EnTUtils::IsInited);
    EXPECT_FALSE(EnTUtils::IsInited_Hard);
}

TEST_F(EnTUtilsTest, FirstPasswordBuildAddsDecoysOnceAndCachesInOrder) {
    EnTUtils::CreateOtherNum_Hard = 3;
    EnTUtils::CheckAndInitKeyArray(kPasswords[1], true);
    EXPECT_TRUE(EnTUtils::IsInited_Hard);
    ASSERT_EQ(EnTUtils::EncryptKeyDict_Hard.size(), 4u);
    EXPECT_EQ(EnTUtils::DecryptKeyDict_Hard.size(), 4u);
    // Decoys are built inside the first build, so the asked-for password comes last.
    EXPECT_EQ(EnTUtils::EncryptKeyDict_Hard.back().Password.ToString(), kPasswords[1]);

    EnTUtils::CheckAndInitKeyArray(kPasswords[2], false);
    EnTUtils::CheckAndInitKeyArray(kPasswords[2], true);  // cached: no new entry
    EXPECT_EQ(EnTUtils::EncryptKeyDict_Hard.size(), 5u);
    EXPECT_TRUE(EnTUtils::EncryptKeyDict.empty());
}

TEST_F(EnTUtilsTest, IllFormedPasswordIsCachedOnce) {
    const std::string cut = "abcdefg\xE4\xBD";  // cut inside a character
    EnTUtils::CreateOtherNum_Hard = 0;
    Bytes data = AllBytesTwice();
    EnTUtils::EncryptBytes(data, cut);
    EnTUtils::DecryptBytes(data, cut);
    EXPECT_EQ(data, AllBytesTwice());
    EXPECT_EQ(EnTUtils::EncryptKeyDict_Hard.size(), 1u);
}

TEST_F(EnTUtilsTest, EveryOperationMarksTheDecoyArray) {
    Bytes data(4);
    EnTUtils::EncryptBytes(data, kCodes[1]);
    int marked = 0;
    for (uint8_t b : EnTUtils::EncryptKeys222) marked += b != 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(EnTUtils::EncryptKeys2.size(), 256u);
}

TEST_F(EnTUtilsTest, GoldenTables) {
    // Pins the derivation: data enciphered by a shipped build must stay readable.
    const auto digest = [](const std::vector<uint8_t>& t) {
        return crypto::ToHexLower(
            crypto::Sha256(std::string_view(reinterpret_cast<const char*>(t.data()), t.size())));
    };
    EXPECT_EQ(digest(EnTUtils::CheckAndInitKeyArray(12'345'678'901'234'567, true)),
              "92d0e74e38f8b2acbde8e7558265c5dba65b57a9188dcc447278b8af8ad78f5a");
    EXPECT_EQ(digest(EnTUtils::CheckAndInitKeyArray("password1234", true)),
              "9f2f01ca7570733f824c03f12e0eb58c5162c438c0041c334c29e8da7e13aff0");
    EXPECT_EQ(digest(EnTUtils::CheckAndInitKeyArray("密码是八个字符长的", true)),
              "22c2a94334bcb382bde1def11807306f3ca0deaba4cedc505b4214b1bb95889f");
}

// Codes chosen so that the passes can be worked by hand. The starting arrangement is
// p[i] = 151 i + 89 (mod 256). A pass with d = 0 swaps p[i] with p[0] for every i, which
// rotates the table right by one; with d = 1 it rotates p[1..255] right by one.
//   C0 = M1 * M2: both passes d = 0, so enc[b] = p[b - 2]: enc[0] = p[254] = 43,
//     enc[1] = p[255] = 194, enc[2] = p[0] = 89, enc[3] = p[1] = 240, enc[255] = p[253] = 148.
//   C1 = 1 (mod M1), 0 (mod M2): the first pass gives p[0], p[255], p[1] ...; the second
//     rotates that: enc[0] = p[254], enc[1] = p[0], enc[2] = p[255], enc[3] = p[1].
// Passwords have no such shortcut: their bytes were worked through the steps apart from this
// code ("pässwörd" has 8 UTF-16 units summing to 1149, not its 10 UTF-8 bytes).
TEST_F(EnTUtilsTest, HandWorkedTables) {
    constexpr int64_t kM1 = 2'147'483'629, kM2 = 1'000'000'007;
    constexpr int64_t kC0 = 2'147'483'644'032'385'403;
    constexpr int64_t kC1 = 855'307'776'987'154'397;
    static_assert(kC0 == kM1 * kM2 && kC1 % kM1 == 1 && kC1 % kM2 == 0);
    const Bytes plain = {0, 1, 2, 3, 255};
    const struct {
        int64_t code;
        Bytes enciphered;
    } codes[] = {{kC0, {43, 194, 89, 240, 148}}, {kC1, {43, 89, 194, 240, 148}}};
    for (const auto& c : codes) {
        Bytes data = plain;
        EnTUtils::EncryptBytes(data, c.code);
        EXPECT_EQ(data, c.enciphered) << c.code;
        EnTUtils::DecryptBytes(data, c.code);
        EXPECT_EQ(data, plain) << c.code;
    }
    const struct {
        const char* password;
        Bytes enciphered;
    } passwords[] = {{"12345678", {19, 216, 70, 235, 6}}, {"pässwörd", {224, 51, 246, 250, 119}}};
    for (const auto& c : passwords) {
        Bytes data = plain;
        EnTUtils::EncryptBytes(data, c.password);
        EXPECT_EQ(data, c.enciphered) << c.password;
        EnTUtils::DecryptBytes(data, c.password);
        EXPECT_EQ(data, plain) << c.password;
    }
}

}  // namespace
