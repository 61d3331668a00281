/*
 * Applies m_Order once, in OnStart, so a later change of m_Order has no effect by itself; the
 * canvas branch returns before any renderer is touched.
 */
#include "ui/graphics/UIDepth.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Renderer.h"

void UIDepth::OnStart() {
    if (m_IsUI) {
        auto* canvas = Owner().GetComponent<engine::Canvas>();
        if (!canvas) canvas = Owner().AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(m_Order);
        return;
    }
    for (engine::Renderer* renderer : Owner().GetComponentsInChildren<engine::Renderer>())
        renderer->SetSortingOrder(m_Order);
}
