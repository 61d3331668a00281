#pragma once
// Rich-text input field: an editable text shown through a rich-text label, with an
// optional limit on its length in UTF-16 units. Typing is not simulated here: code and
// tests set the text, and the events report it.

#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Control.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class RichTextInput : public Control {
public:
    RichTextInput() = default;
    RichTextInput(const RichTextInput&) = default;
    ENGINE_CLONEABLE(RichTextInput)

    // The label that shows the text; may be empty.
    Handle<RichTextLabel> textComponent;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cuts the text to the limit, shows it and fires onValueChanged on a change.
    void SetText(std::string text);
    // Ends an edit: fires onEndEdit with the text.
    void EndEdit();
    // 0: no limit. A new limit cuts the current text.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

protected:
    void OnCloned(const CloneMap& map) override;

private:
    std::string Limited(const std::string& text) const;

    std::string text_;
    int characterLimit_ = 0;
};

}  // namespace engine
