#pragma once
// Eight-way outline (and optional drop shadow) around a text label; adds a plain text
// label to an object that has no graphic yet. See EightWayOutline for the layers.

#include "ui/effects/EightWayOutline.h"

class OutlineEight : public EightWayOutline {
  public:
    OutlineEight() = default;
    OutlineEight(const OutlineEight&) = default;
    ENGINE_CLONEABLE(OutlineEight)

  protected:
    void OnCreate() override;
};
