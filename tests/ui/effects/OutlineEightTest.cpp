/*
 * Builds a graphic, keeps its bare triangle stream as the reference, adds an eight-way outline,
 * rebuilds and compares the new stream with the reference in blocks of six vertices per quad. The
 * blocks follow draw order: the drop shadow if there is one, eight offset copies, and the
 * untouched quad last. The helpers take a flag, so that the text and the image outline can go
 * through the same checks by way of their common base.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureImage.h"
#include "ui/effects/OutlineEight.h"
#include "ui/effects/OutlineEightImage.h"

using engine::Color32;
using engine::Graphic;
using engine::LogKind;
using engine::SceneObject;
using engine::UiVertex;
using engine::Vector3;
using Stream = std::vector<UiVertex>;

namespace {

// Drops the last triangle of the mesh, as an effect that is not quad-shaped would leave it.
class DropLastTriangle : public engine::Cloneable<DropLastTriangle, engine::MeshEffect> {
  public:
    void ModifyMesh(engine::MeshBuilder& builder) override {
        // Needs at least one triangle: size() is unsigned, so subtracting 3 from an empty stream
        // would wrap. A quad's six vertices become three.
        Stream stream = builder.GetTriangleStream();
        stream.resize(stream.size() - 3);
        builder.SetTriangleStream(stream);
    }
};

Stream StreamOf(const Graphic& g) { return g.GetMesh().GetTriangleStream(); }

// Offset of block b of a 6-vertex quad relative to the input quad (vertex 0 of each).
Vector3 BlockOffset(const Stream& out, const Stream& in, std::size_t block) {
    // Block 0 is the first outline layer only while the drop shadow is off; with it on, the shadow
    // takes block 0 and the layers start at 1.
    return out[block * 6].position - in[0].position;
}

}  // namespace

class OutlineEightTest : public UiFixture {
  protected:
    // A one-character label ("A": one quad, corners top-left first) or a plain image (one
    // quad, corners bottom-left first), rebuilt once without effects; its stream is `input`.
    Graphic* MakeGraphic(bool text) {
        SceneObject* o = MakeUi(text ? "Label" : "Image", {0, 0}, {100, 50});
        Graphic* g = nullptr;
        if (text) {
            auto* label = o->AddComponent<engine::TextLabel>();
            label->SetText("A");
            g = label;
        } else {
            g = o->AddComponent<engine::SpriteImage>();
        }
        g->RebuildNow();
        // Taken before an outline is added, because later rebuilds replace the mesh. Each call
        // overwrites it, so it matches only the latest graphic.
        input = StreamOf(*g);
        return g;
    }
    // Pass the same flag as to MakeGraphic: a text outline on an object that has another graphic
    // adds no label and logs a complaint.
    EightWayOutline* AddOutline(Graphic* g, bool text) {
        if (text) return g->Owner().AddComponent<OutlineEight>();
        return g->Owner().AddComponent<OutlineEightImage>();
    }

    Stream input;
};

TEST_F(OutlineEightTest, OneQuadGivesNineLayersOrTenWithTheDropShadow) {
    for (bool text : {true, false}) {
        for (bool shadow : {false, true}) {
            SCOPED_TRACE(std::string(text ? "text" : "image") + (shadow ? " with shadow" : ""));
            Graphic* g = MakeGraphic(text);
            ASSERT_EQ(input.size(), 6u);
            EightWayOutline* outline = AddOutline(g, text);
            outline->AddShadow = shadow;
            g->RebuildNow();
            const Stream out = StreamOf(*g);
            // Eight copies and the original make 9 * 6 = 54 vertices; the shadow adds one more
            // block of 6.
            ASSERT_EQ(out.size(), shadow ? 60u : 54u);
            const Stream top(out.end() - 6, out.end());
            EXPECT_EQ(top, input) << "the untouched quad is drawn last";
        }
    }
}

TEST_F(OutlineEightTest, LayersSitOnTheDiagonalsThenTheAxesInOrder) {
    Graphic* g = MakeGraphic(true);
    EightWayOutline* outline = AddOutline(g, true);
    outline->SetEffectDistance({2, -2});
    g->RebuildNow();
    const Stream out = StreamOf(*g);
    ASSERT_EQ(out.size(), 54u);
    // A diagonal layer moves 1.414 on each axis, a length of about 2, so it lies as far out as the
    // axis layers.
    const float d = 2 * 0.707f;
    const Vector3 expected[8] = {{-d, d}, {-d, -d}, {d, d}, {d, -d}, {-2, 0}, {2, 0}, {0, 2}, {0, -2}};
    for (std::size_t b = 0; b < 8; ++b) {
        const Vector3 offset = BlockOffset(out, input, b);
        EXPECT_NEAR(offset.x, expected[b].x, 1e-4) << "layer " << b;
        EXPECT_NEAR(offset.y, expected[b].y, 1e-4) << "layer " << b;
        for (std::size_t i = 0; i < 6; ++i) {
            const Vector3 moved = out[b * 6 + i].position - input[i].position;
            EXPECT_NEAR(moved.x, offset.x, 1e-4)
                << "the whole layer moves as one, layer " << b << " vertex " << i;
            EXPECT_NEAR(moved.y, offset.y, 1e-4)
                << "the whole layer moves as one, layer " << b << " vertex " << i;
        }
    }
}

TEST_F(OutlineEightTest, LayerColoursTakeTheGraphicAlphaWhenAsked) {
    struct Case {
        bool useGraphicAlpha;
        std::uint8_t outlineAlpha, shadowAlpha;
    } cases[] = {{true, 100, 100}, {false, 200, 200}};  // 200 * 128 / 255 = 100 in integers
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useGraphicAlpha);
        Graphic* g = MakeGraphic(false);
        g->SetColor({1, 1, 1, 128 / 255.0f});
        EightWayOutline* outline = AddOutline(g, false);
        // Green 0.5 * 255 = 127.5 is expected as 128, so the conversion rounds and does not cut
        // off.
        outline->SetEffectColor({1, 0.5f, 0, 200 / 255.0f});
        outline->SetUseGraphicAlpha(c.useGraphicAlpha);
        outline->AddShadow = true;
        outline->ShadowColor = {0, 0, 255, 200};
        g->RebuildNow();
        const Stream out = StreamOf(*g);
        ASSERT_EQ(out.size(), 60u);
        // The three ranges are the shadow, the eight layers (8 * 6 = 48 vertices) and the
        // graphic's own quad, which keeps its alpha of 128 in both cases.
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out[i].color, (Color32{0, 0, 255, c.shadowAlpha}));
        for (std::size_t i = 6; i < 54; ++i)
            EXPECT_EQ(out[i].color, (Color32{255, 128, 0, c.outlineAlpha})) << i;
        for (std::size_t i = 54; i < 60; ++i) EXPECT_EQ(out[i].color, (Color32{255, 255, 255, 128}));
    }
}

TEST_F(OutlineEightTest, TheDropShadowGrowsTextAndImageQuadsOnEverySide) {
    struct Case {
        bool text;
        float scale;
    } cases[] = {{true, 3}, {false, 3}, {true, 0}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? "text" : "image") + " scale " + std::to_string(c.scale));
        Graphic* g = MakeGraphic(c.text);
        EightWayOutline* outline = AddOutline(g, c.text);
        outline->AddShadow = true;
        outline->ShadowOffset = {4, -5};
        outline->ShadowScale = c.scale;
        g->RebuildNow();
        const Stream out = StreamOf(*g);
        ASSERT_EQ(out.size(), 60u);
        // The input quad's centre; every shadow corner lies scale further out on both axes.
        float cx = 0, cy = 0;
        // Vertices 3 and 5 repeat corners that the two triangles share, so these four indices
        // count each corner once.
        for (std::size_t i : {0, 1, 2, 4}) {
            cx += input[i].position.x / 4;
            cy += input[i].position.y / 4;
        }
        for (std::size_t i = 0; i < 6; ++i) {
            // The side is read from the position, not the index, as text and images start at
            // different corners. With scale 3 a left corner moves -3 + 4 = 1 and a right one 3 + 4
            // = 7 in x; with scale 0 the quad only shifts.
            const float sx = input[i].position.x < cx ? -c.scale : c.scale;
            const float sy = input[i].position.y < cy ? -c.scale : c.scale;
            EXPECT_EQ(out[i].position, (input[i].position + Vector3{sx + 4, sy - 5, 0})) << "vertex " << i;
        }
    }
}

TEST_F(OutlineEightTest, AStreamOfNoWholeQuadsSkipsOnlyTheDropShadowWithOneLogLine) {
    Graphic* g = MakeGraphic(true);
    // Added before the outline so that the outline receives 3 vertices. After it, the cut would
    // fall on the finished 60 and leave 57.
    g->Owner().AddComponent<DropLastTriangle>();
    EightWayOutline* outline = AddOutline(g, true);
    outline->AddShadow = true;
    log.Clear();
    g->RebuildNow();
    EXPECT_EQ(StreamOf(*g).size(), 27u) << "nine layers of one triangle, no shadow";
    EXPECT_EQ(log.Count(LogKind::Warning), 1u);
    EXPECT_TRUE(log.Contains("drop shadow is skipped"));
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}

TEST_F(OutlineEightTest, AnInactiveOutlineLeavesTheMeshAlone) {
    Graphic* g = MakeGraphic(true);
    EightWayOutline* outline = AddOutline(g, true);
    outline->AddShadow = true;
    outline->SetEnabled(false);
    g->RebuildNow();
    EXPECT_EQ(StreamOf(*g), input);
    // Called directly while disabled: still nothing.
    engine::MeshBuilder builder;
    builder.SetTriangleStream(input);
    // A direct call goes past whatever the rebuild does with disabled components, so the outline
    // has to check its own state.
    outline->ModifyMesh(builder);
    EXPECT_EQ(builder.GetTriangleStream(), input);
}

TEST_F(OutlineEightTest, EachOutlineBringsTheGraphicItNeedsUnlessAnotherIsThere) {
    SceneObject* bare = MakeUi("Bare", {0, 0}, {10, 10});
    bare->AddComponent<OutlineEight>();
    EXPECT_NE(bare->GetComponent<engine::TextLabel>(), nullptr);
    SceneObject* bareImage = MakeUi("BareImage", {0, 0}, {10, 10});
    bareImage->AddComponent<OutlineEightImage>();
    EXPECT_NE(bareImage->GetComponent<engine::SpriteImage>(), nullptr);
    // Checked before the next object, which is meant to log a message.
    EXPECT_EQ(log.Count(LogKind::Error), 0u);

    SceneObject* raw = MakeUi("Raw", {0, 0}, {10, 10});
    raw->AddComponent<engine::TextureImage>();
    raw->AddComponent<OutlineEight>();
    EXPECT_EQ(raw->GetComponent<engine::TextLabel>(), nullptr) << "an object draws one graphic";
    EXPECT_TRUE(log.Contains("OutlineEight on \"Raw\" needs a text label"));
}
