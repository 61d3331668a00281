/*
 * Rebuilds UI meshes with and without TextSpacing and compares them vertex by vertex. A test takes
 * its reference mesh first, then adds the component, rebuilds and checks the differences, so that
 * order has to be kept. Plain labels are checked for the shift of each character quad under left,
 * centre and right alignment, and one test repeats this on the triangle stream left by another
 * effect. Graphics that are not plain labels must keep their mesh and leave a message in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "ui/effects/OutlineEight.h"
#include "ui/effects/TextSpacing.h"

using engine::LogKind;
using engine::TextAlignment;
using engine::TextLabel;
using engine::UiVertex;

class TextSpacingTest : public UiFixture {
  protected:
    // Builds the label once without spacing and stores that mesh in before, so it has to be called
    // ahead of adding TextSpacing. A second call overwrites the stored vertices with those of the
    // new label.
    TextLabel* MakeLabel(const std::string& text, TextAlignment alignment) {
        TextLabel* label = MakeUi("Label", {0, 0}, {300, 100})->AddComponent<TextLabel>();
        label->SetText(text);
        label->SetAlignment(alignment);
        label->RebuildNow();
        before = label->GetMesh().Vertices();
        return label;
    }

    std::vector<UiVertex> before;  // the label's vertices without spacing
};

// Three characters at spacing 2 widen a line by 4: left keeps the first quad (0, 2, 4), centre
// takes back half (-2, 0, 2), right takes back all (-4, -2, 0). A line break has a quad that moves
// as the next character would, but it does not count towards the line's width. An empty
// right-aligned line has length 0, so its width term is -1 times 2 and its break moves by +2.
TEST_F(TextSpacingTest, EachQuadMovesSoThatTheAlignedEndOfItsLineStays) {
    // Spacing 2; one shift per quad in text order (line breaks included).
    struct Case {
        const char* what;
        std::string text;
        TextAlignment alignment;
        std::vector<float> shifts;
    } cases[] = {
        {"left, three", "abc", TextAlignment::UpperLeft, {0, 2, 4}},
        {"centre, three", "abc", TextAlignment::MiddleCenter, {-2, 0, 2}},
        {"right, three", "abc", TextAlignment::LowerRight, {-4, -2, 0}},
        {"centre, four", "abcd", TextAlignment::UpperCenter, {-3, -1, 1, 3}},
        {"left, two lines", "abc\nde", TextAlignment::MiddleLeft, {0, 2, 4, 6, 0, 2}},
        {"centre, two lines", "abc\nde", TextAlignment::LowerCenter, {-2, 0, 2, 4, -1, 1}},
        {"right, two lines", "abc\nde", TextAlignment::UpperRight, {-4, -2, 0, 2, -2, 0}},
        {"right, an empty line", "ab\n\nc", TextAlignment::MiddleRight, {-2, 0, 2, 2, 0}},
        // U+1F600 is two UTF-16 units: two quads that move apart like two characters.
        {"left, outside the BMP",
         "a\xF0\x9F\x98\x80"
         "b",
         TextAlignment::LowerLeft,
         {0, 2, 4, 6}},
        {"centre, outside the BMP",
         "a\xF0\x9F\x98\x80"
         "b",
         TextAlignment::MiddleCenter,
         {-3, -1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLabel* label = MakeLabel(c.text, c.alignment);
        // Four vertices belong to one quad, so this also keeps the index i / 4 below within the
        // shifts.
        ASSERT_EQ(before.size(), c.shifts.size() * 4);
        label->Owner().AddComponent<TextSpacing>()->Spacing = 2;
        label->RebuildNow();
        const std::vector<UiVertex>& after = label->GetMesh().Vertices();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].position.x, before[i].position.x + c.shifts[i / 4]) << "vertex " << i;
            EXPECT_EQ(after[i].position.y, before[i].position.y);
        }
        label->Owner().SetActive(false);
    }
}

// The end index is inclusive: 3 characters from vertex 12 take 3 * 6 = 18 vertices, the last being
// 12 + 18 - 1 = 29.
TEST_F(TextSpacingTest, LinesSpanSixStreamVerticesPerCharacter) {
    const TextSpacing::Line line(12, 3);
    EXPECT_EQ(line.StartVertexIndex(), 12);
    EXPECT_EQ(line.EndVertexIndex(), 29);
    EXPECT_EQ(line.VertexCount(), 18);
}

TEST_F(TextSpacingTest, WithoutALabelEveryRebuildLogsAndChangesNothing) {
    auto* image = MakeUi("Image", {0, 0}, {10, 10})->AddComponent<engine::SpriteImage>();
    image->RebuildNow();
    const std::vector<UiVertex> plain = image->GetMesh().Vertices();
    image->Owner().AddComponent<TextSpacing>();
    // Cleared after the component is added, so the two errors expected below come from the two
    // rebuilds alone.
    log.Clear();
    image->RebuildNow();
    image->RebuildNow();
    EXPECT_EQ(image->GetMesh().Vertices(), plain);
    ASSERT_EQ(log.Count(LogKind::Error), 2u);
    EXPECT_EQ(log.OfKind(LogKind::Error)[0].text, "Missing Text component");
}

TEST_F(TextSpacingTest, ARichLabelIsLoggedAndLeftAlone) {
    auto* label = MakeUi("Rich", {0, 0}, {300, 100})->AddComponent<engine::RichTextLabel>();
    label->SetText("<b>ab</b>c");
    label->RebuildNow();
    const std::vector<UiVertex> plain = label->GetMesh().Vertices();
    label->Owner().AddComponent<TextSpacing>();
    log.Clear();
    label->RebuildNow();
    EXPECT_EQ(label->GetMesh().Vertices(), plain);
    EXPECT_EQ(log.Count(LogKind::Warning), 1u);
    EXPECT_TRUE(log.Contains("rich-text label"));
}

TEST_F(TextSpacingTest, AfterAStreamEffectEachStreamVertexMovesWithItsOwnCharacter) {
    // The outline leaves a plain triangle stream (no shared corners): the lines then cover
    // its first layer only, and no vertex may take another's place.
    TextLabel* label = MakeLabel("ab", TextAlignment::UpperLeft);
    label->Owner().AddComponent<OutlineEight>();
    label->RebuildNow();
    // The reference here is the outlined mesh, not the vertices in before, because the outline
    // adds layers that the bare label does not have.
    const std::vector<UiVertex> outlined = label->GetMesh().GetTriangleStream();
    label->Owner().AddComponent<TextSpacing>()->Spacing = 2;
    label->RebuildNow();
    const std::vector<UiVertex> spaced = label->GetMesh().GetTriangleStream();
    ASSERT_EQ(spaced.size(), outlined.size());
    for (std::size_t k = 0; k < spaced.size(); ++k) {
        // The integer division k / 6 gives the character: stream vertices 0 to 5 stay, 6 to 11
        // move by 2, and those from 12 on belong to later layers and stay.
        const float shift = k < 12 ? 2.0f * static_cast<float>(k / 6) : 0.0f;
        EXPECT_EQ(spaced[k].position.x, outlined[k].position.x + shift) << "stream vertex " << k;
        EXPECT_EQ(spaced[k].color, outlined[k].color) << "stream vertex " << k;
    }
}
