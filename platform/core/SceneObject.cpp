/*
 * Keeps a scene object's component list and active flags, and leaves running component code to the
 * world. Both AddComponent forms end in Attach, which takes ownership before the creation hooks
 * run. The own active flag of a non-template changes inside the world's ChangeHierarchy, while the
 * hierarchy state is a cached value derived from the parent's.
 */
#include "platform/core/SceneObject.h"

#include <typeinfo>

#include "platform/core/ExceptionText.h"
#include "platform/core/World.h"
#include "platform/io/EngineLog.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, bool isTemplate)
    : Object(std::move(name)), world_(&world), transform_(*this), isTemplate_(isTemplate) {
    RefreshActiveInHierarchy();
}

// Components go first, in reverse order of attachment, while the object is still whole.
SceneObject::~SceneObject() {
    while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Templates are never active in the hierarchy, so flipping the flag changes no cached state
    // and needs no hooks.
    if (isTemplate_) {
        activeSelf_ = active;
        return;
    }
    world_->ChangeHierarchy(*this, [&] { activeSelf_ = active; });
}

void SceneObject::RefreshActiveInHierarchy() {
    const engine::Transform* parent = transform_.Parent();
    // Reads the parent's cached value instead of walking up, so a parent must be refreshed before
    // its children or they inherit a stale state.
    activeInHierarchy_ = !isTemplate_ && activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
}

SceneObject* SceneObject::Find(std::string_view childPath) const {
    engine::Transform* t = transform_.Find(childPath);
    return t ? &t->Owner() : nullptr;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("AddComponent: null component");
    Component* raw = component.get();
    return Attach(std::move(component)) ? raw : nullptr;
}

bool SceneObject::Attach(std::unique_ptr<Component> component) {
    if (component->owner_) throw std::logic_error("AddComponent: the component is already attached");
    if (component->OnePerObject()) {
        const std::type_info& type = typeid(*component);
        for (const auto& existing : components_) {
            // Only the exact dynamic type counts, so a derived component may join its base. One
            // already being destroyed does not block its replacement.
            if (existing->destroyRequested_ || existing->destroyed_ || typeid(*existing) != type) continue;
            EngineLog::Error("AddComponent: \"" + Name() + "\" already has a " + TypeName(type) +
                             ", which allows one per object; the second is not added");
            return false;
        }
    }
    Component& c = *component;
    // Owner and list entry are set before the hooks run, so OnCreate can already find its object
    // and sibling components.
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (!isTemplate_) {
        world_->InvalidateDispatchLists();
        world_->RunCreateAndEnable(c);
    }
    return true;
}

void SceneObject::SendMessage(const std::string& name, const std::string& text, bool requireReceiver) {
    std::vector<std::pair<Handle<Component>, std::function<void(const std::string&)>>> receivers;
    if (ActiveInHierarchy()) {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            for (const auto& m : c->messages_) {
                if (m.first == name) receivers.emplace_back(c->GetHandle(), m.second);
            }
        }
    }
    if (receivers.empty()) {
        if (requireReceiver)
            EngineLog::Error("SendMessage " + name + " has no receiver on \"" + Name() + "\"");
        return;
    }
    // Handlers run from a copied list, since one may add or destroy components. The handle is
    // resolved just before each call, which skips a receiver destroyed by an earlier one.
    for (auto& [handle, fn] : receivers) {
        if (Component* c = handle.Get()) world_->Guarded(*c, name.c_str(), [&] { fn(text); });
    }
}

}  // namespace engine
