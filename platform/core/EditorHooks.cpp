#include "platform/core/EditorHooks.h"

#include <vector>

#include "platform/core/DebugLines.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/World.h"

namespace engine::editor {

void Reset(Component& component) {
    if (auto* receiver = dynamic_cast<EditorResetReceiver*>(&component))
        RunLogged([&] { receiver->OnEditorReset(); }, "OnEditorReset");
}

void DrawScene(World& world) {
    DebugLines::Of(world).Clear();
    // Handles first: a receiver may add or destroy objects while the pass runs.
    std::vector<Handle<Component>> receivers;
    for (SceneObject* object : world.Objects())
        for (Component* c : object->Components())
            if (dynamic_cast<SceneDrawReceiver*>(c)) receivers.push_back(c->GetHandle());
    for (const Handle<Component>& handle : receivers) {
        Component* c = handle.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        RunLogged([&] { dynamic_cast<SceneDrawReceiver*>(c)->OnDrawScene(); }, "OnDrawScene");
    }
}

}  // namespace engine::editor
