#pragma once
// Rich-text label: its text may carry markup tags ("<color=#FF0000>", "<b>", "</size>",
// ...), which are not drawn. A tag is a "<" followed by an optional "/", a letter, then
// anything but "<", ">" and a line break, closed by ">"; any other "<" is plain text.

#include <string>

#include "platform/ui/TextBase.h"

namespace engine {

class RichTextLabel : public TextBase {
public:
    RichTextLabel() = default;
    RichTextLabel(const RichTextLabel&) = default;
    ENGINE_CLONEABLE(RichTextLabel)

    // The text without its tags.
    std::string PlainText() const { return StripTags(GetText()); }
    std::u16string DisplayUnits() const override;

    static std::string StripTags(const std::string& text);
};

}  // namespace engine
