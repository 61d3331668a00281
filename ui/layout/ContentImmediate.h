#pragma once
// Reads an element's minimum or preferred size (as its size fitter asks for, per axis)
// after forcing an immediate layout pass over it, for code that needs the size in the
// same frame it changed the content.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/SizeFitter.h"
#include "platform/ui/UiRect.h"

class ContentImmediate : public engine::Behaviour {
  public:
    ContentImmediate() = default;
    // The caches belong to the original's object.
    ContentImmediate(const ContentImmediate& other) : Behaviour(other) {}
    ENGINE_CLONEABLE(ContentImmediate)

    engine::Handle<engine::UiRect> m_LayoutRect;
    engine::Handle<engine::SizeFitter> m_ContentSizeFitter;

    // Cached lookups on its own object (nullptr when missing).
    engine::UiRect* layoutRect();
    engine::SizeFitter* contentSizeFitter();

    // Rebuilds the element's layout now, then reads both axes.
    engine::Vector2 GetPreferredSize();
    // axis 0 horizontal, 1 vertical: the minimum layout size when the fitter fits that axis
    // to the minimum, else the preferred one. Without a fitter on the object it logs an error
    // and reads the preferred size.
    float HandleSelfFittingAlongAxis(int axis);
};
