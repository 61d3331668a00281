/*
 * Gives every engine object, copies included, a fresh life token with its own id, and renders
 * objects as text for messages.
 */
#include "platform/core/Object.h"

#include <atomic>

#include "platform/core/TypeOf.h"

namespace engine {

namespace {

std::shared_ptr<ObjectLife> NewLife() {
    static std::atomic<std::uint64_t> next{1};
    auto life = std::make_shared<ObjectLife>();
    // Relaxed order is enough because only the uniqueness of the number matters. Counting starts
    // at 1, which leaves 0 for an ended life.
    life->instanceId = next.fetch_add(1, std::memory_order_relaxed);
    return life;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), life_(NewLife()) {}

Object::Object(const Object& other) : name_(other.name_), life_(NewLife()) {}

Object& Object::operator=(const Object& other) {
    name_ = other.name_;
    return *this;
}

Object::~Object() = default;

std::string ObjectText(const Object* object) {
    if (!object || !object->IsAlive()) return "null";
    return object->Name() + " (" + detail::ReadableName(typeid(*object)) + ")";
}

}  // namespace engine
