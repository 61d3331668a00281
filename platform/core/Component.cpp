/*
 * Connects a component to its scene object and world, and keeps its messages and invokables in
 * small lists searched by name. Everything depends on owner_, which is null until the component is
 * attached. StartRoutine, StopRoutine and CallLater reach the world through Owner() and so throw
 * while unattached. StopAllRoutines, the cancel calls and the pending queries test owner_ first,
 * and then do nothing or answer false.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

// ---- Component -------------------------------------------------------------------------------

// The copy is of the same type (Clone), so it overrides the same hooks.
Component::Component(const Component& other)
    : Object(other), hooks_(other.hooks_), ownActiveCheck_(other.ownActiveCheck_), enabled_(other.enabled_) {}

Component::~Component() = default;

// Throws std::logic_error while unattached. A derived constructor runs before attachment, so it
// cannot use this, Transform() or GetWorld().
SceneObject& Component::Owner() const {
    if (!owner_) throw std::logic_error("component is not attached to a scene object");
    return *owner_;
}

engine::Transform& Component::Transform() const { return Owner().Transform(); }

World& Component::GetWorld() const { return Owner().GetWorld(); }

// The component's own stored name shows only while it is unattached.
const std::string& Component::Name() const { return owner_ ? owner_->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    // Once attached, this renames the scene object itself, and with it the name that its other
    // components report.
    if (owner_) {
        owner_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

bool Component::IsActiveAndEnabled() const { return owner_ && owner_->ActiveInHierarchy(); }

// Replacing in place keeps one entry per name, at its original position in the list.
void Component::RegisterMessage(std::string name, std::function<void(const std::string&)> fn) {
    for (auto& m : messages_) {
        if (m.first == name) {
            m.second = std::move(fn);
            return;
        }
    }
    messages_.emplace_back(std::move(name), std::move(fn));
}

void Component::UnregisterMessage(const std::string& name) {
    std::erase_if(messages_, [&](const auto& m) { return m.first == name; });
}

bool Component::HandlesMessage(const std::string& name) const {
    return std::any_of(messages_.begin(), messages_.end(), [&](const auto& m) { return m.first == name; });
}

// ---- Behaviour -------------------------------------------------------------------------------

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again returns here, so the world is not notified without a change.
    if (enabled_ == enabled) return;
    // Stored before the notification, so that IsActiveAndEnabled already gives the new answer when
    // the world is told. While unattached, only the flag changes.
    enabled_ = enabled;
    if (owner_) owner_->GetWorld().NotifyActiveChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && Component::IsActiveAndEnabled(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return GetWorld().StartRoutineOn(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { GetWorld().StopRoutine(*this, handle); }

void Behaviour::StopAllRoutines() {
    if (owner_) owner_->GetWorld().StopRoutinesOf(*this);
}

// Same rule as RegisterMessage: a known name gets the new function, so a name never has two
// entries.
void Behaviour::RegisterInvokable(std::string name, std::function<void()> fn) {
    for (auto& i : invokables_) {
        if (i.first == name) {
            i.second = std::move(fn);
            return;
        }
    }
    invokables_.emplace_back(std::move(name), std::move(fn));
}

// The name is not checked against invokables_ here, so it may be registered after this call.
void Behaviour::CallLater(const std::string& name, double seconds) {
    GetWorld().CallLater(*this, name, seconds);
}

void Behaviour::CancelCall(const std::string& name) {
    // The pointer acts as a filter: an address limits the cancel to that name, while
    // CancelAllCalls passes nullptr to cover every name. IsCallPending and IsAnyCallPending use
    // the same convention.
    if (owner_) owner_->GetWorld().CancelCalls(*this, &name);
}

void Behaviour::CancelAllCalls() {
    if (owner_) owner_->GetWorld().CancelCalls(*this, nullptr);
}

bool Behaviour::IsCallPending(const std::string& name) const {
    return owner_ && owner_->GetWorld().IsCallPending(*this, &name);
}

bool Behaviour::IsAnyCallPending() const {
    return owner_ && owner_->GetWorld().IsCallPending(*this, nullptr);
}

void Behaviour::DelayMs(int milliseconds, std::function<void()> fn) {
    // While unattached, fn is discarded without being run.
    if (owner_) owner_->GetWorld().DelayMs(*this, milliseconds, std::move(fn));
}

bool Behaviour::IsDelayPending() const { return owner_ && owner_->GetWorld().IsDelayPending(*this); }

}  // namespace engine
