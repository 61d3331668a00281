/*
 * Checks how text becomes placed glyphs and then mesh quads. The layout tests call LayOutText with
 * a text, font size, line spacing and wrap width, where width 0 turns wrapping off; the label
 * tests rebuild a label in a 100 x 50 rect and read its vertices. The numbers rest on the default
 * metrics: a glyph advances half the font size, and a line is the font size times the spacing.
 */
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/ui/RichTextLabel.h"

using engine::LayOutText;
using engine::MeshBuilder;
using engine::RichTextLabel;
using engine::TextAlignment;
using engine::TextLabel;
using engine::Vector3;

class TextLabelTest : public UiFixture {
protected:
    TextLabel* MakeLabel(const std::string& text, int fontSize = 20) {
        auto* label = MakeUi("Label", {0, 0}, {100, 50})->AddComponent<TextLabel>();
        label->SetFontSize(fontSize);
        label->SetText(text);
        return label;
    }
};

TEST(TextLayoutTest, FixedAdvanceLineBreaksAndWrapping) {
    const auto layout = LayOutText(u"ab\ncd", 20, 1, 0);
    ASSERT_EQ(layout.glyphs.size(), 5u) << "the line break is a glyph too";
    EXPECT_EQ(layout.lineWidths, (std::vector<float>{20, 20}));
    EXPECT_EQ(layout.glyphs[2].width, 0);
    EXPECT_EQ(layout.glyphs[3].line, 1);
    EXPECT_EQ(layout.glyphs[3].x, 0);
    EXPECT_EQ(layout.Width(), 20);
    EXPECT_EQ(layout.Height(), 40);

    // Two glyphs of 10 fit in 25 and a third would reach 30, so the lines hold 2, 2 and 1; three
    // lines of 20 x 1.5 make 90.
    const auto wrapped = LayOutText(u"abcde", 20, 1.5f, 25);
    EXPECT_EQ(wrapped.lineWidths, (std::vector<float>{20, 20, 10}));
    EXPECT_EQ(wrapped.Height(), 90);
    EXPECT_EQ(LayOutText(u"", 20, 1, 0).Height(), 20) << "an empty text still has one line";
    EXPECT_EQ(LayOutText(u"abc", 20, 1, 5).lineWidths.size(), 3u) << "a glyph wider than the width gets a line";
}

TEST(TextLayoutTest, ACarriageReturnHasNoAdvanceAndNeverWraps) {
    // Two glyphs fill the wrap width exactly; the "\r\n" after them must not open a line.
    const auto layout = LayOutText(u"ab\r\ncd\r\n", 20, 1, 20);
    ASSERT_EQ(layout.glyphs.size(), 8u) << "one glyph per unit, the carriage returns included";
    // The last line break opens a third, empty line, hence the final width 0.
    EXPECT_EQ(layout.lineWidths, (std::vector<float>{20, 20, 0}));
    EXPECT_EQ(layout.glyphs[2].unit, u'\r');
    EXPECT_EQ(layout.glyphs[2].width, 0);
    EXPECT_EQ(layout.glyphs[2].line, 0);
    EXPECT_EQ(layout.glyphs[2].x, 20);
    EXPECT_EQ(layout.glyphs[4].line, 1);
    EXPECT_EQ(LayOutText(u"a\rb", 20, 1, 0).Width(), 20) << "a lone carriage return adds nothing";
    EXPECT_EQ(LayOutText(u"a\rb", 20, 1, 0).lineWidths.size(), 1u);
}

TEST_F(TextLabelTest, CrLfTextKeepsOneQuadPerUnitAndItsLineCount) {
    TextLabel* label = MakeLabel("0123456789\r\nxy");  // ten glyphs fill the 100 wide rect
    label->RebuildNow();
    // Ten digits, two line break units and two letters make 14; a unit without width keeps its
    // quad, so unit n starts at vertex 4n.
    EXPECT_EQ(label->GetMesh().VertexCount(), 14u * 4);
    EXPECT_EQ(label->PreferredHeight(), 40);
}

TEST(TextLayoutTest, MetricsCanBeReplacedForAScope) {
    struct Wide : engine::TextMetrics {
        float Advance(char16_t, int) const override { return 7; }
        float LineHeight(int, float) const override { return 3; }
    };
    {
        // The replacement lasts until the closing brace, after which the same call measures 20
        // again.
        engine::ScopedTextMetrics scoped(std::make_shared<Wide>());
        EXPECT_EQ(LayOutText(u"ab", 20, 1, 0).Width(), 14);
        EXPECT_EQ(LayOutText(u"ab", 20, 1, 0).Height(), 3);
    }
    EXPECT_EQ(LayOutText(u"ab", 20, 1, 0).Width(), 20);
}

