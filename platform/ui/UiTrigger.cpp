#include "platform/ui/UiTrigger.h"

#include "platform/core/World.h"

namespace engine {

UiTrigger::Callback& UiTrigger::EntryFor(Kind kind) {
    for (auto& e : triggers)
        if (e.kind == kind) return e.callback;
    triggers.push_back({kind, {}});
    return triggers.back().callback;
}

const UiTrigger::Callback* UiTrigger::FindEntry(Kind kind) const {
    for (const auto& e : triggers)
        if (e.kind == kind) return &e.callback;
    return nullptr;
}

void UiTrigger::Execute(Kind kind, InputEvent& event) {
    // By index, over the entries there were when the event came: a listener may add
    // entries (moving the vector's storage); Invoke itself runs over its own snapshot. A
    // listener that destroyed this trigger's object ends the event here.
    World::KeepAliveScope keepAlive(GetWorld());
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].kind != kind) continue;
        triggers[i].callback.Invoke(event);
        if (!IsAlive()) return;
    }
}

void UiTrigger::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    for (auto& e : triggers) e.callback.Remap(map);
}

}  // namespace engine
