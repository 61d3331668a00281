#pragma once
// Reference to any engine object, as a template field holds one: scene objects and
// components weakly (the world owns them; the reference empties when they are destroyed),
// assets strongly (a template that refers to a sprite keeps it loaded). Cloning a template
// remaps references into the cloned tree (Remapped).

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/CloneMap.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/ui/Asset.h"

namespace engine {

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    // A scene object, transform or component (anything the world owns).
    template <class T>
        requires(std::is_base_of_v<Object, T> && !std::is_base_of_v<Asset, T>)
    ObjectRef(T* object) : handle_(static_cast<Object*>(object)) {}
    template <class T>
        requires std::is_base_of_v<Object, T>
    ObjectRef(const Handle<T>& handle) : handle_(handle) {}
    // An asset, kept alive by this reference.
    template <class T>
        requires std::is_base_of_v<Asset, T>
    ObjectRef(std::shared_ptr<T> asset) : handle_(static_cast<Object*>(asset.get())), asset_(std::move(asset)) {}

    // The object, or nullptr when empty or destroyed.
    Object* Get() const { return handle_.Get(); }
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(Get());
    }
    explicit operator bool() const { return Get() != nullptr; }
    // The asset as a shared pointer (null for scene objects and components).
    const std::shared_ptr<Object>& AssetPointer() const { return asset_; }

    // This reference for a clone of a tree: objects of the source tree map to their copies.
    ObjectRef Remapped(const CloneMap& map) const {
        if (asset_) return *this;
        ObjectRef out;
        out.handle_ = map.Remap(handle_);
        return out;
    }

private:
    Handle<Object> handle_;
    std::shared_ptr<Object> asset_;
};

}  // namespace engine
