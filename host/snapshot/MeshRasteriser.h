#pragma once
// Draws UI triangles into a picture, deterministically: fixed-point edge functions (1/256
// pixel) with a top-left fill rule, so triangles that share an edge never both cover a
// pixel; no culling (both windings occur); colour and UV interpolated at pixel centres;
// texel(uv0) times the vertex colour, nearest sampling, clamped, v = 0 at the bottom of
// the texture; straight-alpha source-over in index order. Also wireframe lines and dots
// for overlays.

#include <cstdint>
#include <span>

#include "host/snapshot/PixelImage.h"
#include "platform/core/Math.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiVertex.h"

namespace host {

// Which part of the world a picture shows: world x grows to the right and y upwards; the
// window's top-left corner is the picture's top-left pixel corner.
struct RasterView {
    engine::Rect window;
    float scale = 1;  // picture pixels per world unit

    // Picture coordinates (pixels, y down) of a world point.
    engine::Vector2 ToPicture(engine::Vector2 world) const {
        return {(world.x - window.x) * scale, (window.YMax() - world.y) * scale};
    }
    // The world point at a picture position.
    engine::Vector2 ToWorld(engine::Vector2 picture) const {
        return {window.x + picture.x / scale, window.YMax() - picture.y / scale};
    }
};

// What happened to the triangles handed to a rasteriser.
struct RasterStats {
    int drawn = 0;
    int skippedEmpty = 0;     // no area
    int skippedInvalid = 0;   // a non-finite vertex, or one far outside any picture
    int skippedBadIndex = 0;  // an index beyond the vertices, or a trailing incomplete triangle
};

class MeshRasteriser {
  public:
    MeshRasteriser(PixelImage& target, RasterView view) : target_(target), view_(view) {}

    // Fills the triangles (index triples into vertices, positions in world units). A null
    // texture draws white; a texture without texels draws a checkerboard over its texels.
    // alpha multiplies every source alpha.
    void DrawTriangles(std::span<const engine::UiVertex> vertices, std::span<const std::uint32_t> indices,
                       const engine::Texture* texture, float alpha = 1);
    // One-pixel lines along every triangle's edges.
    void DrawWireframe(std::span<const engine::UiVertex> vertices, std::span<const std::uint32_t> indices,
                       engine::Color32 color);
    void DrawLine(engine::Vector2 worldFrom, engine::Vector2 worldTo, engine::Color32 color);
    // A square of (2 * radius + 1) pixels centred on a picture pixel.
    void DrawDot(int pictureX, int pictureY, int radius, engine::Color32 color);

    const RasterStats& Stats() const { return stats_; }
    const RasterView& View() const { return view_; }

    // The texel a UV picks in a texture (see DrawTriangles for null and texel-less ones).
    static engine::Color32 Sample(const engine::Texture* texture, float u, float v);

  private:
    void FillTriangle(const engine::UiVertex* v[3], const engine::Texture* texture, float alpha);

    PixelImage& target_;
    RasterView view_;
    RasterStats stats_;
};

}  // namespace host
