#pragma once
// Scene object: a named node of the world with a layer, an active flag, a transform and an
// ordered list of components it owns. Created and destroyed only through its World.
// Pointers returned here are valid until the end of the frame in which the object or
// component is destroyed; keep a Handle to hold on to one across frames.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class World;

class SceneObject final : public Object {
  public:
    SceneObject(World& world, std::string name, bool isTemplate);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    World& GetWorld() const { return *world_; }
    Handle<SceneObject> GetHandle() { return MakeHandle(this); }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Activating or deactivating runs OnEnable / OnDisable on the components of the subtree
    // whose active-and-enabled state changes; deactivation also stops their routines
    // (delayed calls stay pending).
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active. Template objects are never active in the
    // hierarchy (their components get no hooks).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Part of the hidden template store (see World::CreateTemplate).
    bool IsTemplate() const { return isTemplate_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    engine::Transform& Transform() { return transform_; }
    const engine::Transform& Transform() const { return transform_; }
    // Descendant by relative path (see Transform::Find).
    SceneObject* Find(std::string_view childPath) const;

    // ---- Components
    // Constructs T, attaches it last, runs OnCreate, then OnEnable when the object is active
    // in the hierarchy and the component enabled (no hooks on templates). Safe while a frame
    // phase iterates: the new component joins the next phase.
    // A type that allows one per object (Component::OnePerObject) is not added again while
    // the object holds one of exactly that type (not yet being destroyed): the engine log
    // gets one error, the new one is dropped unattached and the result is nullptr.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component).hooks_ = detail::OverriddenHooksOf<T>();
        static_cast<Component&>(*component).ownActiveCheck_ = detail::OwnActiveCheckOf<T>();
        T* raw = component.get();
        return Attach(std::move(component)) ? raw : nullptr;
    }
    // Attaches an already made component (as AddComponent does); returns it, or nullptr
    // when it is refused as a second one of its type.
    Component* AddComponent(std::unique_ptr<Component> component);

    // First component of type T (or derived from it), in component order; nullptr if none.
    // Components whose destroy already ran are skipped.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first in child order; objects that are not
    // active in the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // The components in order (those whose destroy ran excluded).
    std::vector<Component*> Components() const { return GetComponents<Component>(); }

    // ---- Send-message by name: calls, in component order, every component of this object
    // that registered `name`, with `text`. Nothing happens on an object that is not active in
    // the hierarchy. With no receiver the call is ignored, unless requireReceiver, which logs
    // an error. A receiver that throws is logged; the others still run.
    void SendMessage(const std::string& name, const std::string& text, bool requireReceiver = false);

  private:
    friend class World;
    friend class engine::Transform;

    // False (and the component destroyed unattached) when the one-per-object rule refuses it.
    bool Attach(std::unique_ptr<Component> component);
    // Recomputes the cached active-in-hierarchy from the own flag and the parent's cached
    // state; the world calls it, parents first, after every change of flags or parents.
    void RefreshActiveInHierarchy();
    // f returns false to stop the walk.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& f) const {
        if (!includeInactive && !ActiveInHierarchy()) return true;
        if (!f(*this)) return false;
        for (const engine::Transform* child : transform_.Children())
            if (!child->Owner().VisitSubtree(includeInactive, f)) return false;
        return true;
    }

    World* world_;
    engine::Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // cached; see RefreshActiveInHierarchy
    bool isTemplate_;
    bool destroyRequested_ = false;
    bool destroying_ = false;  // its destroy is running
};

}  // namespace engine
