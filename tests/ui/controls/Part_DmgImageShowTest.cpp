/*
 * Checks how a Part_DmgImageShow draws a number beside an optional prefix sprite and centres the
 * result. Centring takes the mean x of the active images and subtracts it from the x of every
 * image, hidden ones included. MakePart places the images at chosen positions, so the expected
 * shift can be worked out by hand, and DigitX and PrefixX read the positions back. The first tests
 * call FreshPos directly; the later ones reach the same centring through the two forms of Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "ui/controls/Part_DmgImageShow.h"

using engine::LogKind;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteImage;
using engine::Vector3;

namespace {

// Eleven sprites named after their index, so a slot's sprite name tells which digit was drawn.
Part_NumImageShow::SpriteList DigitSprites() {
    Part_NumImageShow::SpriteList sprites;
    for (int i = 0; i < 11; ++i) {
        Sprite::Settings settings;
        settings.rect = {0, 0, 10.0f + static_cast<float>(i), 20};
        sprites.push_back(std::make_shared<Sprite>(std::to_string(i), nullptr, settings));
    }
    return sprites;
}

// The 16 by 6 size differs from the 5 by 5 that MakePart gives the prefix image, so a resize to
// the sprite's own size can be seen.
std::shared_ptr<Sprite> Minus() {
    Sprite::Settings settings;
    settings.rect = {0, 0, 16, 6};
    return std::make_shared<Sprite>("minus", nullptr, settings);
}

}  // namespace

class Part_DmgImageShowTest : public UiFixture {
  protected:
    // A part whose digit slots sit at digitX (y 7, z 3) and whose prefix sits at prefixX.
    Part_DmgImageShow* MakePart(const std::vector<float>& digitX, float prefixX) {
        SceneObject* root = MakeUi("Dmg", {0, 0}, {200, 40});
        auto* part = root->AddComponent<Part_DmgImageShow>();
        for (std::size_t i = 0; i < digitX.size(); ++i) {
            auto* image = MakeUi("Digit" + std::to_string(i), {}, {5, 5}, root)->AddComponent<SpriteImage>();
            // The y of 7 and z of 3 are there to be preserved: centring may change x only, and
            // zeros would not show a position that had been reset.
            image->Transform().SetLocalPosition({digitX[i], 7, 3});
            part->m_ImageNumList.push_back(engine::MakeHandle(image));
        }
        auto* prefix = MakeUi("Prefix", {}, {5, 5}, root)->AddComponent<SpriteImage>();
        prefix->Transform().SetLocalPosition({prefixX, 7, 3});
        part->m_Image_PreText = engine::MakeHandle(prefix);
        return part;
    }
    // Hidden slots are listed too, because centring moves them along with the shown ones.
    static std::vector<float> DigitX(const Part_DmgImageShow& part) {
        std::vector<float> x;
        for (const auto& slot : part.m_ImageNumList) x.push_back(slot->Transform().LocalPosition().x);
        return x;
    }
    static float PrefixX(const Part_DmgImageShow& part) {
        return part.m_Image_PreText->Transform().LocalPosition().x;
    }
};

TEST_F(Part_DmgImageShowTest, FreshPosCentresTheActiveImagesAndASecondCallMovesNothing) {
    Part_DmgImageShow* part = MakePart({0, 40, 80}, -40);
    part->FreshPos();
    // The mean of -40, 0, 40 and 80 is 20, so each image moves 20 to the left. The new mean is 0,
    // which leaves the second call nothing to shift.
    EXPECT_EQ(PrefixX(*part), -60);
    EXPECT_EQ(DigitX(*part), (std::vector<float>{-20, 20, 60}));
    for (const auto& slot : part->m_ImageNumList) {
        EXPECT_EQ(slot->Transform().LocalPosition().y, 7);
        EXPECT_EQ(slot->Transform().LocalPosition().z, 3);
    }
    part->FreshPos();
    EXPECT_EQ(PrefixX(*part), -60);
    EXPECT_EQ(DigitX(*part), (std::vector<float>{-20, 20, 60}));

    // Positions whose mean leaves rounding behind: the second call still moves nothing.
    Part_DmgImageShow* odd = MakePart({13.37f, 51.1f, 88.9f}, -27.3f);
    odd->FreshPos();
    const std::vector<float> once = DigitX(*odd);
    const float prefixOnce = PrefixX(*odd);
    odd->FreshPos();
    // The comparison is exact, so even a shift in the last bit of a float would fail it.
    EXPECT_EQ(DigitX(*odd), once);
    EXPECT_EQ(PrefixX(*odd), prefixOnce);
}

TEST_F(Part_DmgImageShowTest, OnlyActiveImagesCountButEveryImageMoves) {
    Part_DmgImageShow* part = MakePart({0, 40, 80}, -40);
    // The last digit and the prefix are left out of the mean but still take the shift of 20: 80
    // becomes 60 and -40 becomes -60.
    part->m_ImageNumList[2]->Owner().SetActive(false);
    part->m_Image_PreText->Owner().SetActive(false);
    part->FreshPos();  // mean of 0 and 40
    EXPECT_EQ(DigitX(*part), (std::vector<float>{-20, 20, 60}));
    EXPECT_EQ(PrefixX(*part), -60);

    // Without an active image there is no mean to take, so the positions must stay as the last
    // call left them.
    for (const auto& slot : part->m_ImageNumList) slot->Owner().SetActive(false);
    part->FreshPos();
    EXPECT_EQ(DigitX(*part), (std::vector<float>{-20, 20, 60})) << "nothing active: nothing moves";
}

TEST_F(Part_DmgImageShowTest, TheNumberWithAPrefixIsDrawnAndCentred) {
    Part_DmgImageShow* part = MakePart({40, 80, 120}, 0);
    // The prefix has an image of its own here and uses up no digit slot, so 42 starts in slot 0
    // and leaves slot 2 hidden.
    part->Init(DigitSprites(), 42, false, Minus());
    const auto* prefix = part->m_Image_PreText.Get();
    EXPECT_TRUE(prefix->Owner().ActiveSelf());
    EXPECT_EQ(prefix->GetSprite()->Name(), "minus");
    EXPECT_EQ(prefix->GetUiRect().SizeDelta(), (engine::Vector2{16, 6}));
    EXPECT_EQ(part->m_ImageNumList[0]->GetSprite()->Name(), "4");
    EXPECT_EQ(part->m_ImageNumList[1]->GetSprite()->Name(), "2");
    EXPECT_FALSE(part->m_ImageNumList[2]->Owner().ActiveSelf());
    // Active: the prefix at 0 and the digits at 40, 80; mean 40.
    EXPECT_EQ(PrefixX(*part), -40);
    EXPECT_EQ(DigitX(*part), (std::vector<float>{0, 40, 80}));
}

TEST_F(Part_DmgImageShowTest, WithoutAPrefixSpriteThePrefixIsHidden) {
    Part_DmgImageShow* part = MakePart({0, 40, 80}, -40);
    // The hidden prefix at -40 must stay out of the mean. Counted with the digit at 0 it would
    // give -20 and push the row to the right.
    part->Init(DigitSprites(), 7, false, nullptr);
    EXPECT_FALSE(part->m_Image_PreText->Owner().ActiveSelf());
    EXPECT_EQ(DigitX(*part), (std::vector<float>{0, 40, 80})) << "the one digit at 0 is centred already";
    EXPECT_EQ(part->m_ImageNumList[0]->GetSprite()->Name(), "7");
}

TEST_F(Part_DmgImageShowTest, OneSpriteShowsAsThePrefixAloneAtTheCentre) {
    Part_DmgImageShow* part = MakePart({0, 40, 80}, -40);
    part->Init(Minus());
    for (const auto& slot : part->m_ImageNumList) EXPECT_FALSE(slot->Owner().ActiveSelf());
    EXPECT_TRUE(part->m_Image_PreText->Owner().ActiveSelf());
    EXPECT_EQ(part->m_Image_PreText->GetSprite()->Name(), "minus");
    // The prefix is the only active image, so the mean is its own -40. It lands on 0 and the
    // hidden digits move 40 to the right with it.
    EXPECT_EQ(PrefixX(*part), 0);
    EXPECT_EQ(DigitX(*part), (std::vector<float>{40, 80, 120}));

    part->m_Image_PreText = {};
    part->Init(Minus());
    EXPECT_TRUE(log.Contains("m_Image_PreText is not set"));
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
}
