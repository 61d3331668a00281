/*
 * Turns marked-up text into the UTF-16 units to display: one left-to-right scan drops each tag
 * that TagLength recognises and keeps the other bytes as they are.
 */
#include "platform/ui/RichTextLabel.h"

#include "platform/core/TextCodec.h"

namespace engine {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of the tag starting at text[i] (which is '<'), or 0 when it is not a tag.
std::size_t TagLength(const std::string& text, std::size_t i) {
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == '/') ++j;
    if (j >= text.size() || !IsLetter(text[j])) return 0;
    for (; j < text.size(); ++j) {
        const char c = text[j];
        // The length counts both brackets: "<b>" gives 3.
        if (c == '>') return j - i + 1;
        if (c == '<' || c == '\n' || c == '\r') return 0;
    }
    return 0;
}

}  // namespace

std::string RichTextLabel::StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<')
            if (std::size_t n = TagLength(text, i)) {
                i += n;
                continue;
            }
        // A "<" that opens no tag is kept and the scan resumes right after it, so "<a<b>" gives
        // "<a".
        out.push_back(text[i++]);
    }
    return out;
}

std::u16string RichTextLabel::DisplayUnits() const { return text::Utf8ToUtf16(PlainText()); }

}  // namespace engine
