/*
 * Checks a SelectBtnCoolTime that, when selected, shows a frame, puts a highlight material on the
 * icon and plays the icon's animation, and when deselected undoes all three. The fixture gives the
 * icon a template material and a looping scale tween, so both restoring and stopping can be
 * observed. The other tests change the conditions: repeated calls, a material replaced in the
 * meantime, inactive objects, no controllers, and a clone made while highlighted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/UiFixture.h"
#include "platform/ui/Shader.h"
#include "ui/controls/SelectBtnCoolTime.h"

using engine::LogKind;
using engine::Material;
using engine::SceneObject;
using engine::Vector3;

class SelectBtnCoolTimeTest : public UiFixture {
  protected:
    SelectBtnCoolTimeTest() {
        buttonObject = MakeUi("Skill", {0, 0}, {100, 100});
        frame = MakeUi("Frame", {0, 0}, {110, 110}, buttonObject)->AddComponent<engine::SpriteImage>();
        icon = MakeUi("Icon", {0, 0}, {80, 80}, buttonObject)->AddComponent<engine::SpriteImage>();
        templateMaterial = std::make_shared<Material>(engine::Shader::Register("UI/Icon", {"_Glow"}));
        // A known value in the template material, so that a write into it instead of a swap of
        // materials would show up at the end of the first test.
        templateMaterial->SetFloat("_Glow", 0.25f);
        icon->SetMaterial(templateMaterial);
        highlight = std::make_shared<Material>(engine::Shader::Register("UI/Highlight"));

        pulse = icon->Owner().AddComponent<UIAnimationBaseCtrl>();
        pulse->m_AnimationObj = engine::MakeHandle(&icon->Owner());
        auto entry = std::make_shared<AnimationData>();
        entry->m_AniType = AnimationType::LocalScale;
        entry->m_Start = {1, 1, 1};
        entry->m_End = {2, 2, 2};
        entry->m_Duration = 1;
        // A looping tween never ends by itself, so the icon comes to rest only if deselecting
        // really stops it.
        entry->m_Loop = true;
        pulse->m_AnimationData = {entry};

        select = buttonObject->AddComponent<SelectBtnCoolTime>();
        select->m_ImageSelected = engine::MakeHandle(frame);
        select->m_IconImage = engine::MakeHandle(icon);
        select->m_HighlitMat = highlight;
        select->m_Ani = {engine::MakeHandle(pulse)};
        frame->Owner().SetActive(false);
    }
    // The shaders registered by the fixture and the tests are shared state, so they are cleared
    // after each test.
    ~SelectBtnCoolTimeTest() override { engine::Shader::ResetForTest(); }

    Vector3 IconScale() const { return icon->Transform().LocalScale(); }

    SceneObject* buttonObject;
    engine::SpriteImage* frame;
    engine::SpriteImage* icon;
    std::shared_ptr<Material> templateMaterial;
    std::shared_ptr<Material> highlight;
    UIAnimationBaseCtrl* pulse;
    SelectBtnCoolTime* select;
};

TEST_F(SelectBtnCoolTimeTest, SelectingHighlightsAndPlaysDeselectingStopsResetsAndPutsTheMaterialBack) {
    select->SwitchSelect(true);
    EXPECT_TRUE(select->m_IsSeleted);
    EXPECT_TRUE(frame->Owner().ActiveSelf());
    EXPECT_EQ(icon->OwnMaterial(), highlight);
    // A frame lasts 0.0625 seconds, so eight make half of the one-second tween from 1 to 2, which
    // puts the scale at 1.5.
    RunFrames(8);  // half a pass
    EXPECT_FLOAT_EQ(IconScale().x, 1.5f);

    select->SwitchSelect(false);
    EXPECT_FALSE(select->m_IsSeleted);
    EXPECT_FALSE(frame->Owner().ActiveSelf());
    EXPECT_EQ(icon->OwnMaterial(), templateMaterial) << "the icon's own material, not the default";
    EXPECT_FLOAT_EQ(IconScale().x, 1) << "back to the entry's start";
    // Eight more frames would bring a tween that is still running away from 1 again.
    RunFrames(8);
    EXPECT_FLOAT_EQ(IconScale().x, 1) << "stopped";
    EXPECT_FLOAT_EQ(templateMaterial->GetFloat("_Glow"), 0.25f) << "never written into";
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}

TEST_F(SelectBtnCoolTimeTest, SelectingTwiceStillRestoresTheMaterialFromBefore) {
    select->SwitchSelect(true);
    // The icon already wears the highlight at the second call. Remembering the current material
    // again would lose the template, and the deselect would then put the highlight back.
    select->SwitchSelect(true);
    select->SwitchSelect(false);
    EXPECT_EQ(icon->OwnMaterial(), templateMaterial);
    select->SwitchSelect(false);
    EXPECT_EQ(icon->OwnMaterial(), templateMaterial) << "a deselect without a highlight keeps the material";
}

TEST_F(SelectBtnCoolTimeTest, AMaterialPutOnByOthersWhileSelectedStays) {
    select->SwitchSelect(true);
    auto other = std::make_shared<Material>(engine::Shader::Register("UI/Other"));
    icon->SetMaterial(other);
    // The old material is put back only while the icon still wears the highlight; anything set by
    // others in between wins.
    select->SwitchSelect(false);
    EXPECT_EQ(icon->OwnMaterial(), other);
}

TEST_F(SelectBtnCoolTimeTest, OnAnInactiveObjectOnlyTheSelectionFrameChanges) {
    buttonObject->SetActive(false);
    // The frame is a child of the inactive button, so its ActiveSelf reports its own flag and not
    // whether it can be seen.
    select->SwitchSelect(true);
    EXPECT_TRUE(select->m_IsSeleted);
    EXPECT_TRUE(frame->Owner().ActiveSelf());
    EXPECT_EQ(icon->OwnMaterial(), templateMaterial);
    buttonObject->SetActive(true);
    // The button is active again by now, so a tween that had merely been waiting for that would
    // move the scale.
    RunFrames(8);
    EXPECT_FLOAT_EQ(IconScale().x, 1) << "nothing was played";
    EXPECT_EQ(log.Count(LogKind::Error), 0u) << "no routine was started on the inactive object";
}

TEST_F(SelectBtnCoolTimeTest, AnActiveObjectUnderAHiddenParentIsHighlightedAndPutBack) {
    // The button's own flag decides: a hidden window does not stop the highlight (its
    // tweens cannot run there, which the routine start logs).
    SceneObject* window = MakeUi("Window", {0, 0}, {200, 200});
    buttonObject->Transform().SetParent(&window->Transform());
    window->SetActive(false);
    select->SwitchSelect(true);
    EXPECT_TRUE(frame->Owner().ActiveSelf());
    EXPECT_EQ(icon->OwnMaterial(), highlight);

    // The window is shown again before the deselect, yet the button's own flag never changed, so
    // both calls take the full path.
    window->SetActive(true);
    select->SwitchSelect(false);
    EXPECT_EQ(icon->OwnMaterial(), templateMaterial);
    EXPECT_FLOAT_EQ(IconScale().x, 1);
}

TEST_F(SelectBtnCoolTimeTest, WithoutControllersTheIconIsNotTouched) {
    // An empty controller list also skips the highlight material, so the frame is the only visible
    // sign of the selection.
    select->m_Ani.clear();
    select->SwitchSelect(true);
    EXPECT_TRUE(frame->Owner().ActiveSelf());
    EXPECT_EQ(icon->OwnMaterial(), templateMaterial);
}

TEST_F(SelectBtnCoolTimeTest, AClonedButtonDrivesItsOwnIconAndControllers) {
    select->SwitchSelect(true);  // cloned while highlighted
    // The clone has to take over the remembered material too. Its icon already wears the
    // highlight, so nothing on the icon itself could tell it what to restore.
    auto* copy = world.Instantiate(*select);
    auto* copyIcon = copy->m_IconImage.Get();
    ASSERT_NE(copyIcon, nullptr);
    ASSERT_NE(copyIcon, icon);
    ASSERT_EQ(copy->m_Ani.size(), 1u);
    // The controller handle must lead to the one on the copied icon; otherwise deselecting the
    // clone would stop the original's animation.
    EXPECT_EQ(copy->m_Ani[0].Get(), copyIcon->Owner().GetComponent<UIAnimationBaseCtrl>());
    EXPECT_EQ(copyIcon->OwnMaterial(), highlight);

    copy->SwitchSelect(false);
    EXPECT_EQ(copyIcon->OwnMaterial(), templateMaterial) << "the clone knows the material from before";
    EXPECT_EQ(icon->OwnMaterial(), highlight) << "the original is left alone";
}
