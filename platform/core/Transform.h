#pragma once
// Place of a scene object in the hierarchy: parent, ordered children and the local
// position, rotation and scale. Every scene object has exactly one; it lives and dies with
// its object.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class SceneObject;

class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return *owner_; }
    const std::string& Name() const override;
    void SetName(std::string name) override;

    // ---- Hierarchy
    Transform* Parent() const { return parent_; }
    Transform& Root();
    // Moves this object under parent (nullptr: to the root level), as its last child; the
    // local values stay. Active-in-hierarchy changes run the enable/disable hooks. A parent
    // inside this subtree, in another world, or of the other kind (template versus scene
    // object) is a programmer mistake: std::logic_error.
    void SetParent(Transform* parent);
    std::size_t ChildCount() const { return children_.size(); }
    // Throws std::out_of_range for a bad index.
    Transform& GetChild(std::size_t index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Index among the parent's children (or among the world's root objects).
    std::size_t GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True when ancestor is this transform or one of its ancestors.
    bool IsChildOf(const Transform& ancestor) const;
    // Descendant by a relative path of names separated by "/" ("Panel/OkBtn"), inactive ones
    // included; the first match in child order at each level; nullptr when absent.
    Transform* Find(std::string_view path) const;

    // ---- Local and world placement
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    // The local rotation as Euler angles in degrees (axis order and 0..360 read-back: see
    // Quaternion::Euler and Quaternion::EulerAngles).
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    // World values through the parent chain (scale is applied per axis, without shear).
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    // World directions of the local axes.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
