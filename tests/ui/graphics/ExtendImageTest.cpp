/*
 * Tests an image that can cut a nine-slice at the end of a straight fill, keeping the borders
 * unstretched. The helpers build a framed sprite and a 100 x 100 image; each test then has the
 * mesh built and reduces it to the distinct lines along one axis, which are compared with
 * worked-out values. Where one of the conditions for the cut is missing, the mesh has to equal
 * that of a plain SpriteImage. The remaining tests cover borders that do not fit, cells of no size
 * and the quad writer itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/MeshFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "ui/graphics/ExtendImage.h"

using engine::MeshBuilder;
using engine::Sprite;
using engine::SpriteImage;
using engine::Texture;
using engine::Vector2;
using engine::Vector4;
using Scripting::Editor::Utils::ExtendImage;

namespace {

// A 40 x 40 sprite (UVs 0 to 1) with borders of 10 pixels, so inner UVs 0.25 to 0.75.
std::shared_ptr<Sprite> FramedSprite(Vector4 border = {10, 10, 10, 10}, float pixelsPerUnit = 100) {
    Sprite::Settings settings;
    settings.border = border;
    settings.pixelsPerUnit = pixelsPerUnit;
    return std::make_shared<Sprite>("frame", std::make_shared<Texture>("t", 40, 40), settings);
}

// Sorted distinct values of one coordinate over the mesh's vertices.
std::vector<float> Distinct(const MeshBuilder& mesh, float (*pick)(const engine::UiVertex&)) {
    std::vector<float> out;
    for (const engine::UiVertex& v : mesh.Vertices()) out.push_back(pick(v));
    std::sort(out.begin(), out.end());
    // Neighbouring cells each write their own vertices on a shared line, so values repeat.
    // std::unique drops only adjacent repeats, hence the sort before it; the tolerance merges
    // lines that differ by rounding alone.
    out.erase(std::unique(out.begin(), out.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
              out.end());
    return out;
}
float X(const engine::UiVertex& v) { return v.position.x; }
float Y(const engine::UiVertex& v) { return v.position.y; }
float U(const engine::UiVertex& v) { return v.uv0.x; }
float V(const engine::UiVertex& v) { return v.uv0.y; }

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // The size check has to be fatal, since the loop would otherwise read past the end of a
    // shorter expected list. It leaves only this helper, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << i;
}

}  // namespace

class ExtendImageTest : public MeshFixture {
  protected:
    // A filled, clipped image over a 100 x 100 rectangle (corner (-50, -50)).
    ExtendImage* MakeClipped(SpriteImage::FillMethod method, float amount) {
        auto* image = MakeUi("Extend", {0, 0}, {100, 100})->AddComponent<ExtendImage>();
        image->SetSprite(FramedSprite());
        image->SetType(SpriteImage::Type::Filled);
        image->SetFillMethod(method);
        image->SetFillAmount(amount);
        // Clip mode switches the cut nine-slice on; without it a filled image takes the standard
        // path.
        image->m_SlicedClipMode = true;
        return image;
    }
};

TEST_F(ExtendImageTest, TheFillEndCutsTheCellItFallsIn) {
    // Borders of 10 on 100: the first share is 0.1, the middle one 0.8.
    struct Case {
        const char* what;
        // For 0.95 the first cell uses 0.1 and the middle one 0.8, which leaves 0.05 of the last
        // cell's 0.1. That is half of it, so the edge lies at 40 + 5 = 45 and its UV at 0.75 +
        // 0.125 = 0.875.
        float amount;
        std::size_t quads;             // with the centre cell (the image's default)
        std::vector<float> positions;  // distinct lines along the fill axis
        // Only the border cells cut their texture. At 0.5 the middle cell ends at position 0 but
        // still carries UV 0.75 there, so its whole inner texture is squeezed into the visible
        // length.
        std::vector<float> uvs;
        Vector4 overrideBorder = {};  // a live override sprite with these borders; zero: none
        std::vector<float> across = {-50, -40, 40, 50};
    } cases[] = {
        {"0.05: the first cell, cut halfway with its texture", 0.05f, 3, {-50, -45}, {0, 0.125f}},
        {"0.5: the first cell and the middle one up to half", 0.5f, 6, {-50, -40, 0}, {0, 0.25f, 0.75f}},
        {"0.95: all three, the last cut halfway", 0.95f, 9, {-50, -40, 40, 45}, {0, 0.25f, 0.75f, 0.875f}},
        {"1: the whole nine-slice", 1, 9, {-50, -40, 40, 50}, {0, 0.25f, 0.75f, 1}},
        // Borders of 20 (inner UVs 0.5): the first share is 0.2, the middle one 0.6.
        {"0.5 with a live override sprite: its borders cut",
         0.5f,
         6,
         {-50, -30, 0},
         {0, 0.5f},
         {20, 20, 20, 20},
         {-50, -30, 30, 50}},
    };
    // Rectangle, sprite and borders are the same along x and y, so one set of numbers serves both
    // fill directions with the axes swapped.
    for (auto method : {SpriteImage::FillMethod::Horizontal, SpriteImage::FillMethod::Vertical})
        for (const Case& c : cases) {
            const bool horizontal = method == SpriteImage::FillMethod::Horizontal;
            SCOPED_TRACE(std::string(horizontal ? "horizontal " : "vertical ") + c.what);
            ExtendImage* image = MakeClipped(method, c.amount);
            if (c.overrideBorder != Vector4{}) image->SetOverrideSprite(FramedSprite(c.overrideBorder));
            const MeshBuilder& mesh = Built(image);
            // Cells share no vertices: each quad brings four of its own and two triangles, so the
            // counts are exact multiples.
            EXPECT_EQ(mesh.VertexCount(), 4 * c.quads);
            EXPECT_EQ(TriangleCount(mesh), 2 * c.quads);
            ExpectNear(Distinct(mesh, horizontal ? X : Y), c.positions);
            ExpectNear(Distinct(mesh, horizontal ? U : V), c.uvs);
            // Across the fill axis all three cells stay.
            ExpectNear(Distinct(mesh, horizontal ? Y : X), c.across);
            // The object is switched off, not destroyed, so that a finished case takes no part in
            // the frames of the next.
            image->Owner().SetActive(false);
        }
}

TEST_F(ExtendImageTest, TheCentreCellFollowsTheFillCentreFlag) {
    ExtendImage* image = MakeClipped(SpriteImage::FillMethod::Horizontal, 0.5f);
    // The flag can only matter once the fill reaches the middle column, which starts at a share of
    // 0.1. The two amounts below lie on either side of that point.
    image->SetFillCenter(false);
    EXPECT_EQ(Built(image).VertexCount(), 4u * 5) << "two columns less the centre";
    image->SetFillAmount(0.05f);
    EXPECT_EQ(Built(image).VertexCount(), 4u * 3) << "the first column has no centre cell";
}

// Each case breaks exactly one condition for the cut: clip mode on, a horizontal or vertical fill,
// a sprite with borders, and the Filled type. A new condition in the component needs a case of its
// own here.
TEST_F(ExtendImageTest, EveryOtherImageDrawsLikeTheStandardOne) {
    struct Case {
        const char* what;
        SpriteImage::Type type;
        SpriteImage::FillMethod method;
        bool clipMode;
        Vector4 border;
    } cases[] = {
        {"clip mode off",
         SpriteImage::Type::Filled,
         SpriteImage::FillMethod::Horizontal,
         false,
         {10, 10, 10, 10}},
        {"a radial fill",
         SpriteImage::Type::Filled,
         SpriteImage::FillMethod::Radial90,
         true,
         {10, 10, 10, 10}},
        {"a sprite without borders", SpriteImage::Type::Filled, SpriteImage::FillMethod::Vertical, true, {}},
        {"a sliced image",
         SpriteImage::Type::Sliced,
         SpriteImage::FillMethod::Horizontal,
         true,
         {10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto sprite = FramedSprite(c.border);
        // Both components are set up through the base type by the same code, so a difference
        // between the meshes can only come from ExtendImage.
        const auto setUp = [&](SpriteImage* image) {
            image->SetSprite(sprite);
            image->SetType(c.type);
            image->SetFillMethod(c.method);
            image->SetFillAmount(0.5f);
        };
        auto* extend = MakeUi("Extend", {0, 0}, {100, 100})->AddComponent<ExtendImage>();
        setUp(extend);
        extend->m_SlicedClipMode = c.clipMode;
        auto* standard = MakeUi("Standard", {0, 0}, {100, 100})->AddComponent<SpriteImage>();
        setUp(standard);
        const MeshBuilder& mine = Built(extend);
        // Keeps the comparison from passing merely because both meshes are empty.
        EXPECT_GT(mine.VertexCount(), 0u);
        EXPECT_EQ(mine.Vertices(), Built(standard).Vertices());
        EXPECT_EQ(mine.Indices(), standard->GetMesh().Indices());
        extend->Owner().SetActive(false);
        standard->Owner().SetActive(false);
    }
}

TEST_F(ExtendImageTest, BordersShrinkUntilTheyMeetOnANarrowRectangle) {
    auto* image = MakeUi("Extend", {0, 0}, {15, 100})->AddComponent<ExtendImage>();
    const engine::Rect rect = image->GetUiRect().GetRect();
    // The borders need 10 + 10 = 20 but the width is 15, so both are scaled by 15 / 20 to 7.5. The
    // height of 100 has room, so the vertical pair stays at 10.
    const Vector4 adjusted = image->GetAdjustedBorders({10, 10, 10, 10}, rect);
    EXPECT_EQ(adjusted, (Vector4{7.5f, 10, 7.5f, 10}));

    image->SetSprite(FramedSprite());
    image->SetType(SpriteImage::Type::Filled);
    image->SetFillMethod(SpriteImage::FillMethod::Horizontal);
    image->m_SlicedClipMode = true;
    // No fill amount is set, so the lines reaching 7.5 also rely on the default being a full fill.
    // The two inner lines both lie at 0 and Distinct merges them, which leaves three values
    // instead of four.
    const MeshBuilder& mesh = Built(image);
    ExpectNear(Distinct(mesh, X), {-7.5f, 0, 7.5f});  // the middle column has no width
}

TEST_F(ExtendImageTest, AnEmptyLastCellKeepsItsEdgeAndNothingBecomesNaN) {
    struct Case {
        const char* what;
        Vector4 border;
        Vector2 size;
        float pixelsPerUnit;
        float amount;
        // Cells of no size are still written. With a left border only, the right column and the
        // top and bottom rows are empty, yet a full fill gives 9 quads, or 36 vertices. At 0.99
        // the fill ends in the middle column, which runs from 0.1 to 1, so two columns of three
        // quads give 24.
        std::size_t vertices;
    } cases[] = {
        {"a left border only, filled to the end", {10, 0, 0, 0}, {100, 100}, 100, 1, 36},
        {"a left border only, nearly filled", {10, 0, 0, 0}, {100, 100}, 100, 0.99f, 24},
        {"no width along the fill axis", {10, 10, 10, 10}, {0, 100}, 100, 0.5f, 0},
        {"a sprite of no scale", {10, 10, 10, 10}, {100, 100}, 0, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* image = MakeUi("Extend", {0, 0}, c.size)->AddComponent<ExtendImage>();
        image->SetSprite(FramedSprite(c.border, c.pixelsPerUnit));
        image->SetType(SpriteImage::Type::Filled);
        image->SetFillMethod(SpriteImage::FillMethod::Horizontal);
        image->SetFillAmount(c.amount);
        image->m_SlicedClipMode = true;
        const MeshBuilder& mesh = Built(image);
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        // An empty mesh has no distinct lines, and back() on an empty vector is undefined.
        if (c.vertices > 0) {
            // The outermost line has to be the fill end itself: 50 for a full fill and 49 for
            // 0.99.
            EXPECT_NEAR(Distinct(mesh, X).back(), -50 + c.amount * 100, 1e-4);
        }
        image->Owner().SetActive(false);
    }
}

TEST(ExtendImageAddQuadTest, WritesTheSameQuadAsTheImageHelper) {
    MeshBuilder mine;
    MeshBuilder theirs;
    // One vertex is already in each builder, so the quad's indices have to start at 1. A writer
    // that ignored the existing count would start at 0 and fail below.
    mine.AddVert({}, engine::Color32::White(), {});
    theirs.AddVert({}, engine::Color32::White(), {});
    ExtendImage::AddQuad(mine, {1, 2}, {3, 4}, {1, 2, 3, 4}, {0, 0.5f}, {1, 1});
    engine::AddImageQuad(theirs, {1, 2}, {3, 4}, {1, 2, 3, 4}, {0, 0.5f}, {1, 1});
    EXPECT_EQ(mine.Vertices(), theirs.Vertices());
    EXPECT_EQ(mine.Indices(), (std::vector<std::uint32_t>{1, 2, 3, 3, 4, 1}));
    EXPECT_TRUE(mine.IsValid());
}
