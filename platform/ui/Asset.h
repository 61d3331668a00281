#pragma once
// Base of the engine's assets (textures, sprites, shaders, materials, meshes): objects that
// are not part of any scene. Whoever refers to an asset holds it by std::shared_ptr and so
// keeps it loaded; Destroy ends its life early, after which it counts as absent wherever it
// is still referred to (IsAlive() false, handles empty).

#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    explicit Asset(std::string name = {}) : Object(std::move(name)) {}
    // Ends the asset's life now; idempotent.
    void Destroy() { EndLife(); }
};

// True when the asset is set and not destroyed.
template <class T>
bool IsLive(const std::shared_ptr<T>& asset) {
    return asset && asset->IsAlive();
}

}  // namespace engine
