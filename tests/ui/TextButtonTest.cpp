/*
 * Drives a button with simulated presses and checks its clicks, long presses, greying, label text
 * and on/off signs. The listeners write each event with a frame number into the fixture's event
 * record, and Take reads it back, so both order and timing are compared. Time moves only through
 * RunFrames, which makes the frame numbers exact.
 */
#include "ui/controls/TextButton.h"

#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Shader.h"

using engine::LogKind;
using engine::Material;
using engine::SceneObject;
using engine::SpriteImage;
using Events = std::vector<std::string>;

class TextButtonTest : public UiFixture {
protected:
    TextButtonTest() {
        // SetUIGrey(true) without a material builds its grey material from this shader, so it is
        // registered before any test body runs.
        engine::Shader::Register("UI/GreyImage", {"_Grey"});
        buttonObject = MakeUi("Button", {0, 0}, {200, 80});
        background = buttonObject->AddComponent<SpriteImage>();
        button = buttonObject->AddComponent<TextButton>();
        button->onClick.AddListener([this] { events.Record("click@" + std::to_string(engine::Time::FrameCount())); });
        button->OnLongPress().AddListener([this] { events.Record("long@" + std::to_string(engine::Time::FrameCount())); });
        RunFrames(1);  // the press comes at 0.0625 s
    }
    ~TextButtonTest() override { engine::Shader::ResetForTest(); }

    SceneObject* buttonObject;
    SpriteImage* background;
    TextButton* button;
};

TEST_F(TextButtonTest, LongPressFiresOnceInTheFirstFramePastTheThreshold) {
    // Frames counted from the press; a frame is 0.0625 s, so 0.6 s is passed in frame 10.
    struct Case {
        const char* what;
        int heldFrames;
        bool slideOff;  // slide off the button in the second frame
        Events expected;
    } cases[] = {
        {"0.5 s hold: a click only", 8, false, {"click@8"}},
        {"1 s hold: long press at 0.625 s, then the click", 16, false, {"long@10", "click@16"}},
        {"2 s hold: still one long press", 32, false, {"long@10", "click@32"}},
        {"slide off before the threshold: nothing", 16, true, {}},
    };
    // The threshold of 0.6 s lies between frame 9 (0.5625 s) and frame 10 (0.625 s), hence
    // long@10. A long press does not swallow the click: releasing over the button still gives one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long long pressed = engine::Time::FrameCount();
        // The listeners are replaced in each round because they capture this round's pressed by
        // reference; left in place, old ones would read a variable that has gone and would record
        // events twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&] { events.Record("click@" + std::to_string(engine::Time::FrameCount() - pressed)); });
        button->OnLongPress().RemoveAllListeners();
        button->OnLongPress().AddListener(
            [&] { events.Record("long@" + std::to_string(engine::Time::FrameCount() - pressed)); });
        input.Press(Screen({0, 0}));
        for (int i = 0; i < c.heldFrames; ++i) {
            RunFrames(1);
            // 300 is outside the 200 wide button. The pointer leaves after frame 2, well before
            // frame 10, and the later release happens outside too, so neither event is due.
            if (c.slideOff && i == 1) input.MoveTo(Screen({300, 0}));
        }
        input.Release();
        EXPECT_EQ(events.Take(), c.expected);
    }
}

TEST_F(TextButtonTest, LongPressRunsOnTheUnscaledClock) {
    // With a time scale of 0 a scaled clock would stand still and the hold would never reach the
    // threshold.
    world.SetTimeScale(0);
    input.Press(Screen({0, 0}));
    RunFrames(10);
    // The constructor's listener records the absolute frame: the press comes after 1 frame and the
    // threshold is passed 10 frames later, giving 11.
    EXPECT_EQ(events.Take(), (Events{"long@11"}));
    // The pointer is still down here: the trigger flag stays set after firing while the start flag
    // is cleared, which fits the single long press per hold seen above.
    EXPECT_TRUE(button->my_longPressTrigger);
    EXPECT_FALSE(button->my_isStartPress);
}

TEST_F(TextButtonTest, ADisabledButtonTakesNoInputAndMakesNoCheck) {
    input.Press(Screen({0, 0}));
    // The button is disabled in the middle of a press. Twenty frames are twice what a long press
    // needs, so a check still running would have fired.
    button->SetEnabled(false);
    RunFrames(20);
    input.Release();
    input.Tap(Screen({0, 0}));
    EXPECT_TRUE(events.Take().empty());
    button->SetEnabled(true);
    input.Tap(Screen({0, 0}));
    // Frame 21 is the constructor's 1 plus the 20 above; the taps themselves advance no frame.
    EXPECT_EQ(events.Take(), (Events{"click@21"}));
}

