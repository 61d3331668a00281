/*
 * The two setters and OnStart all end in Fresh, which recomputes the sum, records it and hands it
 * to the renderer if there is one.
 */
#include "ui/graphics/RenderSortCtrl.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/SceneObject.h"

void RenderSortCtrl::setSortType(SortOrderType type) {
    m_SortOrderType = type;
    Fresh();
}

void RenderSortCtrl::setSortOffset(int offset) {
    m_SortOffset = offset;
    Fresh();
}

int RenderSortCtrl::getRealSortOrder() const {
    // Double holds the sum of two 32-bit values exactly, so an overflow reaches the saturating
    // cast intact.
    return engine::SaturatingCast<int>(static_cast<double>(static_cast<std::int32_t>(m_SortOrderType)) +
                                       static_cast<double>(m_SortOffset));
}

void RenderSortCtrl::Fresh() {
    m_lastSort = getRealSortOrder();
    if (engine::Renderer* renderer = m_render.Get()) renderer->SetSortingOrder(m_lastSort);
}

int RenderSortCtrl::GetSortByZ(float curZ, float min, float max) {
    if (min == max) return 0;
    // With the default range a depth of 50 gives 0.5, then 499.5, cut to 499. From 100 down to 0,
    // a depth of 75 gives 0.25 and 249.
    const float t = (curZ - min) / (max - min);
    if (t < 0) return 0;
    // std::min keeps a NaN share, which the checked cast turns into 0.
    return engine::SaturatingCast<int>(std::min(t, 1.0f) * 999.0f);
}

void RenderSortCtrl::OnStart() {
    m_render = engine::Handle<engine::Renderer>(Owner().GetComponent<engine::Renderer>());
    Fresh();
}
