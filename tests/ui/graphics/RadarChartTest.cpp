/*
 * Builds radar charts in a rectangle of 200 by 100 and checks the mesh vertex by vertex. A chart
 * turns n values into n sector quads, where sector i reaches from axis i to axis i + 1 and the
 * last one wraps round to axis 0; with useStateLine on, n line quads are mixed in. Settings have
 * to be made before Built is called, as Built produces the mesh that the assertions read. Expected
 * positions follow from the half size (100, 50), which turns the circle of axes into an ellipse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixtures/MeshFixture.h"
#include "ui/graphics/RadarChart.h"

using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector4;

namespace {

void ExpectAt(const MeshBuilder& mesh, std::size_t vertex, Vector2 expected) {
    // The points come from sines and cosines, so a coordinate that should be 0 may be a tiny
    // number instead. The tolerance of 1e-4 absorbs that at coordinates of up to 100.
    EXPECT_NEAR(mesh.GetVertex(vertex).position.x, expected.x, 1e-4) << "vertex " << vertex;
    EXPECT_NEAR(mesh.GetVertex(vertex).position.y, expected.y, 1e-4) << "vertex " << vertex;
}

}  // namespace

class RadarChartTest : public MeshFixture {
  protected:
    RadarChart* MakeChart(std::vector<float> values) {
        // Half of this size is (100, 50), so a value of 1 lies 100 from the centre along x but 50
        // along y.
        auto* chart = MakeUi("Radar", {0, 0}, {200, 100})->AddComponent<RadarChart>();
        chart->values = std::move(values);
        return chart;
    }
};

TEST_F(RadarChartTest, FourFullValuesFillARhombus) {
    RadarChart* chart = MakeChart({1, 1, 1, 1});
    chart->isFill = true;
    chart->SetColor({0, 1, 0, 1});
    const MeshBuilder& mesh = Built(chart);
    ASSERT_EQ(mesh.VertexCount(), 16u);
    ASSERT_EQ(TriangleCount(mesh), 8u);
    const Vector2 points[4] = {{100, 0}, {0, 50}, {-100, 0}, {0, -50}};
    // Texture coordinates go with the corner's place in the quad, not its position on the chart.
    // The two centre vertices coincide and still carry different ones.
    const Vector4 uvs[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Each quad (A, B, D, C): its axis point, the centre twice, the next axis point.
        ExpectAt(mesh, 4 * i, points[i]);
        ExpectAt(mesh, 4 * i + 1, {0, 0});
        ExpectAt(mesh, 4 * i + 2, {0, 0});
        ExpectAt(mesh, 4 * i + 3, points[(i + 1) % 4]);
        for (std::size_t k = 0; k < 4; ++k) {
            const engine::UiVertex& v = mesh.GetVertex(4 * i + k);
            EXPECT_EQ(v.uv0, uvs[k]);
            EXPECT_EQ(v.color, (engine::Color32{0, 255, 0, 255}));
            EXPECT_EQ(v.normal, engine::UiVertex::Default().normal);
        }
        const auto first = static_cast<std::uint32_t>(4 * i);
        // The quad is split along the diagonal from vertex 0 to vertex 2. In a filled chart
        // vertices 1 and 2 are both the centre, so this triangle has no area, and the second one
        // covers the whole sector.
        EXPECT_EQ(Triangle(mesh, 2 * i), (std::array<std::uint32_t, 3>{first, first + 1, first + 2}));
        EXPECT_EQ(Triangle(mesh, 2 * i + 1), (std::array<std::uint32_t, 3>{first + 2, first + 3, first}));
    }
}

TEST_F(RadarChartTest, ABandRunsFromItsShareOfEachPointOutToThePoint) {
    RadarChart* chart = MakeChart({1, 0.5f, 1, 0.5f});
    const MeshBuilder& mesh = Built(chart);
    // A band has as many vertices as a filled chart; what changes is that the inner corners move
    // out from the centre.
    ASSERT_EQ(mesh.VertexCount(), 16u);
    ExpectAt(mesh, 0, {100, 0});
    // The inner corner is 0.8 of the outer one by default: 100 gives 80 here, and the half value
    // on axis 1 gives 25 outside and 20 inside.
    ExpectAt(mesh, 1, {80, 0});
    ExpectAt(mesh, 2, {0, 20});
    ExpectAt(mesh, 3, {0, 25});
    // Vertices 12 to 15 form sector 3, which starts on axis 3 and closes the ring on axis 0. Its
    // last two corners therefore repeat vertices 1 and 0.
    ExpectAt(mesh, 12, {0, -25});
    ExpectAt(mesh, 13, {0, -20});
    ExpectAt(mesh, 14, {80, 0});
    ExpectAt(mesh, 15, {100, 0});
}

TEST_F(RadarChartTest, OneValueGivesAQuadWithoutAreaAndNoneGiveNothing) {
    RadarChart* chart = MakeChart({0.5f});
    // Turning by 90 degrees points axis 0 straight up, where the half size is 50, so the value 0.5
    // lands at (0, 25).
    chart->angleOffset = 90;
    const MeshBuilder& mesh = Built(chart);
    ASSERT_EQ(mesh.VertexCount(), 4u);
    ExpectAt(mesh, 0, {0, 25});
    // With one value the next axis is axis 0 again, so the quad folds onto a single segment. Both
    // corners come from the same calculation, which allows an exact comparison.
    EXPECT_EQ(mesh.GetVertex(0).position, mesh.GetVertex(3).position);
    EXPECT_EQ(mesh.GetVertex(1).position, mesh.GetVertex(2).position);

    chart->values.clear();
    // Lines are switched on to show that they depend on the number of values too: no axes, no line
    // quads.
    chart->useStateLine = true;
    EXPECT_EQ(Built(chart).VertexCount(), 0u);
    // GetPoint must not divide the circle by zero values. The offset of 90 degrees is still set,
    // so axis 0 points up and y is the full half height.
    EXPECT_NEAR(chart->GetPoint({100, 50}, 0).y, 50, 1e-4) << "no values: the offset alone";
}

TEST_F(RadarChartTest, AxisLinesFollowTheirSectorsAndAxisZeroComesLast) {
    RadarChart* chart = MakeChart({1, 1, 1, 1});
    chart->isFill = true;
    chart->useStateLine = true;
    chart->lineColor = {1, 0, 0, 1};
    chart->lineWidth = 2;
    const MeshBuilder& mesh = Built(chart);
    // Sector 0, sector 1, line 1, sector 2, line 2, sector 3, line 3, line 0.
    ASSERT_EQ(mesh.VertexCount(), 4u * 8);
    // Axis i borders sectors i - 1 and i, and its line follows sector i, so both neighbours are
    // already in the mesh. Axis 0 borders sectors 0 and 3, so its line has to wait for the last
    // sector.
    const std::size_t lineQuads[4] = {7, 2, 4, 6};  // quad of the line of axis i
    const engine::Color32 red{255, 0, 0, 255};
    for (std::size_t q : {0u, 1u, 3u, 5u}) EXPECT_NE(mesh.GetVertex(4 * q).color, red) << q;
    // Axis 0 runs along +x to (80, 0): a horizontal line, offset along (0, 1).
    const std::size_t zero = 4 * lineQuads[0];
    ExpectAt(mesh, zero, {0, 1});
    ExpectAt(mesh, zero + 1, {80, 1});
    ExpectAt(mesh, zero + 2, {80, -1});
    ExpectAt(mesh, zero + 3, {0, -1});
    // Axis 1 runs up to (0, 40): a vertical line, offset along (1, 0).
    const std::size_t one = 4 * lineQuads[1];
    ExpectAt(mesh, one, {1, 0});
    // Lines stop at 0.8 of the axis by default: 50 upwards gives 40, just as 100 along x gives 80
    // for axis 0.
    ExpectAt(mesh, one + 1, {1, 40});
    ExpectAt(mesh, one + 2, {-1, 40});
    ExpectAt(mesh, one + 3, {-1, 0});
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(mesh.GetVertex(4 * lineQuads[i] + k).color, red);
            // The corners of a line use the same order of texture coordinates as a sector quad, so
            // y is 1 at corners 1 and 3.
            EXPECT_EQ(mesh.GetVertex(4 * lineQuads[i] + k).uv0.y, k % 2 == 1 ? 1 : 0);
        }
}

TEST_F(RadarChartTest, ThreeAxesDrawTheirLinesInTheOrderOneTwoZero) {
    // The lines run at lineLength of the whole axis, whatever the values.
    for (const std::vector<float>& values :
         {std::vector<float>{1, 1, 1}, std::vector<float>{0.5f, 0.25f, 0}}) {
        SCOPED_TRACE(values[0]);
        RadarChart* chart = MakeChart(values);
        chart->useStateLine = true;
        const MeshBuilder& mesh = Built(chart);
        ASSERT_EQ(mesh.VertexCount(), 4u * 6);
        // Quads: sector 0, sector 1, line 1, sector 2, line 2, line 0; each line's far end is
        // its axis at lineLength.
        const Vector2 half{100, 50};
        // Pairs of quad index and axis, in mesh order.
        const std::pair<std::size_t, int> lines[3] = {{2, 1}, {4, 2}, {5, 0}};
        for (const auto& [quad, axis] : lines) {
            // GetPoint gives the full axis without regard to its value. The set {0.5, 0.25, 0}
            // must therefore yield the same line ends as three full values, even for the axis
            // whose value is 0.
            const Vector2 end = chart->GetPoint(half, axis) * 0.8f;
            const auto& far = mesh.GetVertex(4 * quad + 1).position;
            const auto& near = mesh.GetVertex(4 * quad + 2).position;
            // Corners 1 and 2 lie half a width to either side of the line's end, so their mean
            // cancels the offset and leaves the end itself.
            EXPECT_NEAR((far.x + near.x) / 2, end.x, 1e-4) << axis;
            EXPECT_NEAR((far.y + near.y) / 2, end.y, 1e-4) << axis;
        }
        // Takes this chart out of play before the next round makes its own.
        chart->Owner().SetActive(false);
    }
}

TEST_F(RadarChartTest, ALinesOffsetIsHalfItsWidthAlongItsNormal) {
    struct Case {
        const char* what;
        Vector2 start;
        Vector2 end;
        Vector2 offset;  // corner 0 less the start
    } cases[] = {
        {"no height: the upward normal", {3, 3}, {3, 3}, {0, 0.25f}},
        {"horizontal: the upward normal", {0, 0}, {5, 0}, {0, 0.25f}},
        {"vertical: the normal (1, 0)", {0, 0}, {0, 5}, {0.25f, 0}},
        {"diagonal", {0, 0}, {1, 1}, {0.1767767f, -0.1767767f}},
        // The slope, -1e39, is past a float's range; the line keeps its width.
        {"nearly horizontal", {0, 0}, {1, 1e-39f}, {0, -0.25f}},
        {"nearly horizontal, leftwards", {0, 0}, {-1, 1e-39f}, {0, 0.25f}},
    };
    // The chart keeps its default line width, so the offsets in the table have length 0.25, half
    // of 0.5. For the diagonal that is 0.25 times 0.7071, about 0.1768, on both axes.
    RadarChart* chart = MakeChart({1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto line = chart->GetLine(c.start, c.end);
        // Corners 0 and 1 add the offset to the start and the end, while 2 and 3 subtract it in
        // reverse order, so the four go round the outline without crossing.
        EXPECT_NEAR(line[0].position.x, c.start.x + c.offset.x, 1e-6);
        EXPECT_NEAR(line[0].position.y, c.start.y + c.offset.y, 1e-6);
        EXPECT_NEAR(line[1].position.x, c.end.x + c.offset.x, 1e-6);
        EXPECT_NEAR(line[1].position.y, c.end.y + c.offset.y, 1e-6);
        EXPECT_NEAR(line[2].position.x, c.end.x - c.offset.x, 1e-6);
        EXPECT_NEAR(line[2].position.y, c.end.y - c.offset.y, 1e-6);
        EXPECT_NEAR(line[3].position.x, c.start.x - c.offset.x, 1e-6);
        EXPECT_NEAR(line[3].position.y, c.start.y - c.offset.y, 1e-6);
        // Of the two opposite normals the one with x not below zero is taken. That is why the
        // nearly horizontal line gets a downward offset when it runs right and an upward one when
        // it runs left.
        EXPECT_GE(line[0].position.x - c.start.x, 0) << "the normal points right";
    }
}

TEST_F(RadarChartTest, ValuesAndSettingsThatAreNotFiniteCountAsZero) {
    using Set = void (*)(RadarChart&, float);
    struct Case {
        const char* what;
        Set set;
        float bad;
    } cases[] = {
        {"a NaN value", [](RadarChart& r, float v) { r.values[1] = v; }, NAN},
        {"an infinite value", [](RadarChart& r, float v) { r.values[0] = v; }, INFINITY},
        {"fillPercent NaN", [](RadarChart& r, float v) { r.fillPercent = v; }, NAN},
        {"fillPercent -infinite", [](RadarChart& r, float v) { r.fillPercent = v; }, -INFINITY},
        {"angleOffset infinite", [](RadarChart& r, float v) { r.angleOffset = v; }, INFINITY},
        {"angleOffset NaN", [](RadarChart& r, float v) { r.angleOffset = v; }, NAN},
        {"lineWidth NaN", [](RadarChart& r, float v) { r.lineWidth = v; }, NAN},
        {"lineLength infinite", [](RadarChart& r, float v) { r.lineLength = v; }, INFINITY},
    };
    const auto make = [&](Set set, float v) {
        RadarChart* chart = MakeChart({1, 0.5f, 0.75f, 1});
        // Lines are switched on for all cases, since lineWidth and lineLength would otherwise
        // leave no trace in the mesh.
        chart->useStateLine = true;
        set(*chart, v);
        return chart;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check is by comparison: one chart gets the non-finite number, its twin gets 0 in the
        // same setting, and the two vertex lists must be identical.
        RadarChart* bad = make(c.set, c.bad);
        RadarChart* zero = make(c.set, 0);
        const MeshBuilder& mesh = Built(bad);  // checks that every vertex is finite
        EXPECT_EQ(mesh.Vertices(), Built(zero).Vertices());
        bad->Owner().SetActive(false);
        zero->Owner().SetActive(false);
    }
    // A finite value so large that its point overflows: the overflowing corners sit at the
    // centre, none is NaN (an infinite point times a fillPercent of 0 would be).
    RadarChart* huge = MakeChart({3e38f, 1, 1, 1});
    huge->fillPercent = 0;
    // The overflowing value does not cost a sector: four values still make four quads.
    EXPECT_EQ(Built(huge).VertexCount(), 16u);
}
