/*
 * Builds CircleImage meshes as discs and rings and checks their vertices, triangles, texture
 * coordinates and hit areas. A build steps counterclockwise round the pivot and fills both the
 * mesh and the lists of edge points. The hit test later reads those lists, so an image with a
 * sprite has to be built before it can be hit. Many tests switch an image off before they make the
 * next one on the same canvas. Odd input such as NaN, negative shares or huge segment counts must
 * still end in a valid mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/MeshFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "ui/graphics/CircleImage.h"

using engine::MeshBuilder;
using engine::Sprite;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

std::shared_ptr<Sprite> WholeSprite() {
    return std::make_shared<Sprite>("s", std::make_shared<Texture>("t", 64, 64));
}

// The angle of a vertex round the pivot, in degrees 0 to 360.
float Degrees(const engine::UiVertex& v) {
    // The arc tangent gives -180 to 180, so negative angles are moved up by 360. The small margin
    // keeps a point on the positive x axis from reading as nearly 360 when rounding puts it just
    // below the axis.
    const float a = std::atan2(v.position.y, v.position.x) * 57.29578f;
    return a < -1e-3f ? a + 360 : a;
}

}  // namespace

class CircleImageTest : public MeshFixture {
  protected:
    // The default size gives a radius of 50 with the pivot in the middle.
    CircleImage* MakeCircle(Vector2 size = {100, 100}) {
        return MakeUi("Circle", {0, 0}, size)->AddComponent<CircleImage>();
    }
};

// With the 20 segments used here a full disc has the centre and 20 points, a full ring 20 pairs.
// An open arc of n points has n - 1 steps, with one triangle each for a disc and two for a ring:
// half a ring is 10 pairs and 9 * 2 = 18 triangles. A share of 0.999 gives 19.98 points, truncated
// to 19, so it stays open with 18 triangles.
TEST_F(CircleImageTest, DiscsAndRingsHaveTheirVertexAndTriangleCounts) {
    struct Case {
        const char* what;
        bool fill;
        float fillPercent;
        std::size_t vertices;
        std::size_t triangles;
        std::vector<std::uint32_t> lastTriangle;  // empty: no triangles
    } cases[] = {
        {"full disc", true, 1, 21, 20, {20, 0, 1}},
        {"full ring", false, 1, 40, 40, {38, 0, 1}},
        {"half disc: open", true, 0.5f, 11, 9, {9, 0, 10}},
        {"half ring: open", false, 0.5f, 20, 18, {16, 18, 19}},
        {"nearly full disc: still open", true, 0.999f, 20, 18, {18, 0, 19}},
        {"empty disc: the centre alone", true, 0, 1, 0, {}},
        {"empty ring: nothing", false, 0, 0, 0, {}},
        {"negative share: the centre alone", true, -0.5f, 1, 0, {}},
        {"NaN share: the centre alone", true, NAN, 1, 0, {}},
        // More than the whole circle is the whole circle, closed, never more points.
        {"share of 2: the full disc", true, 2, 21, 20, {20, 0, 1}},
        {"share of 2: the full ring", false, 2, 40, 40, {38, 0, 1}},
        {"share of 1.2e8: the full disc", true, 1.2e8f, 21, 20, {20, 0, 1}},
        {"infinite share: the full ring", false, INFINITY, 40, 40, {38, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CircleImage* circle = MakeCircle();
        circle->fill = c.fill;
        circle->fillPercent = c.fillPercent;
        const MeshBuilder& mesh = Built(circle);
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        ASSERT_EQ(TriangleCount(mesh), c.triangles);
        // Also keeps c.triangles - 1 from wrapping round to a huge index when there are no
        // triangles.
        if (!c.lastTriangle.empty()) {
            // The last triangle shows whether the shape is closed: it returns to vertex 1 in a
            // closed shape and ends at the last vertex in an open one.
            const auto last = Triangle(mesh, c.triangles - 1);
            EXPECT_EQ(std::vector<std::uint32_t>(last.begin(), last.end()), c.lastTriangle);
        }
        EXPECT_TRUE(mesh.IsValid());
        circle->Owner().SetActive(false);
    }
}

TEST_F(CircleImageTest, DiscPointsStepCounterClockwiseFromThePositiveXAxis) {
    CircleImage* circle = MakeCircle();
    circle->fillPercent = 0.5f;
    const MeshBuilder& mesh = Built(circle);
    ASSERT_EQ(mesh.VertexCount(), 11u);
    EXPECT_EQ(mesh.GetVertex(0).position, (Vector3{0, 0, 0}));
    EXPECT_EQ(mesh.GetVertex(1).position, (Vector3{50, 0, 0}));
    // One step is 360 / 20 = 18 degrees and vertex 1 is at 0, so vertex 6 is at 5 * 18 = 90.
    EXPECT_NEAR(Degrees(mesh.GetVertex(6)), 90, 1e-3);
    EXPECT_NEAR(Degrees(mesh.GetVertex(10)), 162, 1e-3) << "ten points span nine steps";
    ASSERT_EQ(circle->outterVertices.size(), 10u);
    EXPECT_TRUE(circle->innerVertices.empty());
    // The edge list holds the mesh points without the centre, so a point's index in the list is
    // one lower than in the mesh.
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(circle->outterVertices[k], mesh.GetVertex(k + 1).position);
    EXPECT_EQ(Triangle(mesh, 0), (std::array<std::uint32_t, 3>{1, 0, 2}));
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        const engine::UiVertex& v = mesh.GetVertex(i);
        EXPECT_EQ(v.normal, (Vector3{0, 0, 0}));
        EXPECT_EQ(v.tangent, (Vector4{0, 0, 0, 0}));
        EXPECT_EQ(v.color, engine::Color32::White());
    }
}

// The outer radius is the width times the horizontal pivot: 100 * 0.5 and 200 * 0.25 both give 50,
// and neither the height of 40 nor the vertical pivot of 0.9 changes that. The inner radius is the
// outer one less the thickness, and it may go negative: 50 - 70 = -20.
TEST_F(CircleImageTest, RadiiComeFromTheWidthAndHorizontalPivotOnly) {
    struct Case {
        const char* what;
        Vector2 size;
        Vector2 pivot;
        float thickness;
        float outer;
        float inner;
    } cases[] = {
        {"centred", {100, 100}, {0.5f, 0.5f}, 5, 50, 45},
        {"wide rectangle, pivot at a quarter", {200, 40}, {0.25f, 0.9f}, 5, 50, 45},
        {"thickness above the radius: the inner edge crosses the centre",
         {100, 100},
         {0.5f, 0.5f},
         70,
         50,
         -20},
        // A width that is not finite would put NaN into every inner point.
        {"NaN thickness: counts as 0", {100, 100}, {0.5f, 0.5f}, NAN, 50, 50},
        {"infinite thickness: counts as 0", {100, 100}, {0.5f, 0.5f}, -INFINITY, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CircleImage* circle = MakeCircle(c.size);
        circle->GetUiRect().SetPivot(c.pivot);
        circle->fill = false;
        circle->thickness = c.thickness;
        const MeshBuilder& mesh = Built(circle);
        ASSERT_EQ(mesh.VertexCount(), 40u);
        // Ring vertices come in pairs, the inner point at the even index and the outer one after
        // it, so point 5 is at 10 and 11.
        EXPECT_EQ(mesh.GetVertex(0).position, (Vector3{c.inner, 0, 0}));
        EXPECT_EQ(mesh.GetVertex(1).position, (Vector3{c.outer, 0, 0}));
        // A quarter of the way round (point 5): straight up, inner and outer alike.
        EXPECT_NEAR(mesh.GetVertex(10).position.y, c.inner, 1e-4);
        EXPECT_NEAR(mesh.GetVertex(11).position.y, c.outer, 1e-4);
        // Two triangles fill the strip between one pair and the next. In a full ring the last two,
        // 38 and 39, join the pair 38 and 39 back to the pair 0 and 1.
        EXPECT_EQ(Triangle(mesh, 0), (std::array<std::uint32_t, 3>{1, 0, 3}));
        EXPECT_EQ(Triangle(mesh, 1), (std::array<std::uint32_t, 3>{0, 2, 3}));
        EXPECT_EQ(Triangle(mesh, 38), (std::array<std::uint32_t, 3>{39, 38, 1}));
        circle->Owner().SetActive(false);
    }
}

TEST_F(CircleImageTest, TheSpritesUvRectangleIsMappedRoundThePivot) {
    Sprite::Settings settings;
    settings.rect = {128, 0, 64, 128};  // u 0.5 to 0.75, v 0 to 0.5 of a 256 x 256 atlas
    const auto part =
        std::make_shared<Sprite>("part", std::make_shared<Texture>("atlas", 256, 256), settings);
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<Sprite> overrideSprite;
    } cases[] = {
        {"the sprite", part, nullptr},
        {"a live override sprite over another sprite", WholeSprite(), part},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CircleImage* circle = MakeCircle({100, 50});
        circle->SetSprite(c.sprite);
        circle->SetOverrideSprite(c.overrideSprite);
        // Red scales to 2.5 and blue to 127.5, both halfway between two bytes, and they round to
        // the even neighbours 2 and 128.
        circle->SetColor({2.5f / 255, 1, 0.5f, 1});
        const MeshBuilder& mesh = Built(circle);
        // The centre is the UV centre; (50, 0) sits half the width right of it.
        EXPECT_EQ(mesh.GetVertex(0).uv0, (Vector4{0.625f, 0.25f, 0, 0}));
        // A width of 100 covers 0.25 of u, so 50 to the right adds 0.125 to the centre's 0.625.
        EXPECT_NEAR(mesh.GetVertex(1).uv0.x, 0.75f, 1e-6);
        EXPECT_NEAR(mesh.GetVertex(1).uv0.y, 0.25f, 1e-6);
        // A quarter of the way round: (0, 50), past the 50-high rectangle, so past the sprite too.
        EXPECT_NEAR(mesh.GetVertex(6).uv0.x, 0.625f, 1e-6);
        // The height of 50 covers 0.5 of v, so 50 upwards adds a full 0.5 to 0.25; the value is
        // not held within the sprite's part of the atlas.
        EXPECT_NEAR(mesh.GetVertex(6).uv0.y, 0.75f, 1e-6);
        EXPECT_EQ(mesh.GetVertex(0).color, (engine::Color32{2, 255, 128, 255})) << "ties to even";

        // Both slots have to be emptied, since either sprite alone would still supply texture
        // coordinates.
        circle->SetSprite(nullptr);
        circle->SetOverrideSprite(nullptr);
        const MeshBuilder& plain = Built(circle);
        ASSERT_EQ(plain.VertexCount(), 21u) << "without a sprite the mesh is still built";
        for (const engine::UiVertex& v : plain.Vertices()) EXPECT_EQ(v.uv0, (Vector4{0, 0, 0, 0}));
        circle->Owner().SetActive(false);
    }
}

// A disc has one vertex more than segments and a ring two per segment, so a bound of 10,000 gives
// 10,001 and 20,000. The bound has to be applied before any doubling, because twice the largest
// int does not fit into an int.
TEST_F(CircleImageTest, SegmentCountsFarPastTheEditorsAreBoundedAndLoggedOnce) {
    struct Case {
        const char* what;
        bool fill;
        int segments;
        std::size_t vertices;
        std::size_t triangles;
        bool logged;
    } cases[] = {
        {"10,000: as asked", true, 10000, 10001, 10000, false},
        {"10,001: bounded", true, 10001, 10001, 10000, true},
        {"the largest int: bounded", true, 2147483647, 10001, 10000, true},
        {"the largest int, a ring: bounded", false, 2147483647, 20000, 20000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        CircleImage* circle = MakeCircle();
        circle->SetSprite(WholeSprite());
        circle->fill = c.fill;
        circle->segements = c.segments;
        const MeshBuilder& mesh = Built(circle);
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        EXPECT_EQ(TriangleCount(mesh), c.triangles);
        EXPECT_TRUE(mesh.IsValid());
        // The bounded circle goes the whole way round: its last point is one step (0.036
        // degrees) short of the first, give or take the rounding that 9,999 additions of the
        // step gather.
        EXPECT_NEAR(Degrees(mesh.GetVertex(c.fill ? 10000 : 19999)), 359.964f, 0.03);
        // A second build with the same settings, so that a warning on each build would be counted
        // twice.
        Built(circle);
        EXPECT_EQ(log.Count(engine::LogKind::Warning), c.logged ? 1u : 0u) << "once, not per build";
        if (c.logged) {
            // The message has to name the count that was asked for as well as the count that was
            // drawn.
            EXPECT_TRUE(log.Contains(std::to_string(c.segments) + " segments, drawn with 10000"));
        }
        circle->Owner().SetActive(false);
    }
}

// Unlike a share of 0, which leaves a disc its centre vertex, these inputs leave no vertex at all.
// A missing height empties the mesh too, although the radius depends on the width alone.
TEST_F(CircleImageTest, NoSegmentsOrNoSizeGiveAnEmptyMesh) {
    struct Case {
        const char* what;
        int segments;
        Vector2 size;
    } cases[] = {
        {"no segments", 0, {100, 100}},
        {"negative segments", -3, {100, 100}},
        {"no width", 20, {0, 100}},
        {"no height", 20, {100, 0}},
    };
    for (bool fill : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            CircleImage* circle = MakeCircle(c.size);
            circle->SetSprite(WholeSprite());
            circle->fill = fill;
            circle->segements = c.segments;
            const MeshBuilder& mesh = Built(circle);
            EXPECT_EQ(mesh.VertexCount(), 0u);
            EXPECT_EQ(mesh.IndexCount(), 0u);
            EXPECT_TRUE(circle->outterVertices.empty());
            circle->Owner().SetActive(false);
        }
}

TEST_F(CircleImageTest, HitTestFollowsTheBuiltEdges) {
    // Which sprites are set: none, the sprite, or only a (live) override sprite.
    enum class Drawn { None, Sprite, Override };
    struct Probe {
        Vector2 point;
        bool hit;
    };
    struct Case {
        // The point (40, 40) is about 56.6 from the centre, outside the radius of 50 but inside
        // the rectangle, so it tells the circle from a plain rectangle test. The ring covers
        // distances from 45 to 50, so 47 and 48 hit and 30 falls into the hole. In the half disc
        // the closing chord passes x = 0 at a height of about 7.9, which is why (0, 30) hits and
        // (0, 2) misses.
        const char* what;
        bool fill;
        float fillPercent;
        Drawn drawn;
        std::vector<Probe> probes;
    } cases[] = {
        {"full disc",
         true,
         1,
         Drawn::Sprite,
         {{{0, 0}, true}, {{30, 30}, true}, {{45, -10}, true}, {{40, 40}, false}}},
        {"share of 2: as the full disc",
         true,
         2,
         Drawn::Sprite,
         {{{0, 0}, true}, {{30, 30}, true}, {{45, -10}, true}, {{40, 40}, false}}},
        {"full ring: the hole misses",
         false,
         1,
         Drawn::Sprite,
         {{{47, 0}, true}, {{0, -48}, true}, {{0, 0}, false}, {{30, 0}, false}}},
        {"an override sprite alone: the ring's edges still decide",
         false,
         1,
         Drawn::Override,
         {{{47, 0}, true}, {{0, 0}, false}, {{30, 0}, false}}},
        // A half disc's area is its outer points closed by the chord from the last point
        // (162 degrees) back to the first: the centre lies below that chord.
        {"half disc",
         true,
         0.5f,
         Drawn::Sprite,
         {{{0, 30}, true}, {{0, 2}, false}, {{0, -30}, false}, {{-40, 20}, true}, {{-45, 10}, false}}},
        {"no sprite: the whole rectangle", false, 1, Drawn::None, {{{0, 0}, true}, {{49, 49}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CircleImage* circle = MakeCircle();
        if (c.drawn == Drawn::Sprite) circle->SetSprite(WholeSprite());
        if (c.drawn == Drawn::Override) circle->SetOverrideSprite(WholeSprite());
        circle->fill = c.fill;
        circle->fillPercent = c.fillPercent;
        // The probes below read the edge points that this build stores.
        Built(circle);
        for (const Probe& p : c.probes)
            EXPECT_EQ(circle->HitsScreenPoint(Screen(p.point), nullptr), p.hit)
                << p.point.x << ", " << p.point.y;
        circle->Owner().SetActive(false);
    }
}

TEST_F(CircleImageTest, BeforeTheFirstBuildASpriteImageTakesNoHit) {
    CircleImage* circle = MakeCircle();
    circle->SetSprite(WholeSprite());
    // Both edge lists are still empty, so no edge can be crossed and the answer is a miss. An
    // image without a sprite answers for its rectangle instead.
    EXPECT_FALSE(circle->HitsScreenPoint(Screen({0, 0}), nullptr));
    RunFrames(1);  // the world's UI rebuild builds the edges
    EXPECT_TRUE(circle->HitsScreenPoint(Screen({0, 0}), nullptr));
}

// The counter is added to, not reset, so crossings can be summed over several lists. From the
// centre the ray to the right meets one side of the square; from (-2, 0) it meets two, which
// brings the count from 1 to 3.
TEST_F(CircleImageTest, RayCrossingCountsEdgesRightOfThePoint) {
    const std::vector<Vector3> square{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    const std::vector<Vector3> none;
    int crossings = 0;
    CircleImage::RayCrossing({0, 0}, square, crossings);
    EXPECT_EQ(crossings, 1);
    CircleImage::RayCrossing({-2, 0}, square, crossings);
    EXPECT_EQ(crossings, 3);
    EXPECT_TRUE(CircleImage::Contains({0, 0}, square, none));
    // One crossing in each list makes 2, an even number, so the point is outside. The hole of a
    // ring is left out in the same way, by crossing the outer edge and the inner one.
    EXPECT_FALSE(CircleImage::Contains({0, 0}, square, square)) << "even-odd over both lists";
    EXPECT_FALSE(CircleImage::Contains({0, 0}, none, none));
}
