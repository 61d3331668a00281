/*
 * ResetSize finds both rectangles, works out one axis from the watched grid and writes the size
 * only at the very end, so each early return leaves the element as it was. When the watched grid
 * is inactive, the sorted axis falls back to OriginValue alone, without Offset.
 */
#include "ui/layout/ContentParentSizeFit.h"

#include "platform/core/CloneMap.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/GridGroup.h"

void ContentParentSizeFit::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    // If Trans was already taken before cloning, an unmapped handle would make the clone resize
    // the original's element.
    ListenerTrans = map.Remap(ListenerTrans);
    Trans = map.Remap(Trans);
}

void ContentParentSizeFit::ResetSize() {
    if (!Trans) Trans = engine::MakeHandle(engine::UiRect::Of(Owner()));
    if (!ListenerTrans) {
        engine::EngineLog::Error("ListenerTrans is null");
        return;
    }
    engine::UiRect* own = Trans.Get();
    if (!own) return;  // no rectangle of its own to size
    engine::UiRect& watched = *ListenerTrans;
    // The size delta, not the rectangle: with stretched anchors the axis not set keeps its size.
    engine::Vector2 size = own->SizeDelta();
    const bool horizontal = SortType == LayoutType::Horizontal;
    if (watched.Owner().ActiveInHierarchy()) {
        const engine::GridGroup* grid = watched.Owner().GetComponent<engine::GridGroup>();
        if (!grid) {
            engine::EngineLog::Error(engine::ObjectText(&watched) +
                                     " must carry a grid layout group (GridGroup)");
            return;
        }
        int active = 0;
        for (const engine::Transform* child : watched.Owner().Transform().Children())
            if (child->Owner().ActiveInHierarchy()) ++active;
        // Each child brings a cell and a spacing, and the spacing after the last is taken off: 4
        // children, cell 100, spacing 10, OriginValue 20 and Offset 5 give 110 * 4 + 20 + 5 - 10 =
        // 455.
        const float a = static_cast<float>(active);
        if (horizontal)
            size.x = (grid->CellSize().x + grid->Spacing().x) * a + OriginValue + Offset - grid->Spacing().x;
        else
            size.y = (grid->CellSize().y + grid->Spacing().y) * a + OriginValue + Offset - grid->Spacing().y;
    } else if (horizontal) {
        size.x = OriginValue;
    } else {
        size.y = OriginValue;
    }
    own->SetSizeDelta(size);
}
