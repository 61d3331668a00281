#pragma once
// Our own small reflection registry: types by full name with a kind, their members in
// declaration order (for the JSON mapper) and their static methods by name (for the module
// runtime). Filled by an explicit Register(TypeRegistry&) function next to each type, called
// from one list; no static-initialisation tricks.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Value.h"

namespace engine {

enum class TypeKind { Class, Struct, Enum, Interface };

// A static method callable by name; the argument list may be changed by the method.
using StaticMethod = std::function<Value(std::vector<Value>& args)>;

struct MethodInfo {
    std::string name;
    bool isPublic = true;
    bool isStatic = true;
    StaticMethod invoke;
};

// One member of a mapped type. The accessors work on a pointer to the object and on a
// pointer to a value of the member's own type (`type`), so that members of any C++ type
// (protected values included) can be described; the mapper that reads them defines what
// else it needs.
struct MemberInfo {
    std::string name;
    enum class Flavor { Field, Property } flavor = Flavor::Field;
    std::string typeName;                                    // full name of the member's type
    std::type_index type = std::type_index(typeid(void));    // the member's C++ type
    std::function<void(const void* object, void* out)> get;  // copies the member into *out
    std::function<void(void* object, const void* in)> set;   // empty for read-only members
    bool isPublic = true;
};

struct TypeInfo {
    std::string fullName;
    TypeKind kind = TypeKind::Class;
    std::vector<MemberInfo> members;  // declaration order
    std::vector<MethodInfo> methods;
    std::function<std::shared_ptr<void>()> factory;  // empty when the type cannot be made

    // The part after the last "." of the full name.
    std::string_view SimpleName() const;
    // First method of that name; nullptr when absent.
    const MethodInfo* FindMethod(std::string_view name) const;
    const MemberInfo* FindMember(std::string_view name) const;
    // Adds (or replaces) a public static method.
    TypeInfo& AddStaticMethod(std::string name, StaticMethod fn);
};

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(TypeRegistry&&) noexcept = default;
    TypeRegistry& operator=(TypeRegistry&&) noexcept = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The type of that full name, created with the kind on first use (the kind of an
    // existing type is left as it is).
    TypeInfo& Register(std::string fullName, TypeKind kind = TypeKind::Class);
    // Exact (ordinal) full-name lookup; nullptr when absent.
    const TypeInfo* Find(std::string_view fullName) const;
    TypeInfo* Find(std::string_view fullName);
    // In registration order.
    std::vector<const TypeInfo*> Types() const;
    std::size_t Size() const { return types_.size(); }

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;  // stable addresses
};

}  // namespace engine
