#pragma once
// Event of a UI control (a button's click, a slider's value change) with two listener
// lists: template listeners, which a template stores as a message name sent to a scene
// object (copies keep them and a cloned tree's are remapped into the clone), and listeners
// added by code, which copies do not take (moves keep both). RemoveAllListeners removes
// only the latter, so code that rewires a control never loses what the template set up.
//
// Invoke runs the template listeners, then the code listeners, each in the order added,
// over a snapshot: listeners added or removed meanwhile take effect from the next Invoke.
// An exception from a listener leaves Invoke (the event dispatch logs it).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/CloneMap.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UiEvent() = default;
    // Copies the template listeners only.
    UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
    UiEvent& operator=(const UiEvent& other) {
        persistent_ = other.persistent_;
        listeners_.clear();
        return *this;
    }
    // A move is the same event in a new place (a vector of events that grows): it keeps
    // every listener.
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;

    // ---- Code listeners
    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // ---- Template listeners: SendMessage(message, argument) on the target when invoked.
    void AddPersistentListener(Handle<SceneObject> target, std::string message, std::string argument = {}) {
        persistent_.push_back({std::move(target), std::move(message), std::move(argument)});
    }
    std::size_t PersistentListenerCount() const { return persistent_.size(); }
    // Points template listeners that target the source tree at the clone.
    void Remap(const CloneMap& map) {
        for (auto& p : persistent_) p.target = map.Remap(p.target);
    }

    void Invoke(Args... args) const {
        const auto persistent = persistent_;
        std::vector<Listener> listeners;
        listeners.reserve(listeners_.size());
        for (const auto& l : listeners_) listeners.push_back(l.second);
        for (const auto& p : persistent)
            if (SceneObject* target = p.target.Get()) target->SendMessage(p.message, p.argument);
        for (const auto& l : listeners)
            if (l) l(args...);
    }

private:
    struct PersistentCall {
        Handle<SceneObject> target;
        std::string message;
        std::string argument;
    };
    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
