#pragma once
// An invisible hit target: a graphic whose mesh is always empty, so it draws nothing,
// while raycasts still take its rectangle.

#include "platform/ui/Graphic.h"

class Empty4Raycast : public engine::Graphic {
  public:
    Empty4Raycast() = default;
    Empty4Raycast(const Empty4Raycast&) = default;
    ENGINE_CLONEABLE(Empty4Raycast)

  protected:
    void PopulateMesh(engine::MeshBuilder& builder) override;
};
