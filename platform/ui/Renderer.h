#pragma once
// Base of the components that draw in world space beside the UI (particle and skeleton
// renderers, plain meshes): an enabled flag, the material it draws with and its place in
// the drawing order. Within a sorting layer a higher sorting order draws later, on top.
// Nothing is drawn here; sorting code and tests read the settings back.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Material.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    Renderer() = default;
    Renderer(const Renderer&) = default;
    ENGINE_CLONEABLE(Renderer)

    // The material it draws with; may be null (draws nothing). Set materials are shared,
    // not copied.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The sorting layer by name; "Default" unless set.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // Order inside the sorting layer (any 32-bit value).
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    static constexpr const char* kDefaultSortingLayer = "Default";

  private:
    std::shared_ptr<Material> material_;
    std::string sortingLayerName_ = kDefaultSortingLayer;
    int sortingOrder_ = 0;
};

}  // namespace engine
