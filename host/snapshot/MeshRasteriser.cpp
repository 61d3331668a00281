/*
 * Turns indexed UI triangles, lines and dots into pixels of a PixelImage. DrawTriangles checks the
 * indices and hands each triple to FillTriangle, which maps the vertices through the view, snaps
 * them to fixed point and tests pixel centres against the three edges. A covered pixel gets its
 * texel from Sample, multiplied by the mixed vertex colour, and goes to the target through Blend.
 * Since blending builds on what is already there, the order of calls and of indices decides what
 * lies on top. The fill path also counts in the stats what it drew or skipped.
 */
#include "host/snapshot/MeshRasteriser.h"

#include <algorithm>
#include <cmath>

namespace host {

using engine::Color32;
using engine::Texture;
using engine::UiVertex;
using engine::Vector2;

namespace {

// FillTriangle writes the same scale as the integers 256 and 128 (half a pixel) for its pixel
// centres, so the three values must change together.
constexpr double kSubpixels = 256;  // fixed-point steps per pixel
// Beyond this many pixels from the picture a vertex is treated as invalid: the fixed-point
// products stay well inside 64 bits.
constexpr double kMaxPictureCoordinate = 1 << 20;

// A picture position in 1/256 pixel, y down. Coordinates stay within 2^28 (2^20 pixels times 2^8),
// differences within 2^29 and their products within 2^58, which leaves Edge ample room in 64 bits.
struct FixedPoint {
    std::int64_t x, y;
};

// Twice the signed area of (a, b, p); positive when p lies right of a->b with y down.
std::int64_t Edge(FixedPoint a, FixedPoint b, FixedPoint p) {
    // For a = (0, 0), b = (256, 0) and p = (0, 256), a point below an edge going right, this gives
    // 256 * 256 - 0 = 65536, so p is inside.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// With y down and the interior where Edge() is positive: a top edge is horizontal going
// right, a left edge goes up. Pixels exactly on such an edge are filled, on others not.
bool IsTopLeft(FixedPoint a, FixedPoint b) {
    // Two triangles of the same winding walk a shared edge in opposite directions, so this is true
    // for exactly one of them: a pixel centre on the edge is drawn once, with neither a gap nor a
    // double blend.
    const std::int64_t dy = b.y - a.y;
    return dy < 0 || (dy == 0 && b.x > a.x);
}

// Clamping comes before the cast, because a value outside 0 to 255 would not survive the
// conversion to a byte. Halves round up: 127.5 becomes 128.
std::uint8_t ToByte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

// White is the neutral factor, so untextured triangles show their plain vertex colour.
Color32 MeshRasteriser::Sample(const Texture* texture, float u, float v) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return Color32::White();
    const int w = texture->Width();
    const int h = texture->Height();
    const auto texel = [](float coordinate, int size) {
        if (!(coordinate == coordinate)) return 0;  // NaN
        const double t = std::floor(static_cast<double>(coordinate) * size);
        // The clamp works on doubles, before the cast, so that huge coordinates cannot overflow an
        // int. With size 4, u = 1 gives 4 and is pulled back to texel 3, and u = -0.1 gives texel
        // 0.
        return static_cast<int>(std::clamp(t, 0.0, static_cast<double>(size - 1)));
    };
    const int tx = texel(u, w);
    const int ty = texel(v, h);  // from the bottom
    if (!texture->HasTexels()) {
        // A checkerboard of about eight cells along the shorter side shows how UVs run.
        const int cell = std::max(1, std::min(w, h) / 8);
        const bool light = ((tx / cell) + (ty / cell)) % 2 == 0;
        return light ? Color32{235, 235, 235, 255} : Color32{150, 150, 150, 255};
    }
    // Texels are stored from the top row down while ty counts from the bottom: with h = 5, ty 0
    // reads row 4.
    const int row = h - 1 - ty;
    return texture->Texels()[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(tx)];
}

void MeshRasteriser::DrawTriangles(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices,
                                   const Texture* texture, float alpha) {
    // Rounds down to full triples: 7 indices give 6, and the leftover counts once as a bad index
    // however many there are.
    const std::size_t whole = indices.size() / 3 * 3;
    if (whole != indices.size()) ++stats_.skippedBadIndex;
    for (std::size_t i = 0; i < whole; i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            ++stats_.skippedBadIndex;
            continue;
        }
        // A local array of pointers, because FillTriangle may swap its entries; the vertices
        // themselves are not touched.
        const UiVertex* v[3] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
        FillTriangle(v, texture, alpha);
    }
}

void MeshRasteriser::FillTriangle(const UiVertex* v[3], const Texture* texture, float alpha) {
    FixedPoint p[3];
    for (int k = 0; k < 3; ++k) {
        const Vector2 picture = view_.ToPicture({v[k]->position.x, v[k]->position.y});
        // This must run before llround, whose result is unspecified for values that are not finite
        // or do not fit. One bad vertex drops the whole triangle.
        if (!std::isfinite(picture.x) || !std::isfinite(picture.y) ||
            std::fabs(picture.x) > kMaxPictureCoordinate || std::fabs(picture.y) > kMaxPictureCoordinate) {
            ++stats_.skippedInvalid;
            return;
        }
        p[k] = {std::llround(picture.x * kSubpixels), std::llround(picture.y * kSubpixels)};
    }
    std::int64_t area = Edge(p[0], p[1], p[2]);
    // Tested after snapping, so a sliver whose corners collapse onto one line in 1/256 pixel is
    // skipped too. It also keeps the division by area below from being one by zero.
    if (area == 0) {
        ++stats_.skippedEmpty;
        return;
    }
    if (area < 0) {  // the other winding: same triangle, edges walked the other way
        // Positions and vertices are swapped together, otherwise the weights would mix the colours
        // and UVs of the wrong corners.
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
    }
    // Counted before clipping, so a triangle outside the picture, or too small to reach a pixel
    // centre, counts as drawn.
    ++stats_.drawn;

    const std::int64_t minX = std::min({p[0].x, p[1].x, p[2].x});
    const std::int64_t maxX = std::max({p[0].x, p[1].x, p[2].x});
    const std::int64_t minY = std::min({p[0].y, p[1].y, p[2].y});
    const std::int64_t maxY = std::max({p[0].y, p[1].y, p[2].y});
    // kSubpixels is a double, so this is a true floor also for negative values. A triangle wholly
    // outside the picture ends up with from greater than to, and the loops do not run.
    const int colFrom =
        static_cast<int>(std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(minX / kSubpixels))));
    const int colTo = static_cast<int>(
        std::min<std::int64_t>(target_.Width() - 1, static_cast<std::int64_t>(std::ceil(maxX / kSubpixels))));
    const int rowFrom =
        static_cast<int>(std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(minY / kSubpixels))));
    const int rowTo = static_cast<int>(std::min<std::int64_t>(
        target_.Height() - 1, static_cast<std::int64_t>(std::ceil(maxY / kSubpixels))));

    // A centre exactly on an edge has weight 0; a bias of -1 rejects it, while any weight of 1 or
    // more still passes. Entry k belongs to the edge opposite vertex k, in the same order as w.
    const std::int64_t bias[3] = {IsTopLeft(p[1], p[2]) ? 0 : -1, IsTopLeft(p[2], p[0]) ? 0 : -1,
                                  IsTopLeft(p[0], p[1]) ? 0 : -1};
    for (int row = rowFrom; row <= rowTo; ++row) {
        for (int col = colFrom; col <= colTo; ++col) {
            const FixedPoint centre{static_cast<std::int64_t>(col) * 256 + 128,
                                    static_cast<std::int64_t>(row) * 256 + 128};
            const std::int64_t w[3] = {Edge(p[1], p[2], centre), Edge(p[2], p[0], centre),
                                       Edge(p[0], p[1], centre)};
            if (w[0] + bias[0] < 0 || w[1] + bias[1] < 0 || w[2] + bias[2] < 0) continue;
            double b[3];
            // The three weights add up to area, so these fractions add up to 1 and a triangle with
            // equal corner colours stays even.
            for (int k = 0; k < 3; ++k) b[k] = static_cast<double>(w[k]) / static_cast<double>(area);
            const auto mix = [&](auto field) {
                return b[0] * field(*v[0]) + b[1] * field(*v[1]) + b[2] * field(*v[2]);
            };
            const double u = mix([](const UiVertex& x) { return x.uv0.x; });
            const double tv = mix([](const UiVertex& x) { return x.uv0.y; });
            const Color32 t = Sample(texture, static_cast<float>(u), static_cast<float>(tv));
            const double r = mix([](const UiVertex& x) { return x.color.r; });
            const double g = mix([](const UiVertex& x) { return x.color.g; });
            const double bl = mix([](const UiVertex& x) { return x.color.b; });
            const double a = mix([](const UiVertex& x) { return x.color.a; });
            const double clampedAlpha = std::clamp(static_cast<double>(alpha), 0.0, 1.0);
            // Both factors run from 0 to 255, hence the division: texel 200 times vertex 128 gives
            // 100. Alpha is scaled once more: 255 * 128 / 255 * 0.5 = 64.
            target_.Blend(col, row,
                          {ToByte(t.r * r / 255), ToByte(t.g * g / 255), ToByte(t.b * bl / 255),
                           ToByte(t.a * a / 255 * clampedAlpha)});
        }
    }
}

