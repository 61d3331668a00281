#pragma once
// Small helpers the list views and gameplay windows share for building UI from templates.

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

class GameTools {
  public:
    // A clone of source (a template or a scene object) under parent, keeping the local
    // placement stored in source; the clone's root object takes the layer of parent's object
    // (its children keep theirs). Nothing, and no clone, when parent or source is missing.
    static engine::SceneObject* AddChild(engine::Transform* parent, const engine::SceneObject* source);
};
