// The client key: built from the resource "t" in "Data" and SceneEnKey2's integers; its
// length and alphabet, what Init copies, and golden keys that must never change.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/ScopedTempDir.h"
#include "fixtures/WorldFixture.h"
#include "foundation/EnKeyAlphabet.h"
#include "foundation/EnTUtils.h"
#include "foundation/SceneEnKey2.h"
#include "foundation/SceneEnKeyHelper.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TextCodec.h"
#include "platform/io/AppFacts.h"
#include "platform/io/Resources.h"

namespace {

class SceneEnKeyHelperTest : public WorldFixture {
  protected:
    void SetUp() override {
        engine::AppFacts::SetResourcesRoot(root.Path().string());
        SceneEnKey2::ResetForTest();
        EnTUtils::ResetForTest();
    }
    void TearDown() override {
        SceneEnKey2::ResetForTest();
        EnTUtils::ResetForTest();
        engine::AppFacts::ResetForTest();
    }
    void SetResource(std::string_view text) { root.Write("Data/t.txt", text); }
    SceneEnKey2* AddKeys(int32_t k1, int32_t k2, int32_t k3, int32_t k4) {
        auto* keys = world.CreateObject("Keys")->AddComponent<SceneEnKey2>();
        keys->SceneKey1 = k1;
        keys->SceneKey2 = k2;
        keys->SceneKey3 = k3;
        keys->SceneKey4 = k4;
        return keys;
    }
    static bool InAlphabet(const std::string& key) {
        return key.find_first_not_of(enkey::kAlphabet) == std::string::npos;
    }

    ScopedTempDir root{"clientkey"};
};

TEST_F(SceneEnKeyHelperTest, KeyHasOneAlphabetCharacterPerResourceUnit) {
    const std::string texts[] = {"a", "0123456789abcdefghij", "中文资源文本，全角！", "\xF0\x9F\x98\x80 pair",
                                 std::string(500, '~')};
    AddKeys(11, -22, 33, 44)->Init();
    for (const std::string& text : texts) {
        SetResource(text);
        const std::string key = SceneEnKeyHelper::GetClientEnKey();
        EXPECT_EQ(key.size(), text::Utf16Length(text)) << text;
        EXPECT_TRUE(InAlphabet(key)) << text;
        EXPECT_EQ(SceneEnKeyHelper::GetClientEnKey(), key);  // built anew, the same every time
    }
}

TEST_F(SceneEnKeyHelperTest, PastTheDigitsOnlyTheResourceUnitCounts) {
    const std::string text(40, 'A');  // longer than any decimal text of a 32-bit number
    SetResource(text);
    AddKeys(5, 6, 7, 8)->Init();
    const std::string key = SceneEnKeyHelper::GetClientEnKey();
    for (std::size_t i = 12; i < key.size(); ++i) EXPECT_EQ(key[i], enkey::kAlphabet['A' % 60]) << i;
    // Only the leading characters depend on the scene integers.
    AddKeys(9, 9, 9, 9)->Init();
    const std::string other = SceneEnKeyHelper::GetClientEnKey();
    EXPECT_NE(other.substr(0, 12), key.substr(0, 12));
    EXPECT_EQ(other.substr(12), key.substr(12));
}

TEST_F(SceneEnKeyHelperTest, EmptyResourceGivesAnEmptyKey) {
    SetResource("");
    EXPECT_EQ(SceneEnKeyHelper::GetClientEnKey(), "");
    SetResource("\xEF\xBB\xBF");  // a byte-order mark is not text
    EXPECT_EQ(SceneEnKeyHelper::GetClientEnKey(), "");
}

TEST_F(SceneEnKeyHelperTest, MissingResourceIsAnErrorNeverAnEmptyKey) {
    EXPECT_THROW(SceneEnKeyHelper::GetClientEnKey(), std::runtime_error);
    root.Write("Data/T.txt", "wrong case");
    EXPECT_THROW(SceneEnKeyHelper::GetClientEnKey(), std::runtime_error);
}

TEST_F(SceneEnKeyHelperTest, GoldenKeys) {
    // Data enciphered with a client key must stay readable: these keys never change.
    const std::string text = "ClientKeySource-2024";
    SetResource(text);
    const std::string zeros = SceneEnKeyHelper::GetClientEnKey();  // before Init: zeros
    EXPECT_EQ(zeros, "JWWd3exdB7YvBkHihLhJ");
    AddKeys(123456, -98765, 4242, 7)->Init();
    const std::string set = SceneEnKeyHelper::GetClientEnKey();
    EXPECT_EQ(set, "Jj6dkYxOuE3vBkHihLhJ");
    // Both mixes are negative: the first unit is mixed with the minus sign of their text.
    EXPECT_EQ(zeros[0], enkey::kAlphabet[('C' + '-') % 60]);
    EXPECT_EQ(set[0], enkey::kAlphabet[('C' + '-') % 60]);
}

TEST_F(SceneEnKeyHelperTest, DigitsOfTheMixAddToTheLeadingUnits) {
    // K3 equal to the mask cancels its term: N = 1 * 7919, and N + N % 9973 = 15838.
    const std::string text = "abcdefgh";
    SetResource(text);
    AddKeys(1, 0, 0x5A5A5A5A, 0)->Init();
    const std::string key = SceneEnKeyHelper::GetClientEnKey();
    const std::string digits = "15838";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int unit = text[i] + (i < digits.size() ? digits[i] : 0);
        EXPECT_EQ(key[i], enkey::kAlphabet[unit % 60]) << i;
    }
}