void MeshRasteriser::DrawWireframe(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices,
                                   Color32 color) {
    // Incomplete or bad triples are passed over without touching the stats, which count fills
    // only.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size())
            continue;
        for (int k = 0; k < 3; ++k) {
            const engine::Vector3 a = vertices[indices[i + k]].position;
            // The remainder closes the loop: 0-1, 1-2, 2-0. An edge shared by two triangles is
            // drawn twice, so a translucent colour comes out stronger there.
            const engine::Vector3 b = vertices[indices[i + (k + 1) % 3]].position;
            DrawLine({a.x, a.y}, {b.x, b.y}, color);
        }
    }
}

void MeshRasteriser::DrawLine(Vector2 worldFrom, Vector2 worldTo, Color32 color) {
    const Vector2 a = view_.ToPicture(worldFrom);
    const Vector2 b = view_.ToPicture(worldTo);
    const double limit = kMaxPictureCoordinate;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
        std::fabs(a.x) > limit || std::fabs(a.y) > limit || std::fabs(b.x) > limit || std::fabs(b.y) > limit)
        return;
    // Lines on pixel edges (UI rectangles sit there) are drawn into the pixel below/right of them.
    const double steps = std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
    const int n = static_cast<int>(steps);
    for (int i = 0; i <= n; ++i) {
        // Equal end points give n = 0; t is then 0 and a single pixel is drawn instead of dividing
        // by zero.
        const double t = n == 0 ? 0 : static_cast<double>(i) / n;
        const double x = a.x + (b.x - a.x) * t;
        const double y = a.y + (b.y - a.y) * t;
        const int col = std::min(static_cast<int>(std::floor(x)), target_.Width() - 1);
        const int row = std::min(static_cast<int>(std::floor(y)), target_.Height() - 1);
        target_.Blend(col, row, color);
    }
}

void MeshRasteriser::DrawDot(int pictureX, int pictureY, int radius, Color32 color) {
    // Both ends are included, so radius 0 is one pixel and radius 1 is nine; a negative radius
    // draws nothing. Blend drops what falls outside the picture.
    for (int y = pictureY - radius; y <= pictureY + radius; ++y)
        for (int x = pictureX - radius; x <= pictureX + radius; ++x) target_.Blend(x, y, color);
}

}  // namespace host
