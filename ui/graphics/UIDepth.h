#pragma once
// Fixes one drawing order on its first frame: on the object's canvas, made to override
// its parent's sorting (added when the object has none), or on every renderer of the
// object and its active descendants.

#include "platform/core/Component.h"

class UIDepth : public engine::Cloneable<UIDepth> {
  public:
    int m_Order = 0;
    // true: the canvas; false: the renderers.
    bool m_IsUI = true;

  protected:
    void OnStart() override;
};
