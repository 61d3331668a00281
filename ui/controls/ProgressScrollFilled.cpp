/*
 * Each way of updating the bar ends in the one-argument Fresh, which alone writes the fill amount.
 * The count form derives the ratio and the text, then hands both to the plain-label form.
 */
#include "ui/controls/ProgressScrollFilled.h"

#include <string>

void ProgressScrollFilled::Fresh(float scrollValue) {
    if (auto* handle = m_Handle.Get()) handle->SetFillAmount(scrollValue);
}

void ProgressScrollFilled::Fresh(std::int64_t curNum, std::int64_t amount, const std::string& name) {
    // Dividing as floats keeps the fraction: 3 of 4 gives 0.75, where integer division would give
    // 0. The test for 0 keeps infinity and NaN out of the fill.
    const float fill = amount == 0 ? 0.0f : static_cast<float>(curNum) / static_cast<float>(amount);
    Fresh(fill, std::to_string(curNum) + "/" + std::to_string(amount), name);
}

void ProgressScrollFilled::Fresh(float scrollValue, const std::string& numStr, const std::string& name) {
    if (auto* label = m_NameText.Get()) label->SetText(name);
    if (auto* label = m_NumText.Get()) label->SetText(numStr);
    Fresh(scrollValue);
}

void ProgressScrollFilled::Fresh_Rich(float scrollValue, const std::string& numStr, const std::string& name) {
    if (auto* label = m_NameRichText.Get()) label->SetText(name);
    if (auto* label = m_NumRichText.Get()) label->SetText(numStr);
    Fresh(scrollValue);
}

void ProgressScrollFilled::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    m_NameText = map.Remap(m_NameText);
    m_NumText = map.Remap(m_NumText);
    m_Handle = map.Remap(m_Handle);
    m_NumRichText = map.Remap(m_NumRichText);
    m_NameRichText = map.Remap(m_NameRichText);
}
