#pragma once
// The immediate-mode GUI of one world: inside a pass, components' OnImmediateGui draw
// widgets (Gui, GuiLayout) by calling them, and a button reports a click by returning true
// from the call that draws it. Nothing is rendered: a pass records what was drawn (kind,
// rectangle, text, style), which the host and tests read, and tests press buttons by
// queueing a click for the next pass. Main thread only.
//
// GUI coordinates are screen pixels with the origin at the top left, y down. Layout widgets
// are placed top to bottom from (0, 0) in the order they are drawn in the pass, each as wide
// and as high as its text (TextMetrics) plus LayoutPadding on every side, LayoutSpacing
// apart.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class World;

// How a widget's text is drawn.
struct GuiStyle {
    int fontSize = 0;  // 0: ImmediateGui::DefaultFontSize
    Color textColor = Color::White();
};

enum class GuiWidgetKind { Label, Button };

// One widget drawn in a pass.
struct GuiWidget {
    GuiWidgetKind kind;
    Rect rect;
    std::string text;
    GuiStyle style;
};

class ImmediateGui {
  public:
    static constexpr int DefaultFontSize = 12;
    static constexpr float LayoutPadding = 4;
    static constexpr float LayoutSpacing = 4;

    explicit ImmediateGui(World& world);
    // The GUI of a world, made on first use and freed with it.
    static ImmediateGui& Of(World& world);
    // The GUI whose pass is running; nullptr outside a pass.
    static ImmediateGui* Active();

    // One pass: clears the record, calls OnImmediateGui of every active and enabled component
    // (World::RunImmediateGui) with the queued click given to the first button drawn under
    // it, then drops the click. A pass started inside a pass is a programmer mistake
    // (std::logic_error).
    void RunPass();
    // Queues a click at a GUI point for the next pass (a later click replaces it).
    void Click(Vector2 point);
    // Clicks the centre of the occurrence-th button with this text drawn in the last pass
    // and runs a pass; false, and no pass, when there is no such button.
    bool PressButton(std::string_view text, std::size_t occurrence = 0);

    // What the last pass drew, in drawing order (the running pass's widgets so far).
    const std::vector<GuiWidget>& Widgets() const { return widgets_; }
    // The occurrence-th widget of that kind with this text, or nullptr.
    const GuiWidget* Find(GuiWidgetKind kind, std::string_view text, std::size_t occurrence = 0) const;

    // ---- Widgets (Gui and GuiLayout call these on Active()).
    bool Button(Rect rect, std::string_view text, const GuiStyle& style);
    void Label(Rect rect, std::string_view text, const GuiStyle& style);
    bool LayoutButton(std::string_view text, const GuiStyle& style);
    void LayoutLabel(std::string_view text, const GuiStyle& style);

    // Nothing to do per frame: passes are run by the host (or tests) between frames.
    void Step() {}

  private:
    Rect NextLayoutRect(std::string_view text, const GuiStyle& style);

    World* world_;
    std::vector<GuiWidget> widgets_;
    std::optional<Vector2> click_;
    bool clickUsed_ = false;
    float layoutY_ = 0;
};

}  // namespace engine
