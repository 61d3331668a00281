#include "ui/effects/EightWayOutline.h"

#include <algorithm>
#include <string>

#include "platform/io/EngineLog.h"

namespace {

constexpr std::size_t kQuad = 6;  // stream vertices per quad
constexpr float kDiagonal = 0.707f;

// Whole quads in the stream form q0, q1, q2, q2, q3, q0 (another effect may have left
// something else, a triangle fan for one).
bool IsQuadRange(const std::vector<engine::UiVertex>& list, std::size_t start, std::size_t end) {
    if ((end - start) % kQuad != 0) return false;
    for (std::size_t q = start; q < end; q += kQuad)
        if (!(list[q + 3].position == list[q + 2].position) || !(list[q + 5].position == list[q].position))
            return false;
    return true;
}

// -1, 0 or +1: which side of the centre a coordinate lies on. A corner on the centre line
// (a quad without width, such as a line break's) does not move on that axis.
float Side(float value, float centre) {
    if (value < centre) return -1;
    if (value > centre) return 1;
    return 0;
}

}  // namespace

bool EightWayOutline::ApplyShadow(std::vector<engine::UiVertex>& list, engine::Color32 color,
                                  std::size_t start, std::size_t end, float dx, float dy) const {
    end = std::min(end, list.size());
    start = std::min(start, end);
    if (!IsQuadRange(list, start, end)) {
        engine::EngineLog::Warning("Eight-way outline on \"" + Name() +
                                   "\": the mesh is not made of whole quads (" + std::to_string(end - start) +
                                   " vertices), so the drop shadow is skipped");
        return false;
    }
    if (list.capacity() < 2 * list.size()) list.reserve(2 * list.size());
    const float s = ShadowScale;
    for (std::size_t q = start; q < end; q += kQuad) {
        const engine::Vector3 centre =
            (list[q].position + list[q + 1].position + list[q + 2].position + list[q + 4].position) * 0.25f;
        for (std::size_t i = q; i < q + kQuad; ++i) {
            engine::UiVertex v = list[i];
            list.push_back(v);
            v.position.x += Side(v.position.x, centre.x) * s + dx;
            v.position.y += Side(v.position.y, centre.y) * s + dy;
            engine::Color32 c = color;
            if (UseGraphicAlpha()) c.a = static_cast<std::uint8_t>(color.a * v.color.a / 255);
            v.color = c;
            list[i] = v;
        }
    }
    return true;
}

void EightWayOutline::ModifyMesh(engine::MeshBuilder& builder) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::UiVertex> list = builder.GetTriangleStream();
    const std::size_t n = list.size();
    std::size_t start = 0;
    if (AddShadow && ApplyShadow(list, ShadowColor, 0, n, ShadowOffset.x, ShadowOffset.y)) start = n;

    const engine::Vector2 d = EffectDistance();
    auto layer = [&](float dx, float dy) {
        const std::size_t end = list.size();
        ShadowEffect::ApplyShadow(list, engine::ToColor32(EffectColor()), start, end, dx, dy);
        start = end;
    };
    for (int i = -1; i <= 1; i += 2)
        for (int j = -1; j <= 1; j += 2) layer(d.x * i * kDiagonal, d.y * j * kDiagonal);
    layer(-d.x, 0);
    layer(d.x, 0);
    layer(0, -d.y);
    layer(0, d.y);

    builder.SetTriangleStream(list);
}
