#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "foundation/EnTUtils.h"
#include "foundation/JsonMapper.h"
#include "foundation/qenTest.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ImmediateGui.h"

namespace {

std::vector<int> Identity() {
    std::vector<int> v(256);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

class qenTestTest : public WorldFixture {
  protected:
    void SetUp() override { EnTUtils::ResetForTest(); }
    void TearDown() override { EnTUtils::ResetForTest(); }

    qenTest* component = world.CreateObject("Dev")->AddComponent<qenTest>();
    engine::ImmediateGui& gui = engine::ImmediateGui::Of(world);
};

TEST_F(qenTestTest, ThePasswordIsSeventeenCharactersAndTheButtonsShareOneLabel) {
    EXPECT_EQ(qenTest::PasswordText.size(), 17u);
    EXPECT_EQ(qenTest::ButtonLabel, std::string(21, 'a'));
    gui.RunPass();
    ASSERT_EQ(gui.Widgets().size(), 2u);
    EXPECT_NE(gui.Find(engine::GuiWidgetKind::Button, qenTest::ButtonLabel, 1), nullptr);
}

TEST_F(qenTestTest, TheFirstButtonRoundTripsEveryRoundThroughTheCipher) {
    gui.RunPass();
    ASSERT_TRUE(gui.PressButton(qenTest::ButtonLabel, 0));
    const auto lines = log.OfKind(engine::LogKind::Log);
    ASSERT_EQ(lines.size(), 6u);
    std::vector<std::string> enciphered;
    for (int round = 0; round < 3; ++round) {
        const auto scrambled = JsonMapper::ToObject<std::vector<int>>(lines[2 * round].text);
        const auto restored = JsonMapper::ToObject<std::vector<int>>(lines[2 * round + 1].text);
        EXPECT_EQ(restored, Identity()) << "round " << round;
        EXPECT_NE(scrambled, Identity()) << "round " << round;
        EXPECT_TRUE(std::is_permutation(scrambled.begin(), scrambled.end(), Identity().begin())) << round;
        enciphered.push_back(lines[2 * round].text);
    }
    EXPECT_NE(enciphered[0], enciphered[1]) << "each round has its own password";
    EXPECT_NE(enciphered[1], enciphered[2]);
    // The round's password is the fixed text and the round number.
    std::vector<uint8_t> bytes(256);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    EnTUtils::EncryptBytes(bytes, std::string(qenTest::PasswordText) + "1");
    EXPECT_EQ(JsonMapper::ToJson(bytes), enciphered[1]);
}

TEST_F(qenTestTest, TheSecondButtonReadsBbbIntoCcc) {
    component->bbb = R"({"heroIdx":7,"items":[1,2,3],"recipes":[40]})";
    gui.RunPass();
    ASSERT_TRUE(gui.PressButton(qenTest::ButtonLabel, 1));
    EXPECT_EQ(component->ccc.heroIdx, 7);
    EXPECT_EQ(component->ccc.items, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(component->ccc.recipes, (std::vector<int32_t>{40}));
    EXPECT_EQ(log.Count(engine::LogKind::Log), 0u) << "the cipher button was not pressed";

    // A bad text is the mapper's error, logged by the GUI pass; ccc keeps what it had.
    component->bbb = R"({"heroIdx":"x"})";
    ASSERT_TRUE(gui.PressButton(qenTest::ButtonLabel, 1));
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 1u);
    EXPECT_EQ(component->ccc.heroIdx, 7);
    EXPECT_EQ(JsonMapper::ToJson(component->ccc), R"({"heroIdx":7,"items":[1,2,3],"recipes":[40]})");
}

}  // namespace
