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
    EXPECT_NEAR(mesh.GetVertex(vertex).position.x, expected.x, 1e-4) << "vertex " << vertex;
    EXPECT_NEAR(mesh.GetVertex(vertex).position.y, expected.y, 1e-4) << "vertex " << vertex;
}

}  // namespace

class RadarChartTest : public MeshFixture {
  protected:
    RadarChart* MakeChart(std::vector<float> values) {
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
        EXPECT_EQ(Triangle(mesh, 2 * i), (std::array<std::uint32_t, 3>{first, first + 1, first + 2}));
        EXPECT_EQ(Triangle(mesh, 2 * i + 1), (std::array<std::uint32_t, 3>{first + 2, first + 3, first}));
    }
}

TEST_F(RadarChartTest, ABandRunsFromItsShareOfEachPointOutToThePoint) {
    RadarChart* chart = MakeChart({1, 0.5f, 1, 0.5f});
    const MeshBuilder& mesh = Built(chart);
    ASSERT_EQ(mesh.VertexCount(), 16u);
    ExpectAt(mesh, 0, {100, 0});
    ExpectAt(mesh, 1, {80, 0});
    ExpectAt(mesh, 2, {0, 20});
    ExpectAt(mesh, 3, {0, 25});
    ExpectAt(mesh, 12, {0, -25});
    ExpectAt(mesh, 13, {0, -20});
    ExpectAt(mesh, 14, {80, 0});
    ExpectAt(mesh, 15, {100, 0});
}

TEST_F(RadarChartTest, OneValueGivesAQuadWithoutAreaAndNoneGiveNothing) {
    RadarChart* chart = MakeChart({0.5f});
    chart->angleOffset = 90;
    const MeshBuilder& mesh = Built(chart);
    ASSERT_EQ(mesh.VertexCount(), 4u);
    ExpectAt(mesh, 0, {0, 25});
    EXPECT_EQ(mesh.GetVertex(0).position, mesh.GetVertex(3).position);
    EXPECT_EQ(mesh.GetVertex(1).position, mesh.GetVertex(2).position);

    chart->values.clear();
    chart->useStateLine = true;
    EXPECT_EQ(Built(chart).VertexCount(), 0u);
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
    ExpectAt(mesh, one + 1, {1, 40});
    ExpectAt(mesh, one + 2, {-1, 40});
    ExpectAt(mesh, one + 3, {-1, 0});
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(mesh.GetVertex(4 * lineQuads[i] + k).color, red);
            EXPECT_EQ(mesh.GetVertex(4 * lineQuads[i] + k).uv0.y, k % 2 == 1 ? 1 : 0);
        }
}

TEST_F(RadarChartTest, ThreeAxesDrawTheirLinesInTheOrderOneTwoZero) {
    RadarChart* chart = MakeChart({1, 1, 1});
    chart->useStateLine = true;
    const MeshBuilder& mesh = Built(chart);
    ASSERT_EQ(mesh.VertexCount(), 4u * 6);
    // Quads: sector 0, sector 1, line 1, sector 2, line 2, line 0; each line's far end is
    // its axis at lineLength.
    const Vector2 half{100, 50};
    const std::pair<std::size_t, int> lines[3] = {{2, 1}, {4, 2}, {5, 0}};
    for (const auto& [quad, axis] : lines) {
        const Vector2 end = chart->GetPoint(half, axis) * 0.8f;
        const auto& far = mesh.GetVertex(4 * quad + 1).position;
        const auto& near = mesh.GetVertex(4 * quad + 2).position;
        EXPECT_NEAR((far.x + near.x) / 2, end.x, 1e-4) << axis;
        EXPECT_NEAR((far.y + near.y) / 2, end.y, 1e-4) << axis;
    }
}

TEST_F(RadarChartTest, ALineOfNoHeightTakesTheUpwardNormal) {
    RadarChart* chart = MakeChart({1});
    const auto point = chart->GetLine({3, 3}, {3, 3});
    EXPECT_EQ(point[0].position, (engine::Vector3{3, 3.25f, 0}));
    EXPECT_EQ(point[3].position, (engine::Vector3{3, 2.75f, 0}));
}
