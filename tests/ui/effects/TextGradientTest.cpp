#include <gtest/gtest.h>

#include <optional>

#include "fixtures/UiFixture.h"
#include "platform/ui/TextLabel.h"
#include "ui/effects/TextGradient.h"

using engine::Color32;
using engine::TextLabel;

class TextGradientTest : public UiFixture {
  protected:
    // Two lines of one character: vertices at the top, at half height and at the bottom.
    TextGradientTest() {
        label = MakeUi("Label", {0, 0}, {100, 50})->AddComponent<TextLabel>();
        label->SetText("A\nB");
        gradient = label->Owner().AddComponent<TextGradient>();
    }
    // The colour of every vertex at height y after a rebuild; fails when they differ.
    Color32 ColourAt(float y) {
        label->RebuildNow();
        const engine::MeshBuilder& mesh = label->GetMesh();
        std::optional<Color32> found;
        for (const engine::UiVertex& v : mesh.Vertices()) {
            if (v.position.y != y) continue;
            if (found) {
                EXPECT_EQ(v.color, *found) << "vertices at one height share a colour";
            }
            found = v.color;
        }
        EXPECT_TRUE(found) << "no vertex at " << y;
        return found.value_or(Color32{});
    }

    TextLabel* label;
    TextGradient* gradient;
    // Font size 14, line height 14, upper left in a 50-high rectangle centred on 0.
    static constexpr float kTop = 25, kMiddle = 11, kBottom = -3;
};

TEST_F(TextGradientTest, TheStopsSitAtTheBottomTheCentreAndTheTop) {
    const Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255}, grey{127, 127, 127, 255};
    struct Case {
        float center;
        Color32 bottom, middle, top;
    } cases[] = {
        {0.5f, black, grey, white},                   // the default middle colour halfway up
        {0, black, black, black},                     // every vertex the bottom colour
        {1, white, white, white},                     // every vertex the top colour
        {0.25f, black, {169, 169, 169, 255}, white},  // 127 + 128 * (0.25 / 0.75), truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.center);
        gradient->center = c.center;
        EXPECT_EQ(ColourAt(kBottom), c.bottom);
        EXPECT_EQ(ColourAt(kMiddle), c.middle);
        EXPECT_EQ(ColourAt(kTop), c.top);
    }
}

TEST_F(TextGradientTest, TheGradientReplacesTheLabelColourAlphaIncluded) {
    label->SetColor({0, 1, 0, 0.5f});
    gradient->topColor = {255, 0, 0, 255};
    gradient->bottomColor = {0, 0, 255, 100};
    EXPECT_EQ(ColourAt(kTop), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ColourAt(kMiddle), (Color32{127, 0, 127, 177}));  // 100 + 155 * 0.5 truncated
    EXPECT_EQ(ColourAt(kBottom), (Color32{0, 0, 255, 100}));
}

TEST_F(TextGradientTest, CenterColorInterpolatesBetweenTheColoursItIsGiven) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    struct Case {
        float center, t;
        Color32 expected;
    } cases[] = {
        {0.5f, 0.25f, {191, 63, 0, 255}},  // halfway from red to the middle (127, 127, 0)
        {0.5f, 0.75f, {63, 191, 0, 255}},  // halfway from the middle to green
        {0.5f, -1, red},                   // clamped within the lower half
        {0.5f, 2, green},                  // and within the upper half
        {0, 0.9f, red},
        {1, 0.1f, green},
        {2, 1, {191, 63, 0, 255}},  // a centre beyond the range still gives a colour
    };
    for (const Case& c : cases) {
        gradient->center = c.center;
        EXPECT_EQ(gradient->CenterColor(red, green, c.t), c.expected) << c.center << " at " << c.t;
    }
}

TEST_F(TextGradientTest, AMeshWithoutHeightTakesTheBottomColour) {
    label->SetText("AB");
    label->SetFontSize(0);  // glyphs of no size: every vertex at one height
    label->RebuildNow();
    ASSERT_EQ(label->GetMesh().VertexCount(), 8u);
    for (const engine::UiVertex& v : label->GetMesh().Vertices()) EXPECT_EQ(v.color, (Color32{0, 0, 0, 255}));
}

TEST_F(TextGradientTest, AnEmptyMeshOrAnInactiveGradientChangesNothing) {
    label->SetText("");
    label->RebuildNow();
    EXPECT_EQ(label->GetMesh().VertexCount(), 0u);

    label->SetText("A");
    gradient->SetEnabled(false);
    label->RebuildNow();
    for (const engine::UiVertex& v : label->GetMesh().Vertices()) EXPECT_EQ(v.color, Color32::White());
}

TEST_F(TextGradientTest, AGradientOnABareObjectBringsALabel) {
    engine::SceneObject* bare = MakeUi("Bare", {0, 0}, {10, 10});
    bare->AddComponent<TextGradient>();
    EXPECT_NE(bare->GetComponent<TextLabel>(), nullptr);
}
