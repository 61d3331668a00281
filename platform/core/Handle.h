#pragma once
// Weak handle to an engine object: resolves to the object while it lives and compares as
// empty once it is destroyed (after its deferred destroy ran, or when its world is torn
// down). The only way to keep a reference to an object across frames.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

// Thrown when an empty handle (never set, or its object destroyed) is dereferenced.
struct EmptyHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // A handle to the object (empty for nullptr or an object whose life already ended).
    explicit Handle(T* object) : object_(object) {
        if (object_) life_ = static_cast<const Object*>(object_)->Life();
        if (life_.expired()) object_ = nullptr;
    }
    // Upcast, like a pointer conversion.
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : object_(other.object_), life_(other.life_) {}

    // The object, or nullptr once it is gone.
    T* Get() const { return life_.expired() ? nullptr : object_; }
    // Throws EmptyHandleError when the handle is empty.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* p = Get();
        if (!p) throw EmptyHandleError("the object of this handle was destroyed or never set");
        return *p;
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

    // Two handles are equal when they resolve to the same object; all empty handles are equal.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(AsObject(Get())) == static_cast<const void*>(Handle<U>::AsObject(other.Get()));
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // True when the handle resolves to exactly this object.
    bool Is(const Object* object) const { return object != nullptr && AsObject(Get()) == object; }

private:
    template <class U>
    friend class Handle;
    static const Object* AsObject(const T* p) { return p ? static_cast<const Object*>(p) : nullptr; }

    T* object_ = nullptr;
    std::weak_ptr<ObjectLife> life_;
};

template <class T>
Handle<T> MakeHandle(T* object) {
    return Handle<T>(object);
}

// Handle to the same object as another type (empty when the object is not a U).
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& handle) {
    return Handle<U>(dynamic_cast<U*>(handle.Get()));
}

}  // namespace engine
