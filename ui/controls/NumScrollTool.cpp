/*
 * Writes one row's values into its labels and scrollbar, and after a clone passes the three
 * references through the clone map.
 */
#include "ui/controls/NumScrollTool.h"

void NumScrollTool::Fresh(float scrollValue, const std::string& numStr, const std::string& name) {
    if (auto* label = m_NameText.Get()) label->SetText(name);
    if (auto* label = m_NumText.Get()) label->SetText(numStr);
    if (auto* scroll = m_Scroll.Get()) scroll->SetSize(scrollValue);
}

void NumScrollTool::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    m_NameText = map.Remap(m_NameText);
    m_NumText = map.Remap(m_NumText);
    m_Scroll = map.Remap(m_Scroll);
}
