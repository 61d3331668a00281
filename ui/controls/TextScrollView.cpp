/*
 * Keeps a log in a single label: both append calls rebuild the whole text and hand it to SetText,
 * which counts the breaks and cuts the head when there are too many. MoveBottom only arms the
 * scroll; the updates carry it out one step at a time until StepToBottom reports the end.
 */
#include "ui/controls/TextScrollView.h"

#include <string_view>
#include <utility>

#include "ui/controls/ScrollToBottom.h"

namespace {

constexpr std::string_view kBreak = "\r\n";

std::size_t CountBreaks(const std::string& str) {
    std::size_t count = 0;
    for (std::size_t at = str.find(kBreak); at != std::string::npos;
         at = str.find(kBreak, at + kBreak.size()))
        ++count;
    return count;
}

}  // namespace

void TextScrollView::OnCloned(const engine::CloneMap& map) {
    Cloneable::OnCloned(map);
    MyScrollView = map.Remap(MyScrollView);
    ContentText = map.Remap(ContentText);
    Scrollbar = map.Remap(Scrollbar);
}

void TextScrollView::SetText(std::string str) {
    const std::size_t count = CountBreaks(str);
    // A negative MaxLineNum switches the cap off. With 60, a text of 62 breaks asks for two lines
    // to be removed.
    if (MaxLineNum >= 0 && count > static_cast<std::size_t>(MaxLineNum))
        str = RemoveHeadLine(str, static_cast<int>(count - static_cast<std::size_t>(MaxLineNum)));
    ContentText->SetText(std::move(str));
}

void TextScrollView::AppendText(const std::string& str, bool needClear) {
    if (needClear) SetText("");
    SetText(ContentText->GetText() + str);
}

void TextScrollView::AppendTextNewLine(std::string str) {
    if (!ContentText->GetText().empty()) str = std::string(kBreak) + str;
    SetText(ContentText->GetText() + str);
}

void TextScrollView::MoveBottom() {
    mCurUseFrame = 0;
    mStartMoveBottom = true;
}

// Cutting one line from "a\r\nb\r\nc" gives "\r\nb\r\nc"; cutting one more gives "\r\nc", because
// the search skips the leading break.
std::string TextScrollView::RemoveHeadLine(const std::string& str, int removeLineNum) {
    std::size_t position = 0;
    for (int i = 0; i < removeLineNum; ++i) {
        // Past the end (an empty text) finds nothing rather than failing.
        position = str.find(kBreak, position + 1);
        if (position == std::string::npos) return str;
    }
    return str.substr(position);
}

void TextScrollView::OnUpdate() {
    if (mStartMoveBottom &&
        text_scroll::StepToBottom(*MyScrollView, MoveBottomSpd, mCurBottomPos, mCurUseFrame))
        mStartMoveBottom = false;
}
