#pragma once
// Common base of the text labels: the text (UTF-8), font, size, line spacing, alignment
// and wrapping, with deterministic metrics (TextMetrics) for the preferred sizes and the
// mesh: one quad per displayed UTF-16 unit (line breaks included, with no width), corners
// top-left, top-right, bottom-right, bottom-left, triangles (0, 1, 2) and (2, 3, 0).
// Lines are laid from the top, middle or bottom of the rectangle as the alignment says;
// text that does not fit is drawn past the rectangle, never cut.

#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutItem.h"
#include "platform/ui/TextMetrics.h"

namespace engine {

enum class TextAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

class TextBase : public Graphic, public LayoutItem {
public:
    const std::string& GetText() const { return text_; }
    // Marks the vertices and the layout dirty when the text changes.
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    // Wrap lines at the rectangle's width (true), or let them run on.
    bool WrapLines() const { return wrapLines_; }
    void SetWrapLines(bool wrap);
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);

    // The UTF-16 units that are drawn, one glyph each.
    virtual std::u16string DisplayUnits() const;
    // The layout of the displayed units at a wrap width (0: no wrapping).
    TextLayout Layout(float wrapWidth) const;

    // LayoutItem: the width of the longest line unwrapped; the height wrapped at the
    // rectangle's current width when wrapping is on.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    TextBase() = default;
    TextBase(const TextBase&) = default;
    void PopulateMesh(MeshBuilder& builder) override;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrapLines_ = true;
};

}  // namespace engine
