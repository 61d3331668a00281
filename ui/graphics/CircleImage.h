#pragma once
// An image drawn on a disc or a ring (a sector or an arc when only part of the way round),
// whose hit test accepts only points inside the polygons of its last built mesh (even-odd
// over the outer and the inner edge).

#include <vector>

#include "platform/core/Math.h"
#include "ui/graphics/BaseImage.h"

class CircleImage : public BaseImage {
  public:
    CircleImage() = default;
    CircleImage(const CircleImage&) = default;
    ENGINE_CLONEABLE(CircleImage)

    // "圆形或扇形填充比例": share of the full circle that is drawn (0 to 1; above 1 draws
    // the whole circle).
    float fillPercent = 1;
    // "是否填充圆形": a filled disc or sector; false: a ring or arc.
    bool fill = true;
    // "圆环宽度": ring width in local units.
    float thickness = 5;
    // "圆形": segments of the full circle (3 to 100); below 1 nothing is drawn, above
    // 10,000 the circle is drawn with 10,000 (logged once).
    int segements = 20;
    // Edge positions of the last mesh built (the ring's inner edge; the outer edge), reused
    // by every build and read by the hit test; empty until the first build.
    std::vector<engine::Vector3> innerVertices;
    std::vector<engine::Vector3> outterVertices;

    // No live sprite: every point of the rectangle hits. Otherwise the screen point in
    // local coordinates must lie inside the last built edges.
    bool HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
    // Even-odd rule: crossings over the inner list, then the outer list; odd is inside.
    static bool Contains(engine::Vector2 p, const std::vector<engine::Vector3>& outterVertices,
                         const std::vector<engine::Vector3>& innerVertices);
    // Adds to crossNumber the edges of the closed polygon `vertices` that a ray from p
    // towards +x crosses.
    static void RayCrossing(engine::Vector2 p, const std::vector<engine::Vector3>& vertices,
                            int& crossNumber);

  protected:
    void PopulateMesh(engine::MeshBuilder& builder) override;

  private:
    bool segmentsCapLogged_ = false;
};
