#pragma once
// Editor aid: when added to an object in the editor (or reset there), scales the first
// path of the object's 2D polygon collider by `identity`, from physics units to UI units.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EditorHooks.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/PolygonCollider2D.h"

class UIPolygonCollider : public engine::Cloneable<UIPolygonCollider>, public engine::EditorResetReceiver {
  public:
    float identity = 100;

    // Without a collider on the object, or with a collider without paths, nothing changes.
    void OnEditorReset() override;

  private:
    engine::Handle<engine::PolygonCollider2D> poly2D;
    // The last scaled path.
    std::vector<engine::Vector2> pos_save;
};
