#include "launcher/Window_PreloadBar.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures/WorldFixture.h"
#include "launcher/MainDef.h"
#include "launcher/NativeLoadingWindowTemplate.h"
#include "platform/core/Time.h"
#include "platform/io/Resources.h"
#include "platform/ui/InputSimulator.h"

using engine::LogKind;
using engine::SceneObject;
using Events = std::vector<std::string>;

class Window_PreloadBarTest : public WorldFixture {
protected:
    Window_PreloadBarTest() { RegisterNativeLoadingWindowTemplate(); }
    ~Window_PreloadBarTest() override { engine::Resources::ResetForTest(); }

    int WindowObjects() const {
        int n = 0;
        for (SceneObject* o : world.Objects()) n += o->Name() == MainDef::NATIVE_LOADING_WIN_NAME;
        return n;
    }
    std::function<void()> Record(std::string what) {
        return [this, what] { events.Record(what); };
    }
};

TEST_F(Window_PreloadBarTest, TheTemplateBindsAllSevenWidgetsAndGetOrCreateMakesOneWindow) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Owner().Name(), "Window_NativeLoading");
    const Window_PreloadBar::ViewObj& v = *window->mViewObj;
    EXPECT_TRUE(v.ProgressScrollbar && v.BgImage && v.DescText && v.MessageContentText && v.OkTBtn &&
                v.MessageRoot && v.CancelTBtn);
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
    EXPECT_FALSE(window->IsMessageShown()) << "Init hides the message box";
    EXPECT_EQ(window->OkLabel(), "确定");
    EXPECT_EQ(window->CancelLabel(), "取消");

    EXPECT_EQ(Window_PreloadBar::GetOrCreate(), window);
    EXPECT_EQ(WindowObjects(), 1);
}

TEST_F(Window_PreloadBarTest, AFoundObjectWithoutTheComponentIsMadeAWindow) {
    SceneObject* object = world.Instantiate(*engine::Resources::LoadTemplate(MainDef::NATIVE_LOADING_WIN_NAME));
    object->SetName(MainDef::NATIVE_LOADING_WIN_NAME);
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&window->Owner(), object);
    EXPECT_FALSE(window->IsMessageShown());
    EXPECT_EQ(WindowObjects(), 1);
}

TEST_F(Window_PreloadBarTest, AMissingResourceIsAClearError) {
    engine::Resources::ResetForTest();
    EXPECT_THROW(Window_PreloadBar::GetOrCreate(), std::runtime_error);
}

TEST_F(Window_PreloadBarTest, FreshSetsTheBarWithinItsRangeAndTheText) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    window->Fresh(0.5f, "下载资源中....");
    EXPECT_EQ(window->ProgressValue(), 0.5f);
    EXPECT_EQ(window->DescriptionText(), "下载资源中....");
    window->Fresh(1.5f, "");
    EXPECT_EQ(window->ProgressValue(), 1);
}

TEST_F(Window_PreloadBarTest, OkRunsItsCallbackOnceAndALaterBoxWithoutOneOnlyCloses) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    window->ShowMessage_OnlyOk("网络未连接", Record("retry"));
    EXPECT_TRUE(window->IsMessageShown());
    EXPECT_TRUE(window->IsOkShown());
    EXPECT_FALSE(window->IsCancelShown());
    EXPECT_EQ(window->MessageText(), "网络未连接");

    RunFrames(1);
    engine::InputSimulator input(world);
    input.Tap(engine::InputSimulator::ScreenCenterOf(window->mViewObj->OkTBtn->Owner()));
    EXPECT_EQ(events.Take(), (Events{"retry"})) << "the OK button is wired to BtnEvt_Ok";
    EXPECT_FALSE(window->IsMessageShown());

    window->ShowMessage_OnlyOk("again", nullptr);
    window->BtnEvt_Ok();
    EXPECT_TRUE(events.Take().empty());
    EXPECT_FALSE(window->IsMessageShown());
}

TEST_F(Window_PreloadBarTest, OnlyOkAfterBothHidesCancelAndKeepsItsCallback) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    window->ShowMessage_Both("检测到有最新版本，请前往商店更新", Record("cancel1"), Record("ok1"));
    EXPECT_TRUE(window->IsOkShown());
    EXPECT_TRUE(window->IsCancelShown());
    window->ShowMessage_OnlyOk("second", Record("ok2"));
    EXPECT_FALSE(window->IsCancelShown());
    EXPECT_EQ(window->MessageText(), "second");
    window->BtnEvt_Ok();
    window->BtnEvt_Cancel();
    window->BtnEvt_Cancel();
    EXPECT_EQ(events.Take(), (Events{"ok2", "cancel1"}));
}

