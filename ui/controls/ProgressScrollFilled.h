#pragma once
// Progress bar drawn by an image's fill amount, with a name and a count text (plain or
// rich-text labels); unset references are skipped.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"

class ProgressScrollFilled : public engine::Behaviour {
  public:
    ProgressScrollFilled() = default;
    ProgressScrollFilled(const ProgressScrollFilled& other) = default;
    ENGINE_CLONEABLE(ProgressScrollFilled)

    engine::Handle<engine::TextLabel> m_NameText;
    engine::Handle<engine::TextLabel> m_NumText;
    engine::Handle<engine::SpriteImage> m_Handle;  // its fill amount is the progress
    engine::Handle<engine::RichTextLabel> m_NumRichText;
    engine::Handle<engine::RichTextLabel> m_NameRichText;

    // The fill amount only.
    void Fresh(float scrollValue);
    // Fill curNum / amount (0 when amount is 0) and the count text "curNum/amount".
    void Fresh(std::int64_t curNum, std::int64_t amount, const std::string& name);
    void Fresh(float scrollValue, const std::string& numStr, const std::string& name);
    // The same into the rich-text labels.
    void Fresh_Rich(float scrollValue, const std::string& numStr, const std::string& name);

  protected:
    void OnCloned(const engine::CloneMap& map) override;
};
