#pragma once
// Base of every engine object (scene objects, transforms, components): a name and a life
// token that weak handles observe, so that nobody needs a raw pointer that can dangle.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared control block of one object's life. The object holds the only owning pointer;
// handles hold weak ones, which expire the moment the object's life ends.
struct ObjectLife {
    std::uint64_t instanceId = 0;
};

class Object {
public:
    explicit Object(std::string name = {});
    // A copy is a new object: it copies the name and gets a life of its own.
    Object(const Object& other);
    Object& operator=(const Object& other);  // copies the name only
    virtual ~Object();

    // Components and transforms report (and set) the name of their scene object.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique within the process, never reused; 0 once the object's life has ended.
    std::uint64_t InstanceId() const { return life_ ? life_->instanceId : 0; }
    // False once the object was destroyed (its handles are empty from then on).
    bool IsAlive() const { return life_ != nullptr; }

    // The control block handles observe; null once the life has ended.
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

protected:
    // Ends the life: every handle to this object becomes empty. Called by the world when
    // the object is destroyed (the memory may stay a little longer); idempotent.
    void EndLife() { life_.reset(); }

private:
    friend class World;
    std::string name_;
    std::shared_ptr<ObjectLife> life_;
};

// How messages show an engine object: "<name> (<type>)", the type with its namespaces
// joined by "." (a UiRect on "Grid": "Grid (engine.UiRect)"); "null" for a null or
// destroyed object (a destroyed object compares as empty).
std::string ObjectText(const Object* object);

}  // namespace engine
