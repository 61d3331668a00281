#pragma once
// The standard image with a clipped nine-slice: a filled image (horizontal or vertical)
// whose sprite has borders is drawn nine-sliced and cut off at the fill amount, so the
// border cells keep their size and are cut, texture and all, while the middle cell
// shrinks. Every other image draws like the standard one.

#include <array>

#include "platform/core/Math.h"
#include "platform/ui/MeshBuilder.h"
#include "platform/ui/SpriteImage.h"

namespace Scripting::Editor::Utils {

class ExtendImage : public engine::SpriteImage {
  public:
    ExtendImage() = default;
    ExtendImage(const ExtendImage&) = default;
    ENGINE_CLONEABLE(ExtendImage)

    // Enables the clipped nine-slice.
    bool m_SlicedClipMode = false;
    // Position and UV slice lines of this image's last clipped mesh.
    std::array<engine::Vector2, 4> s_VertScratch{};
    std::array<engine::Vector2, 4> s_UVScratch{};

    // The clipped nine-slice. Empty when the pixels-per-unit scale is 0 or not finite, or
    // when the lines along the fill axis span nothing.
    void GenerateSlicedSprite(engine::MeshBuilder& toFill);
    // Border (left, bottom, right, top) scaled from the graphic's own rectangle to the
    // adjusted one, then shrunk until opposite sides just meet when they do not fit.
    engine::Vector4 GetAdjustedBorders(engine::Vector4 border, engine::Rect adjustedRect) const;
    // The same quad writer as FillChangeImage::AddQuad.
    static void AddQuad(engine::MeshBuilder& vertexHelper, engine::Vector2 posMin, engine::Vector2 posMax,
                        engine::Color32 color, engine::Vector2 uvMin, engine::Vector2 uvMax);

  protected:
    void PopulateMesh(engine::MeshBuilder& builder) override;
};

}  // namespace Scripting::Editor::Utils
