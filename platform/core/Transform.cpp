/*
 * Keeps the links of the scene tree consistent and derives world placement from local values on
 * demand. A node points to its parent and lists its children, so SetParent changes both sides
 * together; root objects have no such list and take their order from the World. World values are
 * not cached: Position, Rotation and LossyScale recurse to the root on each call, and the world
 * setters undo the parent's part to find the local value.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {

Quaternion Conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

// A zero parent scale yields local 0 here instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

const std::string& Transform::Name() const { return owner_->Name(); }
void Transform::SetName(std::string name) { owner_->SetName(std::move(name)); }

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* parent) {
    if (parent == parent_) {
        if (parent) SetAsLastSibling();
        return;
    }
    if (parent) {
        // IsChildOf counts a transform as its own child, so this also rejects parenting to itself.
        // Without the check a cycle could form and the parent walk in Root would not end.
        if (parent->IsChildOf(*this)) throw std::logic_error("SetParent: the new parent lies inside this subtree");
        if (&parent->Owner().GetWorld() != &owner_->GetWorld())
            throw std::logic_error("SetParent: the new parent belongs to another world");
        if (parent->Owner().IsTemplate() != owner_->IsTemplate())
            throw std::logic_error("SetParent: cannot mix template and scene objects");
    }
    owner_->GetWorld().ChangeHierarchy(*owner_, [&] {
        // Leaves the old sibling list before parent_ is overwritten, since that pointer is the way
        // to it.
        if (parent_) {
            auto& siblings = parent_->children_;
            siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        }
        parent_ = parent;
        if (parent_) parent_->children_.push_back(this);
    });
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) throw std::out_of_range("Transform::GetChild: index out of range");
    return *children_[index];
}

std::size_t Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& s = parent_->children_;
        return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    std::size_t index = 0;
    for (SceneObject* o : owner_->GetWorld().RootObjects()) {
        if (o == owner_) return index;
        ++index;
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;  // root objects keep their creation order
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, when the list is one shorter: with three children, SetAsLastSibling
    // passes 3, which becomes 2, the end of the remaining two.
    index = std::min(index, s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->children_.size() : 0); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->Name() == segment) {
                next = child;
                break;
            }
        }
        // There is no backtracking: if two children are named Panel and only the second holds
        // OkBtn, "Panel/OkBtn" gives nullptr.
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) return const_cast<Transform*>(current);
        path.remove_prefix(slash + 1);
    }
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion world) {
    localRotation_ = parent_ ? parent_->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Position() + Rotation() * Vector3::Scale(LossyScale(), local); }

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Reverses TransformPoint: subtract the position, undo the rotation, then divide by the scale.
    // With an unrotated parent at x = 10 and scale 2, world x = 14 gives local x = 2. The
    // conjugate equals the inverse only for a unit quaternion.
    const Vector3 unrotated = Conjugate(parent_->Rotation()) * (world - parent_->Position());
    const Vector3 scale = parent_->LossyScale();
    localPosition_ = {SafeDivide(unrotated.x, scale.x), SafeDivide(unrotated.y, scale.y), SafeDivide(unrotated.z, scale.z)};
}

}  // namespace engine
