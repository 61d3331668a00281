#include "ui/graphics/CircleImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Checked.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/UiRect.h"

namespace {

// Far above the editor's 100: a template's value past it would ask for a vertex per segment.
constexpr int kMaxSegments = 10000;

}  // namespace

void CircleImage::PopulateMesh(engine::MeshBuilder& builder) {
    builder.Clear();
    innerVertices.clear();
    outterVertices.clear();
    const engine::Rect rect = GetPixelAdjustedRect();
    const float w = rect.width;
    const float h = rect.height;
    // Without segments the angle step is not finite, and the texture scale divides by the
    // rectangle's size: nothing sensible to draw either way.
    if (segements < 1 || w == 0 || h == 0) return;
    if (segements > kMaxSegments && !segmentsCapLogged_) {
        segmentsCapLogged_ = true;
        engine::EngineLog::Warning("CircleImage on \"" + Owner().Name() + "\": " + std::to_string(segements) +
                                   " segments, drawn with " + std::to_string(kMaxSegments));
    }
    const int segments = std::min(segements, kMaxSegments);
    // More than the whole circle (an infinite share too) is the whole circle, closed: each
    // point again would double the edges, and the even-odd hit test would cancel them.
    const float share = fillPercent > 1 ? 1.0f : fillPercent;

    const int n = engine::SaturatingCast<int>(share * static_cast<float>(segments));
    const float px = GetUiRect().Pivot().x;
    const float outerRadius = w * px;
    // A ring width that is not finite counts as none, so no inner point is NaN.
    const float innerRadius = w * px - (std::isfinite(thickness) ? thickness : 0.0f);

    engine::Vector4 uv;  // uMin, vMin, uMax, vMax
    if (const auto shown = LiveOverrideSprite()) uv = shown->OuterUV();
    const float cu = (uv.x + uv.z) * 0.5f;
    const float cv = (uv.y + uv.w) * 0.5f;
    const float su = (uv.z - uv.x) / w;
    const float sv = (uv.w - uv.y) / h;
    const engine::Color32 color = engine::ToColor32(GetColor());
    const auto addVertex = [&](float x, float y) {
        engine::UiVertex v;
        v.position = {x, y, 0};
        v.normal = {0, 0, 0};
        v.tangent = {0, 0, 0, 0};
        v.color = color;
        v.uv0 = {cu + x * su, cv + y * sv, 0, 0};
        builder.AddVert(v);
        return engine::Vector3{x, y, 0};
    };

    const float step = 6.2831855f / static_cast<float>(segments);
    float angle = 0;
    const bool closed = share == 1;
    if (fill) {
        addVertex(0, 0);
        for (int k = 0; k < n; ++k) {
            outterVertices.push_back(addVertex(outerRadius * std::cos(angle), outerRadius * std::sin(angle)));
            angle += step;
        }
        for (int k = 1; k < n; ++k)
            builder.AddTriangle(static_cast<std::uint32_t>(k), 0, static_cast<std::uint32_t>(k + 1));
        if (closed && n >= 1) builder.AddTriangle(static_cast<std::uint32_t>(n), 0, 1);
        return;
    }
    if (n < 1) return;
    for (int k = 0; k < n; ++k) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        innerVertices.push_back(addVertex(innerRadius * c, innerRadius * s));
        outterVertices.push_back(addVertex(outerRadius * c, outerRadius * s));
        angle += step;
    }
    for (int k = 0; k + 1 < n; ++k) {
        const auto i = static_cast<std::uint32_t>(2 * k);
        builder.AddTriangle(i + 1, i, i + 3);
        builder.AddTriangle(i, i + 2, i + 3);
    }
    if (closed) {
        const auto last = static_cast<std::uint32_t>(2 * n);
        builder.AddTriangle(last - 1, last - 2, 1);
        builder.AddTriangle(last - 2, 0, 1);
    }
}

bool CircleImage::HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    if (!LiveOverrideSprite()) return true;
    engine::Vector2 local;
    // The conversion's flag is not consulted: a failed one leaves the pivot (0, 0), which
    // the edges then decide on like any other point.
    (void)GetUiRect().ScreenPointToLocalPoint(screenPoint, eventCamera, local);
    return Contains(local, outterVertices, innerVertices);
}

bool CircleImage::Contains(engine::Vector2 p, const std::vector<engine::Vector3>& outterVertices,
                           const std::vector<engine::Vector3>& innerVertices) {
    int crossNumber = 0;
    RayCrossing(p, innerVertices, crossNumber);
    RayCrossing(p, outterVertices, crossNumber);
    return (crossNumber & 1) == 1;
}

void CircleImage::RayCrossing(engine::Vector2 p, const std::vector<engine::Vector3>& vertices,
                              int& crossNumber) {
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector3& a = vertices[i];
        const engine::Vector3& b = vertices[i + 1 < count ? i + 1 : 0];
        const bool straddles = (a.y <= p.y && b.y > p.y) || (a.y > p.y && b.y <= p.y);
        if (straddles && p.x < a.x + (b.x - a.x) * ((p.y - a.y) / (b.y - a.y))) ++crossNumber;
    }
}
