#pragma once
// Scales its element every frame so that it follows the width of another element: the
// scale is 1 when the target is OriginalWidth wide. The depth scale is set to 0, as
// templates expect (hit tests still work through it).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiRect.h"

class GridScaleFit : public engine::Behaviour {
  public:
    GridScaleFit() = default;
    GridScaleFit(const GridScaleFit&) = default;
    ENGINE_CLONEABLE(GridScaleFit)

    engine::Handle<engine::UiRect> TargetRect;
    float OriginalWidth = 0;                // the target width at which the scale is 1
    engine::Handle<engine::UiRect> m_Rect;  // own rectangle, taken on the first frame

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;
};
