/*
 * Recomputes the scale each frame from the target's size delta: 300 with OriginalWidth 200 gives
 * 1.5.
 */
#include "ui/layout/GridScaleFit.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void GridScaleFit::OnStart() { m_Rect = engine::MakeHandle(engine::UiRect::Of(Owner())); }

void GridScaleFit::OnUpdate() {
    // The zero check keeps the division finite; a skipped frame leaves the last scale standing.
    if (!TargetRect || !m_Rect || OriginalWidth == 0) return;
    const float s = TargetRect->SizeDelta().x / OriginalWidth;
    m_Rect->Owner().Transform().SetLocalScale({s, s, 0});
}

void GridScaleFit::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    TargetRect = map.Remap(TargetRect);
    m_Rect = map.Remap(m_Rect);
}
