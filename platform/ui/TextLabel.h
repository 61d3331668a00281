#pragma once
// The toolkit's plain text label: draws every UTF-16 unit of its text. Its rich-text flag
// is kept for the templates that set it; tags are drawn like any other text here.

#include "platform/ui/TextBase.h"

namespace engine {

class TextLabel : public TextBase {
public:
    TextLabel() = default;
    TextLabel(const TextLabel&) = default;
    ENGINE_CLONEABLE(TextLabel)

    bool SupportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value) { supportRichText_ = value; }

private:
    bool supportRichText_ = true;
};

}  // namespace engine
