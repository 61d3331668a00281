#pragma once
// Immediate-mode widgets at fixed rectangles, for OnImmediateGui (see ImmediateGui). Called
// outside a pass they are a programmer mistake: std::logic_error.

#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/ImmediateGui.h"

namespace engine {

class Gui {
  public:
    // True in the pass that delivers a click inside rect.
    static bool Button(Rect rect, std::string_view text);
    static void Label(Rect rect, std::string_view text, const GuiStyle& style = {});
};

// Immediate-mode widgets placed one below the other (see ImmediateGui for the layout).
class GuiLayout {
  public:
    static bool Button(std::string_view text);
    static void Label(std::string_view text, const GuiStyle& style = {});
};

}  // namespace engine
