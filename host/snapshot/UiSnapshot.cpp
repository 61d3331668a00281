#include "host/snapshot/UiSnapshot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextBase.h"

namespace host {

using engine::Graphic;
using engine::SceneObject;

namespace {

// Graphics to draw, in drawing order.
void CollectGraphics(const SceneObject& object, std::vector<const Graphic*>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (const Graphic* g : object.GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) out.push_back(g);
    for (const engine::Transform* child : object.Transform().Children()) CollectGraphics(child->Owner(), out);
}

std::vector<engine::UiVertex> WorldVertices(const Graphic& graphic) {
    std::vector<engine::UiVertex> vertices = graphic.GetMesh().Vertices();
    const engine::Transform& transform = graphic.Owner().Transform();
    for (engine::UiVertex& v : vertices) v.position = transform.TransformPoint(v.position);
    return vertices;
}

// There are no fonts here: a glyph quad samples this box (opaque inside a clear one-texel
// ring, 8 x 8), so that each glyph shows as a box of its own.
const engine::Texture* GlyphBox() {
    static const std::shared_ptr<engine::Texture> box = [] {
        auto t = std::make_shared<engine::Texture>("GlyphBox", 8, 8);
        std::vector<engine::Color32> texels(64, engine::Color32::White());
        for (int i = 0; i < 8; ++i)
            texels[i] = texels[56 + i] = texels[i * 8] = texels[i * 8 + 7] = {255, 255, 255, 0};
        t->SetTexels(std::move(texels));
        return t;
    }();
    return box.get();
}

}  // namespace

void UiSnapshot::DrawGraphic(MeshRasteriser& rasteriser, const Graphic& graphic) {
    const std::vector<engine::UiVertex> vertices = WorldVertices(graphic);
    const std::shared_ptr<engine::Texture> texture = graphic.MainTexture();
    const bool text = dynamic_cast<const engine::TextBase*>(&graphic) != nullptr;
    rasteriser.DrawTriangles(vertices, graphic.GetMesh().Indices(), text ? GlyphBox() : texture.get());
}

PixelImage UiSnapshot::Render(const SceneObject& root, engine::Rect window, const SnapshotOptions& options,
                              RasterStats* stats) {
    const int scale = std::max(1, options.scale);
    PixelImage picture(static_cast<int>(std::ceil(window.width * static_cast<float>(scale))),
                       static_cast<int>(std::ceil(window.height * static_cast<float>(scale))),
                       options.background);
    MeshRasteriser rasteriser(picture, {window, static_cast<float>(scale)});
    std::vector<const Graphic*> graphics;
    CollectGraphics(root, graphics);
    for (const Graphic* g : graphics) DrawGraphic(rasteriser, *g);
    if (options.wireframe)
        for (const Graphic* g : graphics)
            rasteriser.DrawWireframe(WorldVertices(*g), g->GetMesh().Indices(), options.wireColor);
    if (options.hitGrid && options.hitGridStep > 0) {
        // Grid points sit on pixel centres, so that the dot drawn for a point covers it.
        const int step = options.hitGridStep * scale;
        for (int row = step / 2; row < picture.Height(); row += step) {
            for (int col = step / 2; col < picture.Width(); col += step) {
                const engine::Vector2 point = rasteriser.View().ToWorld({col + 0.5f, row + 0.5f});
                bool hit = false;
                for (const Graphic* g : graphics) {
                    const engine::Canvas* canvas = g->GetCanvas();
                    if (g->HitsScreenPoint(point, canvas ? canvas->EventCamera() : nullptr)) {
                        hit = true;
                        break;
                    }
                }
                rasteriser.DrawDot(col, row, hit ? scale : scale / 2,
                                   hit ? options.hitColor : options.missColor);
            }
        }
    }
    if (stats) *stats = rasteriser.Stats();
    return picture;
}

}  // namespace host
