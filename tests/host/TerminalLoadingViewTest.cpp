#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"
#include "host/TerminalLoadingView.h"
#include "launcher/NativeLoadingWindowTemplate.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/io/Resources.h"

using Events = std::vector<std::string>;

class TerminalLoadingViewTest : public WorldFixture {
  protected:
    TerminalLoadingViewTest() {
        RegisterNativeLoadingWindowTemplate();
        window = Window_PreloadBar::GetOrCreate();
    }
    ~TerminalLoadingViewTest() override { engine::Resources::ResetForTest(); }

    Window_PreloadBar* window;
    TerminalLoadingView view{TerminalLoadingView::Options{10, false}};
};

TEST_F(TerminalLoadingViewTest, DrawsTheBarTheDescriptionAndTheOpenBox) {
    struct Case {
        const char* what;
        std::function<void()> state;
        const char* drawn;
    } cases[] = {
        {"fresh window", [] {}, "[----------]   0%\n\n"},
        {"progress", [&] { window->Fresh(0.45f, "下载资源中...."); }, "[####------]  45%\n下载资源中....\n"},
        {"full bar, markup removed", [&] { window->Fresh(1, "<color=#00FF00>完成</color>"); },
         "[##########] 100%\n完成\n"},
        {"box with OK", [&] { window->ShowMessage_OnlyOk("网络未连接", nullptr); },
         "[##########] 100%\n完成\n>> 网络未连接\n>> [Enter] 确定\n"},
        {"box with both, two lines",
         [&] { window->ShowMessage_Both("检测到有最新版本\r\n请前往商店更新", nullptr, nullptr); },
         "[##########] 100%\n完成\n>> 检测到有最新版本\n>> 请前往商店更新\n>> [Esc] 取消   [Enter] 确定\n"},
        {"box closed", [&] { window->BtnEvt_Ok(); }, "[##########] 100%\n完成\n"},
        // A server's words quoted in the texts cannot drive the terminal.
        {"escapes replaced",
         [&] {
             window->Fresh(0,
                           "失败1:HTTP/1.1 404 \x1B[2J\x1B]0;x\x07\xC2\x9B"
                           "1m");
         },
         "[----------]   0%\n失败1:HTTP/1.1 404 \xEF\xBF\xBD[2J\xEF\xBF\xBD]0;x\xEF\xBF\xBD\xEF\xBF\xBD"
         "1m\n"},
        {"escapes in the box", [&] { window->ShowMessage_OnlyOk("a\x1B[31m\r\nb\rc", nullptr); },
         "[----------]   0%\n失败1:HTTP/1.1 404 \xEF\xBF\xBD[2J\xEF\xBF\xBD]0;x\xEF\xBF\xBD\xEF\xBF\xBD"
         "1m\n"
         ">> a\xEF\xBF\xBD[31m\n>> b\xEF\xBF\xBD"
         "c\n>> [Enter] 确定\n"},
    };
    for (const Case& c : cases) {
        c.state();
        EXPECT_EQ(view.Draw(*window), c.drawn) << c.what;
    }
}

TEST_F(TerminalLoadingViewTest, UpdateReturnsOnlyChangedDrawings) {
    EXPECT_TRUE(view.Update(*window).has_value());
    EXPECT_FALSE(view.Update(*window).has_value());
    window->Fresh(0.5f, "a");
    EXPECT_EQ(view.Update(*window), "[#####-----]  50%\na\n");
    window->Fresh(0.5f, "a");
    EXPECT_FALSE(view.Update(*window).has_value());
}

TEST_F(TerminalLoadingViewTest, KeysPressTheShownButtons) {
    window->ShowMessage_Both(
        "?", [&] { events.Record("cancel"); }, [&] { events.Record("ok"); });
    EXPECT_FALSE(view.AnswerKey(*window, 'x'));
    EXPECT_TRUE(view.AnswerKey(*window, '\x1b'));
    EXPECT_FALSE(view.AnswerKey(*window, '\n')) << "the box is closed";
    window->ShowMessage_OnlyOk("!", [&] { events.Record("ok2"); });
    EXPECT_FALSE(view.AnswerKey(*window, 'c')) << "Cancel is hidden";
    EXPECT_TRUE(view.AnswerKey(*window, '\r'));
    EXPECT_EQ(events.Take(), (Events{"cancel", "ok2"}));
}

TEST_F(TerminalLoadingViewTest, AutoOkAnswersEachOpenBoxAndSaysSo) {
    TerminalLoadingView autoView(TerminalLoadingView::Options{10, true});
    window->Fresh(0, "获取游戏信息失败1:timeout");
    window->ShowMessage_OnlyOk("<b>获取游戏信息失败</b>", [&] { events.Record("retry"); });
    EXPECT_EQ(autoView.Frame(*window),
              "[----------]   0%\n获取游戏信息失败1:timeout\n>> 获取游戏信息失败\n>> [Enter] 确定\n"
              "[auto] 确定: 获取游戏信息失败\n");
    EXPECT_EQ(events.Take(), (Events{"retry"}));
    EXPECT_EQ(autoView.Frame(*window), "[----------]   0%\n获取游戏信息失败1:timeout\n");
    EXPECT_EQ(autoView.Frame(*window), "");
    EXPECT_FALSE(autoView.AutoAnswer(*window).has_value());
}
