#pragma once
// Sizes its own element along one axis from the number of active children of a watched
// grid: one cell plus spacing per child, plus OriginValue and Offset. Works only when the
// owner calls ResetSize (after it changed the grid's content).

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiRect.h"

class ContentParentSizeFit : public engine::Behaviour {
  public:
    enum class LayoutType : std::int32_t { Vertical = 0, Horizontal = 1 };

    ContentParentSizeFit() = default;
    // A clone's handles into the cloned tree are remapped into the clone.
    ContentParentSizeFit(const ContentParentSizeFit&) = default;
    ENGINE_CLONEABLE(ContentParentSizeFit)

    LayoutType SortType = LayoutType::Vertical;
    float OriginValue = 0;
    float Offset = 0;
    engine::Handle<engine::UiRect> ListenerTrans;  // rectangle of the watched grid
    engine::Handle<engine::UiRect> Trans;          // own rectangle, taken on first use

    // Logs "ListenerTrans is null", or that the watched element carries no grid, and then
    // changes nothing. The axis not sorted along keeps its size delta.
    void ResetSize();

  protected:
    void OnCloned(const engine::CloneMap& map) override;
};
