/*
 * Lays text out in one pass over its units, asking the current metrics for each advance and for
 * the line height. Those metrics are one shared pointer for the whole program: SetCurrent replaces
 * it, and ScopedTextMetrics swaps it and puts the old one back. Nested scopes must therefore end
 * in reverse order.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {

std::shared_ptr<const TextMetrics>& CurrentMetrics() {
    static std::shared_ptr<const TextMetrics> metrics = std::make_shared<TextMetrics>();
    return metrics;
}

}  // namespace

float TextMetrics::Advance(char16_t unit, int fontSize) const {
    if (unit == u'\n' || unit == u'\r') return 0;
    return static_cast<float>(fontSize) * 0.5f;
}

float TextMetrics::LineHeight(int fontSize, float lineSpacing) const { return static_cast<float>(fontSize) * lineSpacing; }

const TextMetrics& TextMetrics::Current() { return *CurrentMetrics(); }

void TextMetrics::SetCurrent(std::shared_ptr<const TextMetrics> metrics) {
    CurrentMetrics() = metrics ? std::move(metrics) : std::make_shared<TextMetrics>();
}

ScopedTextMetrics::ScopedTextMetrics(std::shared_ptr<const TextMetrics> metrics) : previous_(CurrentMetrics()) {
    TextMetrics::SetCurrent(std::move(metrics));
}

ScopedTextMetrics::~ScopedTextMetrics() { TextMetrics::SetCurrent(std::move(previous_)); }

float TextLayout::Width() const {
    float w = 0;
    for (float line : lineWidths) w = std::max(w, line);
    return w;
}

TextLayout LayOutText(std::u16string_view units, int fontSize, float lineSpacing, float wrapWidth) {
    const TextMetrics& metrics = TextMetrics::Current();
    TextLayout layout;
    layout.lineHeight = metrics.LineHeight(fontSize, lineSpacing);
    layout.lineWidths.push_back(0);
    int line = 0;
    float x = 0;
    for (char16_t unit : units) {
        const float advance = metrics.Advance(unit, fontSize);
        // Line breaks never wrap: a "\r" before a "\n" stays on the line it ends.
        if (unit != u'\n' && unit != u'\r' && wrapWidth > 0 && x > 0 && x + advance > wrapWidth) {
            layout.lineWidths.push_back(0);
            ++line;
            x = 0;
        }
        layout.glyphs.push_back({unit, line, x, advance});
        x += advance;
        layout.lineWidths[static_cast<std::size_t>(line)] = x;
        // The break is already stored on the line it ends, so "a\n" yields two lines, the second
        // of width 0.
        if (unit == u'\n') {
            layout.lineWidths.push_back(0);
            ++line;
            x = 0;
        }
    }
    return layout;
}

}  // namespace engine
