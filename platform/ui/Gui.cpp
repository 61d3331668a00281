/*
 * Forwards each static widget call to the ImmediateGui whose pass is running, so callers need no
 * reference to it. Buttons pass a default GuiStyle, and RequireActive throws before anything is
 * recorded when no pass runs.
 */
#include "platform/ui/Gui.h"

#include <stdexcept>

namespace engine {

namespace {

ImmediateGui& RequireActive() {
    ImmediateGui* gui = ImmediateGui::Active();
    if (!gui) throw std::logic_error("GUI widgets can only be drawn inside an immediate-GUI pass");
    return *gui;
}

}  // namespace

bool Gui::Button(Rect rect, std::string_view text) { return RequireActive().Button(rect, text, GuiStyle{}); }

void Gui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    RequireActive().Label(rect, text, style);
}

bool GuiLayout::Button(std::string_view text) { return RequireActive().LayoutButton(text, GuiStyle{}); }

void GuiLayout::Label(std::string_view text, const GuiStyle& style) {
    RequireActive().LayoutLabel(text, style);
}

}  // namespace engine
