#pragma once
// Eight-way outline (and optional drop shadow) around an image: the same effect as
// OutlineEight under its own name, for image objects; adds an image to an object that
// has no graphic yet. See EightWayOutline for the layers.

#include "ui/effects/EightWayOutline.h"

class OutlineEightImage : public EightWayOutline {
  public:
    OutlineEightImage() = default;
    OutlineEightImage(const OutlineEightImage&) = default;
    ENGINE_CLONEABLE(OutlineEightImage)

  protected:
    void OnCreate() override;
};
