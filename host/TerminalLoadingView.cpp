#include "host/TerminalLoadingView.h"

#include <cmath>

#include "launcher/Window_PreloadBar.h"
#include "platform/core/TextCodec.h"
#include "platform/ui/RichTextLabel.h"

namespace {

std::string Plain(const std::string& text) { return engine::RichTextLabel::StripTags(text); }

// The texts may quote a server's words: an escape sequence among them would drive the
// terminal, so every control character but line breaks and tabs is replaced.
std::string Printable(const std::string& text) { return text::WithoutControlCharacters(text, true); }

std::string ButtonName(const std::string& label, const char* fallback) {
    return label.empty() ? fallback : Printable(Plain(label));
}

}  // namespace

std::string TerminalLoadingView::Draw(const Window_PreloadBar& window) const {
    float value = window.ProgressValue();
    value = std::isnan(value) ? 0.0f : (value < 0 ? 0.0f : (value > 1 ? 1.0f : value));
    const int width = options_.barWidth > 0 ? options_.barWidth : 1;
    const int filled = static_cast<int>(std::floor(value * static_cast<float>(width)));  // whole cells only
    const int percent = static_cast<int>(std::lround(value * 100.0f));
    std::string out = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(width - filled), '-') + "] ";
    const std::string percentText = std::to_string(percent);
    out += std::string(3 - percentText.size(), ' ') + percentText + "%\n";
    out += Printable(Plain(window.DescriptionText())) + "\n";
    if (window.IsMessageShown()) {
        // A message of several lines keeps the box's prefix on each.
        const std::string message = Plain(window.MessageText());
        std::size_t start = 0;
        while (true) {
            const std::size_t end = message.find('\n', start);
            std::string line =
                message.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out += ">> " + Printable(line) + "\n";
            if (end == std::string::npos) break;
            start = end + 1;
        }
        std::string buttons;
        if (window.IsCancelShown()) buttons += "[Esc] " + ButtonName(window.CancelLabel(), "Cancel");
        if (window.IsOkShown())
            buttons += (buttons.empty() ? "" : "   ") + ("[Enter] " + ButtonName(window.OkLabel(), "OK"));
        if (!buttons.empty()) out += ">> " + buttons + "\n";
    }
    return out;
}

std::optional<std::string> TerminalLoadingView::Update(const Window_PreloadBar& window) {
    std::string text = Draw(window);
    if (last_ && *last_ == text) return std::nullopt;
    last_ = text;
    return text;
}

bool TerminalLoadingView::AnswerKey(Window_PreloadBar& window, char key) {
    if (!window.IsMessageShown() || !window.mViewObj) return false;
    const bool ok = key == '\n' || key == '\r' || key == 'o' || key == 'O' || key == 'y' || key == 'Y';
    const bool cancel = key == '\x1b' || key == 'c' || key == 'C' || key == 'n' || key == 'N';
    TextButton* button = nullptr;
    if (ok && window.IsOkShown()) button = window.mViewObj->OkTBtn.Get();
    if (cancel && window.IsCancelShown()) button = window.mViewObj->CancelTBtn.Get();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

std::optional<std::string> TerminalLoadingView::AutoAnswer(Window_PreloadBar& window) {
    if (!window.IsMessageShown() || !window.IsOkShown()) return std::nullopt;
    const std::string line =
        "[auto] " + ButtonName(window.OkLabel(), "OK") + ": " + Printable(Plain(window.MessageText())) + "\n";
    if (!AnswerKey(window, '\n')) return std::nullopt;
    return line;
}

std::string TerminalLoadingView::Frame(Window_PreloadBar& window) {
    std::string out = Update(window).value_or(std::string());
    if (options_.autoOk)
        if (auto line = AutoAnswer(window)) out += *line;
    return out;
}
