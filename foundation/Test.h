#pragma once
// Developer test component: every frame it sets its object's turn about the vertical axis
// to 360 degrees minus the angle between its forward direction and the direction to
// `target`, turns it `angleRange` degrees further and lifts it by `speed` units per second.
// Without a target it does nothing. Nothing in the shell creates it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class Test : public engine::Cloneable<Test> {
  public:
    float speed = 10;
    float angleRange = 20;  // degrees
    engine::Handle<engine::Transform> target;

  protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override { target = map.Remap(target); }
};
