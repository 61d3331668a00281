/*
 * Holds the text settings and turns them into preferred sizes and quads. The setters return early
 * on an equal value and otherwise mark what has to be redone. Sizes and mesh both go through
 * Layout, which lays out DisplayUnits afresh on each call, so a measured height matches the drawn
 * lines as long as the wrap width is the same.
 */
#include "platform/ui/TextBase.h"

#include "platform/core/TextCodec.h"
#include "platform/ui/UiRect.h"

namespace engine {

void TextBase::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextBase::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextBase::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextBase::SetAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    // Alignment moves finished lines inside the rectangle without changing their sizes, so the
    // layout is not marked.
    SetVerticesDirty();
}

void TextBase::SetWrapLines(bool wrap) {
    if (wrap == wrapLines_) return;
    wrapLines_ = wrap;
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextBase::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    SetAllDirty();
}

std::u16string TextBase::DisplayUnits() const { return text::Utf8ToUtf16(text_); }

TextLayout TextBase::Layout(float wrapWidth) const { return LayOutText(DisplayUnits(), fontSize_, lineSpacing_, wrapWidth); }

float TextBase::PreferredWidth() const { return Layout(0).Width(); }

// With wrapping on, the result depends on the rectangle's current width, so that width must be set
// before the height is asked for.
float TextBase::PreferredHeight() const { return Layout(wrapLines_ ? GetUiRect().GetRect().width : 0).Height(); }

void TextBase::PopulateMesh(MeshBuilder& builder) {
    const Rect r = GetPixelAdjustedRect();
    const TextLayout layout = Layout(wrapLines_ ? r.width : 0);
    // Relies on the enum's numbering: MiddleRight is 5, so column is 5 % 3 = 2 and row is 5 / 3 =
    // 1.
    const int column = static_cast<int>(alignment_) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment_) / 3;     // 0 upper, 1 middle, 2 lower
    float top = r.YMax();
    // Centres the whole block: in a rectangle from y 0 to 100, two lines of 14 give 50 + 28 / 2 =
    // 64, and the text runs down to 36.
    if (row == 1) top = r.YMin() + r.height / 2 + layout.Height() / 2;
    if (row == 2) top = r.YMin() + layout.Height();
    const Color32 c = ToColor32(GetColor());
    const float glyphHeight = static_cast<float>(fontSize_);
    for (const LaidOutGlyph& g : layout.glyphs) {
        const float lineWidth = layout.lineWidths[static_cast<std::size_t>(g.line)];
        float left = r.XMin();
        if (column == 1) left = r.XMin() + r.width / 2 - lineWidth / 2;
        if (column == 2) left = r.XMax() - lineWidth;
        const float x0 = left + g.x;
        const float x1 = x0 + g.width;
        const float y1 = top - layout.lineHeight * static_cast<float>(g.line);
        // The quad is as tall as the font size, not the line, so extra line spacing shows up as a
        // gap below the glyphs.
        const float y0 = y1 - glyphHeight;
        UiVertex quad[4];
        const Vector3 corners[4] = {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
        const Vector4 uvs[4] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            quad[i].position = corners[i];
            quad[i].color = c;
            quad[i].uv0 = uvs[i];
        }
        builder.AddQuad(quad);
    }
}

}  // namespace engine
