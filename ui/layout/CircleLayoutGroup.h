#pragma once
// Places the active children on an arc of `radius` around the element's centre, angleDelta
// degrees apart and centred on startDirection; lays out again on its first frame and
// whenever the number of children changes (activating a child does not change it).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CircleLayoutGroup : public engine::Behaviour {
  public:
    CircleLayoutGroup() = default;
    CircleLayoutGroup(const CircleLayoutGroup&) = default;
    ENGINE_CLONEABLE(CircleLayoutGroup)

    float radius = 100;
    float angleDelta = 30;  // degrees between neighbours
    // Direction of the arc's middle in quarter turns counter-clockwise from +x:
    // 0 right, 1 up, 2 left, 3 down.
    int startDirection = 0;
    bool autoRefresh = true;
    bool controlChildSize = true;
    engine::Vector2 childSize{100, 100};
    int cacheChildCount = 0;  // the child count at the last refresh

    void RefreshLayout();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    int ChildCount() const;
};