TEST_F(Window_PreloadBarTest, ACallbackThatOpensANewMessageKeepsTheNewCallback) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    window->ShowMessage_OnlyOk("first", [this, window] {
        events.Record("first ok");
        window->ShowMessage_OnlyOk("second", Record("second ok"));
    });
    window->BtnEvt_Ok();
    EXPECT_TRUE(window->IsMessageShown()) << "the new message stays open";
    EXPECT_EQ(window->MessageText(), "second");
    window->BtnEvt_Ok();
    EXPECT_EQ(events.Take(), (Events{"first ok", "second ok"}));
}

TEST_F(Window_PreloadBarTest, AnimatedFreshReachesTheEndOnTheFrameItsTimeIsUp) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    const long long start = engine::Time::FrameCount();
    window->Fresh(0, 1, 1, "loading", [&] { events.Record("done@" + std::to_string(engine::Time::FrameCount() - start)); });
    EXPECT_EQ(window->ProgressValue(), 0) << "the start value at once";
    EXPECT_EQ(window->DescriptionText(), "loading");
    RunFrames(8);
    EXPECT_EQ(window->ProgressValue(), 0.5f);
    RunFrames(7);
    EXPECT_EQ(window->ProgressValue(), 0.9375f);
    EXPECT_TRUE(events.Events().empty());
    RunFrames(1);
    EXPECT_EQ(window->ProgressValue(), 1);
    RunFrames(3);
    EXPECT_EQ(events.Take(), (Events{"done@16"}));
}

TEST_F(Window_PreloadBarTest, AnimatedFreshOfNoDurationTakesATenthOfASecond) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    window->Fresh(0.2f, 0.7f, 0, "x", Record("done"));
    RunFrames(1);
    EXPECT_FLOAT_EQ(window->ProgressValue(), 0.2f + 0.625f * 0.5f);
    EXPECT_TRUE(events.Events().empty());
    RunFrames(1);
    EXPECT_EQ(window->ProgressValue(), 0.7f);
    EXPECT_EQ(events.Take(), (Events{"done"}));
}

TEST_F(Window_PreloadBarTest, ANewAnimationStopsTheOldOneWhoseCallbackNeverRuns) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    window->Fresh(0, 1, 0.5f, "first", Record("first"));
    RunFrames(2);
    window->Fresh(0, 0.5f, 0.25f, "second", Record("second"));
    RunFrames(20);
    EXPECT_EQ(events.Take(), (Events{"second"}));
    EXPECT_EQ(window->ProgressValue(), 0.5f);
    EXPECT_EQ(window->DescriptionText(), "second");
}

namespace {

// Destroys the window from inside a frame and then uses it, while its memory still lives.
class DestroysWindow : public engine::Behaviour {
public:
    std::function<void()> then;

protected:
    void OnUpdate() override {
        if (!then) return;
        Window_PreloadBar* w = Window_PreloadBar::GetOrCreate();
        GetWorld().DestroyImmediate(&w->Owner());
        EXPECT_TRUE(w->IsDestroy);
        w->Fresh(0, 1, 1, "late", then);
        EXPECT_FALSE(w->mFreshCor.IsRunning()) << "the running one was stopped and nothing started";
        then = nullptr;
    }
};

}  // namespace

TEST_F(Window_PreloadBarTest, DestroyingTheWindowStopsItsAnimationAndLaterOnesDoNothing) {
    Window_PreloadBar* window = Window_PreloadBar::GetOrCreate();
    window->Fresh(0, 1, 1, "running", Record("first"));
    world.CreateObject("Killer")->AddComponent<DestroysWindow>()->then = Record("late");
    RunFrames(30);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(WindowObjects(), 0);
    EXPECT_NE(Window_PreloadBar::GetOrCreate(), nullptr) << "a new window can be made";
}

TEST_F(Window_PreloadBarTest, DestroyRemovesTheActiveWindowObject) {
    Window_PreloadBar::Destroy();  // none yet: nothing happens
    Window_PreloadBar::GetOrCreate();
    Window_PreloadBar::Destroy();
    RunFrames(1);
    EXPECT_EQ(WindowObjects(), 0);
}
