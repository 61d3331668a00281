#pragma once
// Editor aid: in the scene-drawing pass, outlines in blue the rectangle of every graphic
// on an active object whose raycast flag is set, so hit areas can be seen in the scene.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/EditorHooks.h"
#include "platform/core/Math.h"

class DrawRaycastTargetOutlines : public engine::Cloneable<DrawRaycastTargetOutlines>,
                                  public engine::SceneDrawReceiver {
  public:
    void OnDrawScene() override;

  private:
    // Reused for every graphic (bottom-left, top-left, top-right, bottom-right).
    static std::array<engine::Vector3, 4> fourCorners;
};
