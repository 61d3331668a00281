#pragma once
// The player's terminal drawing of the loading window: the progress bar with its
// percentage, the description, and the open message box with its buttons, as plain text
// (markup tags removed), redrawn when it changes; the box is answered by key, or, when
// standard input is not a terminal, automatically with OK (the answer is printed).
//
//   [################------------------------]  40%
//   下载资源中....
//   >> 网络未连接,请检查网络
//   >> [Esc] 取消   [Enter] 确定

#include <optional>
#include <string>

class Window_PreloadBar;

class TerminalLoadingView {
public:
    struct Options {
        int barWidth = 40;    // cells of the bar
        bool autoOk = false;  // answer every open box with OK (no terminal to ask)
    };

    TerminalLoadingView() = default;
    explicit TerminalLoadingView(Options options) : options_(options) {}

    // The window as text, each line ended by "\n".
    std::string Draw(const Window_PreloadBar& window) const;
    // The drawing when it differs from the one this view returned last; nullopt otherwise.
    std::optional<std::string> Update(const Window_PreloadBar& window);
    // Answers the open box: Enter, 'o' or 'y' press OK; Esc, 'c' or 'n' press Cancel when
    // it is shown. The button is pressed as a click would press it. True when one was.
    bool AnswerKey(Window_PreloadBar& window, char key);
    // Presses OK of an open box that shows it, and returns the line that says so
    // ("[auto] 确定: <message>\n"); nullopt when no box was answered.
    std::optional<std::string> AutoAnswer(Window_PreloadBar& window);
    // One frame of the player: Update's drawing, then, in auto-OK mode, AutoAnswer's line;
    // what to print ("" for nothing).
    std::string Frame(Window_PreloadBar& window);

private:
    Options options_;
    std::optional<std::string> last_;
};
