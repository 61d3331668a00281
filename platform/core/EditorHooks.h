#pragma once
// The editor's events, which this engine has no editor to raise: the reset of a component
// (also run when a component is added in the editor) and the scene-drawing pass. Components
// take part through the two roles below; tools and tests raise the events with the
// functions of `editor`.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace engine {

class World;

// Receives the editor's reset of its component.
class EditorResetReceiver {
  public:
    virtual ~EditorResetReceiver() = default;
    virtual void OnEditorReset() = 0;
};

// Draws editor aids (through DebugLines) in the scene-drawing pass.
class SceneDrawReceiver {
  public:
    virtual ~SceneDrawReceiver() = default;
    virtual void OnDrawScene() = 0;
};

namespace editor {

// Resets the component the way the editor does (nothing when it has no reset). A reset
// that throws is logged to the engine log.
void Reset(Component& component);

// Adds a component as the editor does: AddComponent, then its reset (none when the add
// was refused: nullptr).
template <class T, class... Args>
T* AddComponent(SceneObject& object, Args&&... args) {
    T* component = object.AddComponent<T>(std::forward<Args>(args)...);
    if (component) Reset(*component);
    return component;
}

// One scene-drawing pass: empties the world's DebugLines, then calls every active and
// enabled receiver, objects in creation order and components in their order. A receiver
// that throws is logged; the others still draw.
void DrawScene(World& world);

}  // namespace editor

}  // namespace engine