TEST_F(TextButtonTest, GreyAndUngreyKeepEachImagesOwnMaterial) {
    auto templateMaterial = std::make_shared<Material>(engine::Shader::Register("UI/Fancy"));
    background->SetMaterial(templateMaterial);
    SceneObject* iconObject = MakeUi("Icon", {0, 0}, {20, 20}, buttonObject);
    auto* icon = iconObject->AddComponent<SpriteImage>();
    SceneObject* hiddenObject = MakeUi("Hidden", {0, 0}, {20, 20}, buttonObject);
    auto* hidden = hiddenObject->AddComponent<SpriteImage>();
    // Deactivated before greying, because the check below is that SetUIGrey skips objects inactive
    // at the time of the call.
    hiddenObject->SetActive(false);

    button->SetUIGrey(true);
    EXPECT_FALSE(button->IsEnabled());
    ASSERT_NE(button->_greyMat, nullptr);
    EXPECT_EQ(button->_greyMat->GetShader()->Name(), "UI/GreyImage");
    EXPECT_EQ(button->_greyMat->GetFloat("_Grey"), 1);
    EXPECT_EQ(background->OwnMaterial(), button->_greyMat);
    EXPECT_EQ(icon->OwnMaterial(), button->_greyMat);
    EXPECT_EQ(hidden->OwnMaterial(), nullptr) << "inactive descendants are left alone";
    const auto grey = button->_greyMat;

    button->SetUIGrey(false);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(background->OwnMaterial(), templateMaterial) << "the template's material comes back";
    EXPECT_EQ(icon->OwnMaterial(), nullptr);
    EXPECT_FALSE(templateMaterial->HasProperty("_Grey")) << "an image's own material is never written";

    button->SetUIGrey(true);
    // The second call finds the images already wearing the grey material. If it saved that as
    // their original, ungreying would put grey back instead of templateMaterial.
    button->SetUIGrey(true);
    EXPECT_EQ(button->_greyMat, grey) << "one grey material per button";
    EXPECT_EQ(grey->GetFloat("_Grey"), 1);
    button->SetUIGrey(false);
    EXPECT_EQ(background->OwnMaterial(), templateMaterial) << "greying twice still restores the first material";
}

TEST_F(TextButtonTest, GreyWithAGivenMaterial) {
    auto locked = std::make_shared<Material>(engine::Shader::Register("UI/Locked"));
    button->SetUIGrey(true, locked);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(background->OwnMaterial(), locked);
    // The caller's material is used directly, so the button's own grey material is never created.
    EXPECT_EQ(button->_greyMat, nullptr);
    input.Tap(Screen({0, 0}));
    EXPECT_TRUE(events.Take().empty()) << "a grey button takes no input";
    button->SetUIGrey(false, locked);
    EXPECT_TRUE(button->IsEnabled());
    // The image had no material of its own before greying, so null is what gets restored.
    EXPECT_EQ(background->OwnMaterial(), nullptr);
}

TEST_F(TextButtonTest, SetTextWritesTheLabelsOnActiveObjects) {
    auto* plain = MakeUi("Plain", {0, 0}, {10, 10}, buttonObject)->AddComponent<engine::TextLabel>();
    auto* rich = MakeUi("Rich", {0, 0}, {10, 10}, buttonObject)->AddComponent<engine::RichTextLabel>();
    SceneObject* off = MakeUi("Off", {0, 0}, {10, 10}, buttonObject);
    auto* hidden = off->AddComponent<engine::TextLabel>();
    hidden->SetText("old");
    // The old text is set first and the object then switched off, so an unchanged "old" shows that
    // SetText passed it by.
    off->SetActive(false);
    button->SetText("确定");
    EXPECT_EQ(plain->GetText(), "确定");
    EXPECT_EQ(rich->GetText(), "确定");
    EXPECT_EQ(hidden->GetText(), "old");
}

TEST_F(TextButtonTest, SetStateShowsOneSign) {
    SceneObject* on = world.CreateObject("On", buttonObject);
    SceneObject* off = world.CreateObject("Off", buttonObject);
    button->signOn = on->GetHandle();
    button->signOff = off->GetHandle();
    button->SetState(true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    button->SetState(false);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());

    // An unbound sign costs one logged error but does not stop SetState from switching the other
    // sign.
    button->signOn.Reset();
    button->SetState(true);
    EXPECT_FALSE(off->ActiveSelf()) << "the bound sign is still set";
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
}