TEST_F(SceneEnKeyHelperTest, InitRenewsTheIntegersAndCopiesTheListOnce) {
    SetResource("abcdefghijklmnop");
    const std::string before = SceneEnKeyHelper::GetClientEnKey();
    SceneEnKey2* keys = AddKeys(1, 2, 3, 4);
    keys->SceneKeyList = {10, 20};
    keys->Init();
    const std::string once = SceneEnKeyHelper::GetClientEnKey();
    EXPECT_NE(once, before);
    keys->SceneKeyList = {30};
    keys->Init();
    EXPECT_EQ(SceneEnKeyHelper::GetClientEnKey(), once);
    ASSERT_EQ(keys->StaticSceneKeyList.size(), 2u);
    EXPECT_EQ(static_cast<int32_t>(keys->StaticSceneKeyList[1]), 20);
    EXPECT_EQ(static_cast<int32_t>(SceneEnKey2::StaticSceneKey3), 3);

    // Init sets the cipher's decoy counts.
    EXPECT_EQ(static_cast<int32_t>(EnTUtils::CreateOtherNum), 6);
    EXPECT_EQ(static_cast<int32_t>(EnTUtils::CreateOtherNum_Hard), 3);
}

TEST_F(SceneEnKeyHelperTest, PlaceholderLogsAndReturnsItsFixedText) {
    EXPECT_EQ(SceneEnKey2::GetClientEnKey(), "100");
    ASSERT_EQ(log.Count(engine::LogKind::Error), 1u);
    EXPECT_EQ(log.OfKind(engine::LogKind::Error)[0].text, "错误码");
}

TEST_F(SceneEnKeyHelperTest, KeyTextOfTheModuleLoader) {
    SetResource("0123456789abcdefghijklmnopqrstuvwxyz");
    AddKeys(3, 1, 4, 1)->Init();
    const std::string clientKey = SceneEnKeyHelper::GetClientEnKey();
    const std::string full = enkey::DllEnKeyOf(clientKey, static_cast<int32_t>(clientKey.size()));
    EXPECT_EQ(full.size(), clientKey.size());
    EXPECT_TRUE(InAlphabet(full));
    EXPECT_NE(full, clientKey);
    EXPECT_EQ(enkey::DllEnKeyOf(clientKey, 8), full.substr(0, 8));
    EXPECT_EQ(enkey::DllEnKeyOf(clientKey, 0), "");
    EXPECT_THROW(enkey::DllEnKeyOf(clientKey, static_cast<int32_t>(clientKey.size()) + 1),
                 std::invalid_argument);
    EXPECT_THROW(enkey::DllEnKeyOf(clientKey, -1), std::invalid_argument);
    try {
        enkey::DllEnKeyOf(clientKey, 1000);
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).find(clientKey), std::string::npos);  // never the key in a message
    }
    EXPECT_EQ(enkey::DllEnKeyOf("2Tq1VmCx", 8), "ZaO5ZDWV");  // golden: never changes
}

// Worked by hand. Alphabet positions: 1 'T', 5 'm', 50 'h', 54 'B', 55 'u', 56 '8', 57 'v', 58 'c'.
//   K = (1, 100, mask, 2): N = 7919 + 10472900 + 100 % 97 + 0 + 2000006 = 12480828;
//     N % 9973 = 4605, so D = "12485433"; 'A' (65) + '1' (49) = 114 -> 54 'B', ... and the
//     units past D give 65 % 60 = 5 'm'.
//   K = (-1, 0, mask, 0): N = -7919, whose remainder keeps the sign, so D = "-15838";
//     'A' + '-' (45) = 110 -> 50 'h'.
TEST_F(SceneEnKeyHelperTest, HandWorkedKeys) {
    struct Case {
        int32_t k1, k2, k4;
        const char* resource;
        const char* key;
    };
    const Case cases[] = {
        {1, 100, 2, "AAAAAAAAAA", "BuvTcv88mm"},
        {-1, 0, 0, "AAAAAAAA", "hBcT8Tmm"},
    };
    for (const Case& c : cases) {
        SceneEnKey2::ResetForTest();
        SetResource(c.resource);
        AddKeys(c.k1, c.k2, 0x5A5A5A5A, c.k4)->Init();
        EXPECT_EQ(SceneEnKeyHelper::GetClientEnKey(), c.key) << c.k1;
    }
}

}  // namespace
