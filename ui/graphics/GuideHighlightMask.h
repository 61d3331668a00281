#pragma once
// A mask that covers its whole rectangle except a rectangular hole over another UI element
// (`arrow`), drawn as the eight cells around the hole; presses inside the hole go through
// to what lies beneath. The hole follows the arrow's anchored position and size delta
// within a frame.

#include <array>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"
#include "ui/graphics/BaseImage.h"

class GuideHighlightMask : public BaseImage {
  public:
    GuideHighlightMask() = default;
    GuideHighlightMask(const GuideHighlightMask&) = default;
    ENGINE_CLONEABLE(GuideHighlightMask)

    // The element left uncovered; none by default.
    engine::Handle<engine::UiRect> arrow;
    // Offset of the hole's centre from the centre of the mask's rectangle, and the hole's
    // size: copied from the arrow.
    engine::Vector2 center{0, 0};
    engine::Vector2 size{100, 100};
    // Kept with the component; nothing reads them.
    std::vector<engine::Vector3> innerVertices;
    std::vector<engine::Vector3> outterVertices;
    // Slice lines of positions and UVs of this mask's last mesh.
    std::array<engine::Vector2, 4> s_VertScratch{};
    std::array<engine::Vector2, 4> s_UVScratch{};
    // Share of the width and of the height outside the hole on each side, of the last mesh.
    float xFillPercent = 0;
    float yFillPercent = 0;

    // Every frame while active: with a live arrow whose anchored position or size delta
    // differs from center or size (squared difference of at least 1e-10), copies them and
    // rebuilds the mesh at once.
    void DoUpdate();

    // False inside the arrow's rectangle (the press goes to what lies beneath), true
    // elsewhere; with no arrow set every point of the mask hits.
    bool HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

  protected:
    // Empty when the rectangle has no width or height or the pixels-per-unit scale is 0 or
    // not finite (the shares divide by them).
    void PopulateMesh(engine::MeshBuilder& builder) override;
    void OnUpdate() override { DoUpdate(); }
    // An arrow inside the cloned tree becomes the clone's.
    void OnCloned(const engine::CloneMap& map) override;
};
