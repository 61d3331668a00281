#pragma once
// Draws a UI subtree into a picture, the way the canvas draws it: every active and enabled
// graphic in hierarchy order (an object before its children, children in order), each
// graphic's final mesh (after its mesh effects) moved into world space by its transform
// and textured with its main texture (text labels: every glyph quad as a box, there being
// no fonts here). Colours are the vertex colours as the mesh holds them (group alpha
// included only as far as the toolkit put it there); nested canvases that sort on their
// own are drawn in hierarchy order too. Overlays: a wireframe of every mesh, and a grid of
// points run through each graphic's own hit test.

#include "host/snapshot/MeshRasteriser.h"
#include "host/snapshot/PixelImage.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Graphic;
}

namespace host {

struct SnapshotOptions {
    int scale = 1;  // picture pixels per world unit (a positive whole number)
    engine::Color32 background{40, 44, 52, 255};
    bool wireframe = false;
    engine::Color32 wireColor{255, 0, 255, 255};
    // Points every hitGridStep world units, from half a step inside the window's
    // top-left corner, each on the centre of its pixel: hitColor where some graphic's hit
    // test takes the point, missColor where none does.
    bool hitGrid = false;
    int hitGridStep = 8;
    engine::Color32 hitColor{0, 255, 64, 255};
    engine::Color32 missColor{255, 60, 60, 255};
};

class UiSnapshot {
  public:
    // The picture of root's subtree (root included) over a window in world units. The
    // meshes are taken as they are: step the world (or rebuild the graphics) first. The
    // hit grid treats world x and y as screen points, as on an overlay canvas.
    static PixelImage Render(const engine::SceneObject& root, engine::Rect window,
                             const SnapshotOptions& options, RasterStats* stats = nullptr);
    // Draws one graphic's mesh (world space through its transform, its main texture).
    static void DrawGraphic(MeshRasteriser& rasteriser, const engine::Graphic& graphic);
};

}  // namespace host
