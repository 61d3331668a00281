/*
 * Clones a template into the world of the parent's object; a dead parent or source gives null,
 * just as an absent one does.
 */
#include "ui/controls/GameTools.h"

#include "platform/core/World.h"

engine::SceneObject* GameTools::AddChild(engine::Transform* parent, const engine::SceneObject* source) {
    if (!parent || !source || !parent->IsAlive() || !source->IsAlive()) return nullptr;
    engine::SceneObject& parentObject = parent->Owner();
    engine::SceneObject* clone = parentObject.GetWorld().Instantiate(*source, &parentObject);
    clone->SetLayer(parentObject.Layer());
    return clone;
}
