/*
 * Runs immediate-GUI passes that record widgets and hand out at most one click each. RunPass
 * resets the record, the layout position and the click flag, publishes itself as the active GUI
 * and lets the world call its components, whose widget calls end in Button or Label. The Layout
 * variants first reserve a rectangle below the previous one.
 */
#include "platform/ui/ImmediateGui.h"

#include <stdexcept>

#include "platform/core/TextCodec.h"
#include "platform/core/World.h"
#include "platform/core/WorldService.h"
#include "platform/ui/TextMetrics.h"

namespace engine {

namespace {

// Set only while a pass runs (passes do not nest).
ImmediateGui* activeGui = nullptr;

int FontSizeOf(const GuiStyle& style) {
    return style.fontSize > 0 ? style.fontSize : ImmediateGui::DefaultFontSize;
}

}  // namespace

ImmediateGui::ImmediateGui(World& world) : world_(&world) {}

ImmediateGui& ImmediateGui::Of(World& world) { return WorldService<ImmediateGui>(world); }

ImmediateGui* ImmediateGui::Active() { return activeGui; }

void ImmediateGui::RunPass() {
    if (activeGui) throw std::logic_error("An immediate-GUI pass cannot start inside another pass");
    widgets_.clear();
    layoutY_ = 0;
    clickUsed_ = false;
    // The destructor clears the active GUI even when a component throws, so a later pass can still
    // start.
    struct PassScope {
        explicit PassScope(ImmediateGui* gui) { activeGui = gui; }
        ~PassScope() { activeGui = nullptr; }
    } scope(this);
    world_->RunImmediateGui();
    click_.reset();
}

void ImmediateGui::Click(Vector2 point) { click_ = point; }

bool ImmediateGui::PressButton(std::string_view text, std::size_t occurrence) {
    const GuiWidget* button = Find(GuiWidgetKind::Button, text, occurrence);
    if (!button) return false;
    // The centre is taken before RunPass clears the record that button points into.
    Click(button->rect.Center());
    RunPass();
    return true;
}

const GuiWidget* ImmediateGui::Find(GuiWidgetKind kind, std::string_view text, std::size_t occurrence) const {
    for (const GuiWidget& widget : widgets_) {
        if (widget.kind != kind || widget.text != text) continue;
        if (occurrence == 0) return &widget;
        --occurrence;
    }
    return nullptr;
}

bool ImmediateGui::Button(Rect rect, std::string_view text, const GuiStyle& style) {
    widgets_.push_back({GuiWidgetKind::Button, rect, std::string(text), style});
    // The widget is recorded whether or not it is clicked. Where buttons overlap, the first one
    // drawn takes the click and the later ones return false.
    if (!click_ || clickUsed_ || !rect.Contains(*click_)) return false;
    clickUsed_ = true;
    return true;
}

void ImmediateGui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    widgets_.push_back({GuiWidgetKind::Label, rect, std::string(text), style});
}

bool ImmediateGui::LayoutButton(std::string_view text, const GuiStyle& style) {
    return Button(NextLayoutRect(text, style), text, style);
}

void ImmediateGui::LayoutLabel(std::string_view text, const GuiStyle& style) {
    Label(NextLayoutRect(text, style), text, style);
}

Rect ImmediateGui::NextLayoutRect(std::string_view text, const GuiStyle& style) {
    const int fontSize = FontSizeOf(style);
    const TextLayout layout = LayOutText(text::Utf8ToUtf16(text), fontSize, 1.0f, 0.0f);
    const Rect rect{0, layoutY_, layout.Width() + 2 * LayoutPadding, layout.Height() + 2 * LayoutPadding};
    // A text 14 high makes a rectangle of 14 + 2 * 4 = 22, so the next widget starts at 22 + 4 =
    // 26.
    layoutY_ += rect.height + LayoutSpacing;
    return rect;
}

}  // namespace engine
