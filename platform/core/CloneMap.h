#pragma once
// During World::Instantiate: maps each object of the source tree (scene objects, their
// transforms and components) to its counterpart in the clone, so that a component whose
// fields hold handles into its own tree can point them at the clone (Component::OnCloned).

#include <unordered_map>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object& source, Object& clone) { map_[&source] = &clone; }

    // The clone of source, or nullptr when source is not part of the cloned tree.
    Object* Find(const Object* source) const {
        auto it = map_.find(source);
        return it == map_.end() ? nullptr : it->second;
    }

    // A handle into the source tree becomes a handle to the counterpart in the clone; any
    // other handle (outside the tree, or empty) is returned unchanged.
    template <class T>
    Handle<T> Remap(const Handle<T>& handle) const {
        if (T* source = handle.Get()) {
            if (Object* clone = Find(static_cast<const Object*>(source))) return Handle<T>(dynamic_cast<T*>(clone));
        }
        return handle;
    }
    template <class T>
    T* Remap(T* source) const {
        if (source)
            if (Object* clone = Find(static_cast<const Object*>(source))) return dynamic_cast<T*>(clone);
        return source;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
