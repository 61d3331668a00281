/*
 * Builds the chart mesh one sector at a time: PopulateMesh turns each pair of neighbouring values
 * into points through GetPoint, joins them with GetQuad and adds the optional axis lines with
 * GetLine. Both quad builders end in QuadOf, which writes the vertices, and AddQuadTo passes the
 * result to the mesh builder. Settings go through OrZero on the way in and corner positions once
 * more on the way out, because finite inputs can still overflow when multiplied.
 */
#include "ui/graphics/RadarChart.h"

#include <cmath>
#include <cstddef>

#include "platform/ui/UiRect.h"

namespace {

// Settings and values that are not finite count as 0: none of them may reach a vertex.
float OrZero(float v) { return std::isfinite(v) ? v : 0; }

std::array<engine::UiVertex, 4> QuadOf(const engine::Vector2 (&points)[4], engine::Color32 color) {
    static constexpr engine::Vector4 kUv[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}};
    std::array<engine::UiVertex, 4> quad;
    for (int k = 0; k < 4; ++k) {
        quad[k] = engine::UiVertex::Default();
        quad[k].color = color;
        // Finite values so large that a corner overflows put that corner at the centre.
        quad[k].position = {OrZero(points[k].x), OrZero(points[k].y), 0};
        quad[k].uv0 = kUv[k];
    }
    return quad;
}

void AddQuadTo(engine::MeshBuilder& builder, const std::array<engine::UiVertex, 4>& quad) {
    const engine::UiVertex corners[4] = {quad[0], quad[1], quad[2], quad[3]};
    builder.AddQuad(corners);
}

}  // namespace

engine::Vector2 RadarChart::GetPoint(engine::Vector2 halfSize, int index) const {
    const std::size_t n = values.size();
    const float offset = OrZero(angleOffset);
    // Without values there is no step to divide by. With 5 values the step is 72 degrees, so index
    // 2 at offset 10 lies at 154.
    const float degrees =
        n == 0 ? offset : offset + (360.0f / static_cast<float>(n)) * static_cast<float>(index);
    const float radians = degrees * 0.017453292f;
    return {halfSize.x * std::cos(radians), halfSize.y * std::sin(radians)};
}

std::array<engine::UiVertex, 4> RadarChart::GetQuad(engine::Vector2 p0, engine::Vector2 p1,
                                                    engine::Vector2 p2, engine::Vector2 p3) const {
    return QuadOf({p0, p1, p2, p3}, engine::ToColor32(GetColor()));
}

std::array<engine::UiVertex, 4> RadarChart::GetLine(engine::Vector2 start, engine::Vector2 end) const {
    engine::Vector2 normal{0, 1};
    // In double: a nearly horizontal line's slope overflows a float, and its normal with it.
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    if (dy != 0) {
        // The perpendicular of (dx, dy) has slope -dx / dy, and dividing (1, slope) by its length
        // makes it a unit vector: (0, 0) to (3, 4) gives slope -0.75, length 1.25 and normal (0.8,
        // -0.6).
        const double slope = -dx / dy;
        const double length = std::sqrt(1 + slope * slope);
        // The length is at least 1 for finite ends; a NaN fails the comparison and takes the zero
        // normal.
        normal = length > 0.00001
                     ? engine::Vector2{static_cast<float>(1 / length), static_cast<float>(slope / length)}
                     : engine::Vector2{0, 0};
    }
    const engine::Vector2 o = normal * OrZero(lineWidth) * 0.5f;
    return QuadOf({start + o, end + o, end - o, start - o}, engine::ToColor32(lineColor));
}

void RadarChart::PopulateMesh(engine::MeshBuilder& builder) {
    const engine::Rect rect = GetUiRect().GetRect();
    const engine::Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    builder.Clear();
    const int n = static_cast<int>(values.size());
    const float inner = OrZero(fillPercent);
    const float length = OrZero(lineLength);
    for (int i = 0; i < n; ++i) {
        // The last sector closes the ring by joining back to axis 0.
        const int j = i + 1 < n ? i + 1 : 0;
        const engine::Vector2 a = GetPoint(half, i) * OrZero(values[i]);
        const engine::Vector2 c = GetPoint(half, j) * OrZero(values[j]);
        // A filled sector has both inner corners at the centre, so its quad collapses to a
        // triangle. As a band with fillPercent 0.8, an outer point (50, 0) gets the inner point
        // (40, 0).
        const engine::Vector2 b = isFill ? engine::Vector2{0, 0} : a * inner;
        const engine::Vector2 d = isFill ? engine::Vector2{0, 0} : c * inner;
        // The order a, b, d, c walks round the sector's outline; swapping the last two would make
        // the quad cross itself.
        AddQuadTo(builder, GetQuad(a, b, d, c));
        if (!useStateLine) continue;
        // Axis i borders sectors i - 1 and i, and axis 0 borders the last and the first. Each line
        // is therefore added after both its sectors, since later quads draw over earlier ones.
        if (i >= 1) AddQuadTo(builder, GetLine({0, 0}, GetPoint(half, i) * length));
        if (i == n - 1) AddQuadTo(builder, GetLine({0, 0}, GetPoint(half, 0) * length));
    }
}
