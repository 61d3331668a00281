/*
 * Checks small behaviours of UI controls through the fixture's world and simulated input. One test
 * clones a template whose component holds handles to its own children and expects the copy's
 * handles to lead to the copy's children. The others check that disabling a button stops its
 * clicks and that an input settings component has its defaults and keeps a new string.
 */
#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/ui/TextureImage.h"
#include "ui/controls/ImageButton.h"
#include "ui/controls/RichLabelButton.h"
#include "ui/controls/TTextIImageButton.h"
#include "ui/controls/TTextImageButton.h"
#include "ui/controls/TextIImageButton.h"
#include "ui/controls/TextImageButton.h"
#include "ui/controls/WxInputs.h"

using engine::SceneObject;

class HolderButtonsTest : public UiFixture {};

TEST_F(HolderButtonsTest, AClonedHolderReachesTheClonesWidgets) {
    SceneObject* root = world.CreateTemplate("Cell");
    root->AddComponent<engine::UiRect>();
    root->AddComponent<engine::TextureImage>();
    auto* holder = root->AddComponent<TTextIImageButton>();
    SceneObject* label = world.CreateObject("Label", root);
    // Label is made before Image, and the child indices 0 and 1 used below rely on that order.
    holder->TextBtn2 = engine::MakeHandle(label->AddComponent<engine::TextLabel>());
    SceneObject* image = world.CreateObject("Image", root);
    holder->MyImage2 = engine::MakeHandle(image->AddComponent<engine::SpriteImage>());
    SceneObject* copy = world.Instantiate(*root, canvasObject);
    auto* copied = copy->GetComponent<TTextIImageButton>();
    // Owners are compared by address, so a handle still leading to the template's Label would fail
    // here.
    EXPECT_EQ(&copied->TextBtn2->Owner(), &copy->Transform().GetChild(0).Owner());
    EXPECT_EQ(&copied->MyImage2->Owner(), &copy->Transform().GetChild(1).Owner());
    EXPECT_FALSE(copied->TextBtn) << "unset fields stay unset";
}

TEST_F(HolderButtonsTest, SetEnabledTurnsTheButtonOff) {
    SceneObject* o = MakeUi("Button", {0, 0}, {100, 100});
    o->AddComponent<engine::TextureImage>();
    auto* button = o->AddComponent<TextImageButton>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetEnabled(false);
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);
    input.Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HolderButtonsTest, WxInputsStoresItsSettings) {
    auto* inputs = world.CreateObject("Input")->AddComponent<WxInputs>();
    EXPECT_EQ(inputs->MaxLength, 50);
    EXPECT_EQ(inputs->DefaultShowString, "");
    EXPECT_FALSE(inputs->isShowKeyboard);
    inputs->SetDefaultShowString("请输入");
    EXPECT_EQ(inputs->DefaultShowString, "请输入");
}
