#pragma once
// An image cut into a three-by-three grid like a nine-sliced sprite, but with its inner
// slice lines at a fixed share of the rectangle (positions) and of the sprite's UV
// rectangle (UVs), the centre cell optional.

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/MeshBuilder.h"
#include "ui/graphics/BaseImage.h"

class FillChangeImage : public BaseImage {
  public:
    FillChangeImage() = default;
    FillChangeImage(const FillChangeImage&) = default;
    ENGINE_CLONEABLE(FillChangeImage)

    // Share of the width taken by the left and by the right column (0 to 0.5); positions
    // use it as it is, UVs clamped to 0..1.
    float XFillPercent = 0.1f;
    // Share of the height taken by the bottom and by the top row (0 to 0.5).
    float YFillPercent = 0.1f;
    bool m_FillCenter = false;
    // Kept with the component; nothing reads them.
    std::vector<engine::Vector3> innerVertices;
    std::vector<engine::Vector3> outterVertices;
    // The slice lines of the last mesh built by any FillChangeImage (one pair for the
    // class, overwritten by every build; main thread only).
    static std::array<engine::Vector2, 4> s_VertScratch;
    static std::array<engine::Vector2, 4> s_UVScratch;

    // Four vertices (min.x, min.y), (min.x, max.y), (max.x, max.y), (max.x, min.y) with the
    // matching UV corners, then the triangles (first, first + 1, first + 2) and
    // (first + 2, first + 3, first) after the vertices already in the builder.
    static void AddQuad(engine::MeshBuilder& vertexHelper, engine::Vector2 posMin, engine::Vector2 posMax,
                        engine::Color32 color, engine::Vector2 uvMin, engine::Vector2 uvMax);

    // Every point of the rectangle hits.
    bool HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

  protected:
    // Empty when the pixels-per-unit scale is 0 or not finite.
    void PopulateMesh(engine::MeshBuilder& builder) override;
};