TEST_F(TextLabelTest, OneQuadPerUtf16UnitWithCornersFromTheTopLeft) {
    TextLabel* label = MakeLabel("ab");
    label->RebuildNow();
    const MeshBuilder& mesh = label->GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 8u);
    // Corners run clockwise from the top left of a rect centred on the origin, so the first glyph
    // spans -50 to -40 across and 25 down to 5.
    EXPECT_EQ(mesh.GetVertex(0).position, (Vector3{-50, 25, 0}));
    EXPECT_EQ(mesh.GetVertex(1).position, (Vector3{-40, 25, 0}));
    EXPECT_EQ(mesh.GetVertex(2).position, (Vector3{-40, 5, 0}));
    EXPECT_EQ(mesh.GetVertex(3).position, (Vector3{-50, 5, 0}));
    EXPECT_EQ(mesh.GetVertex(4).position.x, -40);
    EXPECT_EQ(mesh.Indices()[3], 2u);

    label->SetText("字😀");  // one unit, then a surrogate pair
    label->RebuildNow();
    EXPECT_EQ(label->GetMesh().VertexCount(), 12u);
}

TEST_F(TextLabelTest, AlignmentPlacesLinesInTheRect) {
    TextLabel* label = MakeLabel("ab\nc");
    // Each line is aligned by its own width, 20 and 10: UpperRight starts them at 50 - 20 = 30 and
    // 50 - 10 = 40. The block of two lines is 40 high, so its centred top is 20.
    struct Case {
        TextAlignment alignment;
        float firstX, firstTop, lastX;
    } cases[] = {
        {TextAlignment::UpperLeft, -50, 25, -50},     {TextAlignment::UpperCenter, -10, 25, -5},
        {TextAlignment::UpperRight, 30, 25, 40},      {TextAlignment::MiddleLeft, -50, 20, -50},
        {TextAlignment::LowerRight, 30, -25 + 40, 40},
    };
    for (const Case& c : cases) {
        label->SetAlignment(c.alignment);
        label->RebuildNow();
        const MeshBuilder& mesh = label->GetMesh();
        ASSERT_EQ(mesh.VertexCount(), 16u);
        EXPECT_EQ(mesh.GetVertex(0).position.x, c.firstX) << static_cast<int>(c.alignment);
        EXPECT_EQ(mesh.GetVertex(0).position.y, c.firstTop) << static_cast<int>(c.alignment);
        // Vertex 12 opens the "c": the line break before it holds vertices 8 to 11.
        EXPECT_EQ(mesh.GetVertex(12).position.x, c.lastX) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextLabelTest, PreferredHeightWrapsAtTheRectWidth) {
    TextLabel* label = MakeLabel("abcdefghijklmnopqrstuvwxy");  // 25 glyphs of 10
    EXPECT_EQ(label->PreferredWidth(), 250);
    // Ten glyphs fill the width of 100, so 25 need three lines, while the preferred width stays
    // unwrapped.
    EXPECT_EQ(label->PreferredHeight(), 60);
    label->SetWrapLines(false);
    EXPECT_EQ(label->PreferredHeight(), 20);
}

TEST(RichTextLabelTest, TagsAreNotDrawn) {
    // Text that merely resembles a tag stays: "<" before a space or digit, a tag broken by a
    // newline, or one left unclosed.
    struct Case {
        const char* in;
        const char* plain;
    } cases[] = {
        {"<color=#FF0000>网络</color>错误", "网络错误"},
        {"<b>bold</b> <size=30>big</size>", "bold big"},
        {"a < b and c<3", "a < b and c<3"},
        {"<1>", "<1>"},
        {"<b\n>x", "<b\n>x"},
        {"unclosed <i", "unclosed <i"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RichTextLabel::StripTags(c.in), c.plain) << c.in;
}

TEST_F(TextLabelTest, RichLabelsDrawOnlyTheVisibleText) {
    auto* label = MakeUi("Rich", {0, 0}, {100, 50})->AddComponent<RichTextLabel>();
    label->SetText("<color=red>ab</color>");
    EXPECT_EQ(label->PlainText(), "ab");
    label->RebuildNow();
    EXPECT_EQ(label->GetMesh().VertexCount(), 8u);
}
