#include "foundation/DeepCopy.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using engine::MemberInfo;
using engine::TypeInfo;
using engine::TypeKind;

namespace {

// What one copy keeps: copies of shared pointees by source address, and which types hold
// shared parts.
class Copier {
  public:
    void CopyInto(const TypeInfo& type, const void* from, void* to, int depth) {
        Enter(depth);
        if (type.value.copy != nullptr) {
            type.value.copy(to, from);
            Deepen(type, from, to, depth);
            return;
        }
        Rebuild(type, from, to, depth);
    }

    // to is a C++ copy of from.
    void Deepen(const TypeInfo& type, const void* from, void* to, int depth) {
        Enter(depth);
        if (!NeedsDeep(type)) return;
        switch (type.kind) {
            case TypeKind::Pointer:
                CopyShared(type, from, to, depth);
                return;
            case TypeKind::List:
            case TypeKind::Array: {
                const std::size_t n = type.list.size(from);
                for (std::size_t i = 0; i < n; ++i)
                    Deepen(*type.element, type.list.at(from, i), const_cast<void*>(type.list.at(to, i)),
                           depth + 1);
                return;
            }
            case TypeKind::Dictionary:
                Refill(type, from, to, depth);
                return;
            default:
                for (const MemberInfo& m : type.members) {
                    if (!IsField(m) || !NeedsDeep(*m.memberType)) continue;
                    Deepen(*m.memberType, m.address(const_cast<void*>(from)), m.address(to), depth + 1);
                }
                return;
        }
    }

  private:
    static bool IsField(const MemberInfo& m) { return m.flavor == MemberInfo::Flavor::Field && m.address; }

    static void Enter(int depth) {
        if (depth > deepcopy::MaxCopyDepth)
            throw std::length_error("DeepCopy: values nest deeper than " +
                                    std::to_string(deepcopy::MaxCopyDepth) + " levels");
    }

    // True when a pointer can be reached from the type through elements and fields: what a
    // C++ copy may share.
    bool NeedsDeep(const TypeInfo& type) {
        if (const auto it = needsDeep_.find(&type); it != needsDeep_.end()) return it->second;
        std::unordered_set<const TypeInfo*> seen;
        std::vector<const TypeInfo*> pending{&type};
        bool needs = false;
        while (!pending.empty() && !needs) {
            const TypeInfo* t = pending.back();
            pending.pop_back();
            if (!seen.insert(t).second) continue;
            switch (t->kind) {
                case TypeKind::Pointer:
                    needs = true;
                    break;
                case TypeKind::List:
                case TypeKind::Array:
                case TypeKind::Dictionary:
                    pending.push_back(t->element);
                    break;
                case TypeKind::Class:
                case TypeKind::Struct:
                    for (const MemberInfo& m : t->members)
                        if (IsField(m)) pending.push_back(m.memberType);
                    break;
                default:
                    break;
            }
        }
        needsDeep_.emplace(&type, needs);
        return needs;
    }

    // A type C++ can't copy: from its parts.
    void Rebuild(const TypeInfo& type, const void* from, void* to, int depth) {
        switch (type.kind) {
            case TypeKind::Pointer: {
                const TypeInfo* dynamic = nullptr;
                const void* pointee = type.pointer.get(from, &dynamic);
                if (pointee == nullptr) {
                    Reset(type, to);
                    return;
                }
                CheckSameType(type, *dynamic);
                if (type.pointer.shared) {
                    CopyShared(type, from, to, depth);
                    return;
                }
                CopyInto(*type.element, pointee, type.pointer.make(to), depth);
                return;
            }
            case TypeKind::List:
            case TypeKind::Array: {
                if (type.list.append == nullptr) CantCopy(type);
                type.list.clear(to);
                const std::size_t n = type.list.size(from);
                for (std::size_t i = 0; i < n; ++i)
                    CopyInto(*type.element, type.list.at(from, i), type.list.append(to), depth + 1);
                return;
            }
            case TypeKind::Dictionary:
                Refill(type, from, to, depth);
                return;
            case TypeKind::Class:
            case TypeKind::Struct: {
                if (!type.described) CantCopy(type);
                for (const MemberInfo& m : type.members) {
                    if (!IsField(m)) continue;
                    CopyInto(*m.memberType, m.address(const_cast<void*>(from)), m.address(to), depth + 1);
                }
                return;
            }
            default:
                CantCopy(type);
        }
    }

    // Every entry again, each value copied deeply (a copied hash map need not keep the order).
    void Refill(const TypeInfo& type, const void* from, void* to, int depth) {
        if (type.dictionary.add == nullptr) CantCopy(type);
        type.dictionary.clear(to);
        struct Context {
            Copier* self;
            const TypeInfo* type;
            void* to;
            int depth;
        } context{this, &type, to, depth};
        type.dictionary.forEach(from, &context, [](void* c, const void* key, const void* value) {
            auto& ctx = *static_cast<Context*>(c);
            void* slot = ctx.type->dictionary.add(ctx.to, key);
            ctx.self->CopyInto(*ctx.type->element, value, slot, ctx.depth + 1);
        });
    }

    // A shared pointee is copied once per copy; later pointers to it get the same copy.
    void CopyShared(const TypeInfo& type, const void* from, void* to, int depth) {
        const TypeInfo* dynamic = nullptr;
        const void* pointee = type.pointer.get(from, &dynamic);
        if (pointee == nullptr) {
            Reset(type, to);
            return;
        }
        if (const auto it = copies_.find(pointee); it != copies_.end()) {
            type.pointer.adopt(to, it->second);
            return;
        }
        CheckSameType(type, *dynamic);
        const TypeInfo& element = *type.element;
        if (!element.factory) CantCopy(element);
        std::shared_ptr<void> copy = element.factory();
        copies_.emplace(pointee, copy);                 // before the parts: a cycle comes back to this copy
        CopyInto(element, pointee, copy.get(), depth);  // a pointer stands for its pointee
        type.pointer.adopt(to, std::move(copy));
    }

    static void CheckSameType(const TypeInfo& pointer, const TypeInfo& dynamic) {
        if (&dynamic != pointer.element)
            throw std::logic_error("DeepCopy can't copy a " + dynamic.fullName +
                                   " held through a pointer to " + pointer.element->fullName);
    }

    static void Reset(const TypeInfo& type, void* to) {
        if (type.value.reset == nullptr) CantCopy(type);
        type.value.reset(to);
    }

    [[noreturn]] static void CantCopy(const TypeInfo& type) {
        throw std::logic_error("DeepCopy can't copy a value of type " + type.fullName);
    }

    std::unordered_map<const void*, std::shared_ptr<void>> copies_;
    std::unordered_map<const TypeInfo*, bool> needsDeep_;
};

}  // namespace

namespace deepcopy {

void CopyInto(const TypeInfo& type, const void* from, void* to) { Copier().CopyInto(type, from, to, 0); }

void Deepen(const TypeInfo& type, const void* from, void* to) { Copier().Deepen(type, from, to, 0); }

}  // namespace deepcopy
