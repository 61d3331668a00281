#pragma once
// Deterministic text metrics and line layout (there are no fonts here): every UTF-16 unit
// is one glyph with a fixed advance of half the font size, a line break ("\n", and the
// carriage return of "\r\n") has no width and never wraps onto a line of its own, and
// a line is font size times line spacing high. Tests that need other sizes install their
// own metrics with ScopedTextMetrics.

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Advance(char16_t unit, int fontSize) const;
    virtual float LineHeight(int fontSize, float lineSpacing) const;

    // The metrics in use (the fixed ones unless replaced).
    static const TextMetrics& Current();
    // Null restores the fixed metrics.
    static void SetCurrent(std::shared_ptr<const TextMetrics> metrics);
};

// Replaces the metrics for a scope and restores the previous ones at its end.
class ScopedTextMetrics {
public:
    explicit ScopedTextMetrics(std::shared_ptr<const TextMetrics> metrics);
    ~ScopedTextMetrics();
    ScopedTextMetrics(const ScopedTextMetrics&) = delete;
    ScopedTextMetrics& operator=(const ScopedTextMetrics&) = delete;

private:
    std::shared_ptr<const TextMetrics> previous_;
};

// One laid-out glyph: its UTF-16 unit, line, x offset from the line's start and width.
struct LaidOutGlyph {
    char16_t unit;
    int line;
    float x;
    float width;
};

struct TextLayout {
    std::vector<LaidOutGlyph> glyphs;  // in text order; a line break ends its line
    std::vector<float> lineWidths;     // at least one line, also for empty text
    float lineHeight = 0;
    float Width() const;
    float Height() const { return lineHeight * static_cast<float>(lineWidths.size()); }
};

// Lays the units out in lines: a "\n" starts a new line ("\r" does not: it is a glyph of no
// width); with a positive wrap width a glyph that would pass it starts a new line (unless
// it is the first on its line or a "\r" or "\n").
TextLayout LayOutText(std::u16string_view units, int fontSize, float lineSpacing, float wrapWidth);

}  // namespace engine
