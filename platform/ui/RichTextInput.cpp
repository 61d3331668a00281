#include "platform/ui/RichTextInput.h"

#include "platform/core/TextCodec.h"
#include "platform/core/World.h"

namespace engine {

std::string RichTextInput::Limited(const std::string& text) const {
    if (characterLimit_ <= 0) return text;
    std::u16string units = text::Utf8ToUtf16(text);
    if (units.size() <= static_cast<std::size_t>(characterLimit_)) return text;
    units.resize(static_cast<std::size_t>(characterLimit_));
    // Never leave half of a surrogate pair at the end.
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
    return text::Utf16ToUtf8(units);
}

void RichTextInput::SetText(std::string text) {
    std::string limited = Limited(text);
    if (limited == text_) return;
    text_ = std::move(limited);
    if (RichTextLabel* label = textComponent.Get()) label->SetText(text_);
    // Listeners get the text by reference: it must outlive one that destroys the field.
    World::KeepAliveScope keepAlive(GetWorld());
    onValueChanged.Invoke(text_);
}

void RichTextInput::EndEdit() {
    World::KeepAliveScope keepAlive(GetWorld());
    onEndEdit.Invoke(text_);
}

void RichTextInput::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    SetText(text_);
}

void RichTextInput::OnCloned(const CloneMap& map) {
    Control::OnCloned(map);
    textComponent = map.Remap(textComponent);
    onValueChanged.Remap(map);
    onEndEdit.Remap(map);
}

}  // namespace engine
