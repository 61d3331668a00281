/*
 * Tests an image drawn as a grid of three by three cells, with inner lines set by a share of the
 * rectangle on each axis and the centre left out by default. The sprite's padding moves the outer
 * lines and its texture area gives the UVs; the shares then cut both. The grid lines are also left
 * in static scratch arrays, which the tests read straight after a build. Hits are tested apart
 * from the mesh, so the undrawn centre still takes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixtures/MeshFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "ui/graphics/FillChangeImage.h"

using engine::MeshBuilder;
using engine::Sprite;
using engine::Texture;
using engine::Vector2;
using engine::Vector4;

namespace {

// A quad's lower-left and upper-right corners (vertices 0 and 2 of the quad), as
// (xMin, yMin, xMax, yMax), of positions or of first UVs.
Vector4 QuadPositions(const MeshBuilder& mesh, std::size_t quad) {
    const auto& a = mesh.GetVertex(4 * quad).position;
    const auto& b = mesh.GetVertex(4 * quad + 2).position;
    return {a.x, a.y, b.x, b.y};
}
Vector4 QuadUvs(const MeshBuilder& mesh, std::size_t quad) {
    const auto& a = mesh.GetVertex(4 * quad).uv0;
    const auto& b = mesh.GetVertex(4 * quad + 2).uv0;
    return {a.x, a.y, b.x, b.y};
}

void ExpectNear(Vector4 actual, Vector4 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
    EXPECT_NEAR(actual.w, expected.w, 1e-5);
}

// An empty rect stands for the whole texture: the cases that pass one expect UVs up to (1, 1).
std::shared_ptr<Sprite> MakeSprite(engine::Rect rect, Vector4 padding = {}, float pixelsPerUnit = 100) {
    Sprite::Settings settings;
    settings.rect = rect;
    settings.padding = padding;
    settings.pixelsPerUnit = pixelsPerUnit;
    return std::make_shared<Sprite>("s", std::make_shared<Texture>("atlas", 256, 256), settings);
}

}  // namespace

class FillChangeImageTest : public MeshFixture {
  protected:
    FillChangeImage* MakeImage() {
        return MakeUi("Fill", {0, 0}, {200, 100})->AddComponent<FillChangeImage>();
    }
};

TEST_F(FillChangeImageTest, DefaultsCutTheRectangleAtATenthOnEachSide) {
    FillChangeImage* image = MakeImage();
    image->SetSprite(MakeSprite({0, 0, 128, 64}));  // UVs (0, 0) to (0.5, 0.25)
    image->SetColor({0, 0, 1, 1});
    const MeshBuilder& mesh = Built(image);
    ASSERT_EQ(mesh.VertexCount(), 32u) << "eight quads: no centre";
    ASSERT_EQ(TriangleCount(mesh), 16u);
    // Lines at x 20 and 180, y 10 and 90 of the 200 x 100 rectangle, whose corner is (-100, -50).
    const float xs[4] = {-100, -80, 80, 100};
    const float ys[4] = {-50, -40, 40, 50};
    // The shares that cut the positions cut the UVs too: 0.1 x 0.5 = 0.05 and 0.9 x 0.5 = 0.45 for
    // u, 0.1 x 0.25 = 0.025 and 0.9 x 0.25 = 0.225 for v.
    const float us[4] = {0, 0.05f, 0.45f, 0.5f};
    const float vs[4] = {0, 0.025f, 0.225f, 0.25f};
    // Column by column, bottom to top, the centre skipped.
    const int cells[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (std::size_t q = 0; q < 8; ++q) {
        SCOPED_TRACE(q);
        // Four lines bound three cells, so cell c lies between lines c and c + 1, and c + 1 stays
        // within the arrays for c up to 2.
        const int c = cells[q][0];
        const int r = cells[q][1];
        ExpectNear(QuadPositions(mesh, q), {xs[c], ys[r], xs[c + 1], ys[r + 1]});
        ExpectNear(QuadUvs(mesh, q), {us[c], vs[r], us[c + 1], vs[r + 1]});
        // Corner order of each quad: lower left, upper left, upper right, lower right.
        EXPECT_EQ(mesh.GetVertex(4 * q + 1).position.x, xs[c]);
        EXPECT_EQ(mesh.GetVertex(4 * q + 1).position.y, ys[r + 1]);
        EXPECT_EQ(mesh.GetVertex(4 * q + 3).position.x, xs[c + 1]);
        // Each quad adds two triangles, so number 2q is its first. It runs lower left, upper left,
        // upper right, which is clockwise with y pointing up.
        EXPECT_EQ(Triangle(mesh, 2 * q),
                  (std::array<std::uint32_t, 3>{4 * static_cast<std::uint32_t>(q),
                                                4 * static_cast<std::uint32_t>(q) + 1,
                                                4 * static_cast<std::uint32_t>(q) + 2}));
    }
    for (const engine::UiVertex& v : mesh.Vertices()) EXPECT_EQ(v.color, (engine::Color32{0, 0, 255, 255}));
    // These arrays belong to the class, not to one image, and hold the lines of the mesh built
    // last. They have to be read before another image is built.
    EXPECT_EQ(FillChangeImage::s_VertScratch[1], (Vector2{-80, -40}));
    EXPECT_EQ(FillChangeImage::s_UVScratch[3], (Vector2{0.5f, 0.25f}));

    image->m_FillCenter = true;
    // The field is written directly, so nothing else asks for a rebuild here; without this call
    // the old mesh could be returned.
    image->SetVerticesDirty();
    const MeshBuilder& full = Built(image);
    ASSERT_EQ(full.VertexCount(), 36u);
    // With the centre drawn, cell (1, 1) comes at 3 x 1 + 1 = 4 and the quads after it move up by
    // one.
    ExpectNear(QuadPositions(full, 4), {-80, -40, 80, 40});
    ExpectNear(QuadUvs(full, 4), {0.05f, 0.025f, 0.45f, 0.225f});
}

TEST_F(FillChangeImageTest, OuterLinesFollowThePaddingOverPixelsPerUnit) {
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> sprite;
        // While an override is set, its padding and UVs count and those of the plain sprite are
        // ignored; the last case gives the two different values to show it.
        std::shared_ptr<Sprite> overrideSprite;
        // Padding moves an edge inwards, scaled by 100 over the pixels per unit. At 100, a left
        // padding of 10 takes -100 to -90 and a top padding of 20 takes 50 to 30. At 200 the
        // shifts halve to 5 and 10, which gives -95 and 40.
        Vector4 outer;  // xMin, yMin, xMax, yMax of the whole grid
        Vector2 uvMax;  // the UV of the grid's upper-right corner
    } cases[] = {
        {"no sprite: the rectangle's edges", nullptr, nullptr, {-100, -50, 100, 50}, {0, 0}},
        {"padding left 10, top 20", MakeSprite({}, {10, 0, 0, 20}), nullptr, {-90, -50, 100, 30}, {1, 1}},
        {"the same at 200 pixels per unit",
         MakeSprite({}, {10, 0, 0, 20}, 200),
         nullptr,
         {-95, -50, 100, 40},
         {1, 1}},
        {"a live override sprite: its padding and UVs",
         MakeSprite({}),
         MakeSprite({0, 0, 128, 64}, {10, 0, 0, 20}),
         {-90, -50, 100, 30},
         {0.5f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillChangeImage* image = MakeImage();
        image->SetSprite(c.sprite);
        image->SetOverrideSprite(c.overrideSprite);
        const MeshBuilder& mesh = Built(image);
        ASSERT_EQ(mesh.VertexCount(), 32u);
        EXPECT_EQ(mesh.GetVertex(0).position.x, c.outer.x);
        EXPECT_EQ(mesh.GetVertex(0).position.y, c.outer.y);
        // Quad 7 is the upper-right cell as long as the centre is skipped, and vertex 2 is its
        // upper-right corner.
        EXPECT_EQ(mesh.GetVertex(4 * 7 + 2).position.x, c.outer.z);
        EXPECT_EQ(mesh.GetVertex(4 * 7 + 2).position.y, c.outer.w);
        EXPECT_EQ(mesh.GetVertex(4 * 7 + 2).uv0, (Vector4{c.uvMax.x, c.uvMax.y, 0, 0}));
        if (!c.sprite) {
            for (const engine::UiVertex& v : mesh.Vertices()) EXPECT_EQ(v.uv0, (Vector4{0, 0, 0, 0}));
        }
        image->Owner().SetActive(false);
    }
}

TEST_F(FillChangeImageTest, SharesBeyondAHalfCrossThePositionsWhileTheUvsStayClamped) {
    FillChangeImage* image = MakeImage();
    image->SetSprite(MakeSprite({0, 0, 128, 256}));  // u 0 to 0.5
    image->XFillPercent = 1.5f;
    const MeshBuilder& mesh = Built(image);
    ASSERT_EQ(mesh.VertexCount(), 32u);
    // Line 1 at 1.5 x 200 = 300, line 2 at 200 - 300 = -100, from the corner -100.
    EXPECT_EQ(FillChangeImage::s_VertScratch[1].x, 200);
    EXPECT_EQ(FillChangeImage::s_VertScratch[2].x, -200);
    EXPECT_EQ(FillChangeImage::s_UVScratch[1].x, 0.5f) << "clamped to the whole share";
    EXPECT_EQ(FillChangeImage::s_UVScratch[2].x, 0);
}

TEST_F(FillChangeImageTest, NoScaleGivesAnEmptyMeshAndEveryPointHits) {
    FillChangeImage* image = MakeImage();
    // Zero pixels per unit leaves no usable scale for the padding, so no vertices are expected
    // rather than positions that are not finite.
    image->SetSprite(MakeSprite({}, {}, 0));
    const MeshBuilder& mesh = Built(image);
    EXPECT_EQ(mesh.VertexCount(), 0u);
    image->SetSprite(MakeSprite({}));
    // The empty result does not stick: the same component draws again once its sprite has a scale.
    EXPECT_EQ(Built(image).VertexCount(), 32u);
    EXPECT_TRUE(image->HitsScreenPoint(Screen({0, 0}), nullptr)) << "also over the empty centre";
    EXPECT_TRUE(image->HitsScreenPoint(Screen({-99, 49}), nullptr));
}

TEST(FillChangeImageAddQuadTest, QuadIndicesFollowTheVerticesAlreadyThere) {
    MeshBuilder builder;
    // Three vertices are put in first, so the new quad has to count from 3.
    for (int i = 0; i < 3; ++i) builder.AddVert({0, 0, 0}, engine::Color32::White(), {});
    FillChangeImage::AddQuad(builder, {1, 2}, {3, 4}, {9, 8, 7, 6}, {0.1f, 0.2f}, {0.3f, 0.4f});
    ASSERT_EQ(builder.VertexCount(), 7u);
    EXPECT_EQ(builder.Indices(), (std::vector<std::uint32_t>{3, 4, 5, 5, 6, 3}));
    EXPECT_TRUE(builder.IsValid());
    EXPECT_EQ(builder.GetVertex(3).position, (engine::Vector3{1, 2, 0}));
    // The second vertex takes x from the minimum and y from the maximum corner. The fourth does
    // the reverse, which shows in its UV (0.3, 0.2).
    EXPECT_EQ(builder.GetVertex(4).position, (engine::Vector3{1, 4, 0}));
    EXPECT_EQ(builder.GetVertex(5).uv0, (Vector4{0.3f, 0.4f, 0, 0}));
    EXPECT_EQ(builder.GetVertex(6).uv0, (Vector4{0.3f, 0.2f, 0, 0}));
    EXPECT_EQ(builder.GetVertex(6).color, (engine::Color32{9, 8, 7, 6}));
}
