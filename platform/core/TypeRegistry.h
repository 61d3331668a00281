#pragma once
// Our own small reflection registry: types by full name with a kind, their members in
// declaration order (for the JSON mapper and the deep copy) and their static methods by name
// (for the module runtime). Filled by an explicit Register(TypeRegistry&) function next to
// each type, called from one list; no static-initialisation tricks.
//
// Mapped types live in TypeRegistry::Global(), keyed by their C++ type: TypeOf<T>() (TypeOf.h)
// gives the description of any T, describing the plain types, texts, standard containers,
// smart pointers, enums and the boxed value by itself; classes are described by
// ClassBuilder (ClassBuilder.h). A description is complete before mapping starts and never
// changes afterwards, so readers need no lock; the registry's own tables are locked.
//
// Sections: kinds; operations on values; members and methods; TypeInfo; TypeRegistry.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Value.h"

namespace engine {

// ---------------------------------------------------------------------------------- kinds

enum class TypeKind {
    Class,
    Struct,
    Enum,
    Interface,
    Primitive,   // a plain number, bool, character, decimal or date and time (PrimitiveKind)
    String,      // std::string (UTF-8)
    List,        // a growable sequence (std::vector)
    Array,       // a sequence made at its final length
    Dictionary,  // key to value, in the container's own order
    Pointer,     // a shared or owning pointer: a reference that may be empty
    Boxed,       // engine::Value, the "any object" of the gameplay language
};

// The plain value of a Primitive type, or the underlying integer of an Enum.
enum class PrimitiveKind : std::uint8_t {
    None,
    Bool,
    Char,  // char16_t: one UTF-16 unit
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Decimal,   // engine::Decimal
    DateTime,  // std::chrono::system_clock::time_point
};

struct TypeInfo;

// ---------------------------------------------------------------------- operations on values
// Type-erased operations; every pointer argument points to a live value of the described type
// (of the element type where named so). A null function means the type cannot do it.

struct ValueOps {
    void (*reset)(void* value) = nullptr;                // back to a default-made value
    void (*copy)(void* to, const void* from) = nullptr;  // copy assignment
};

// List and Array kinds.
struct ListOps {
    std::size_t (*size)(const void* list) = nullptr;
    const void* (*at)(const void* list, std::size_t index) = nullptr;
    // Appends a default element and returns it; valid until the list changes again.
    void* (*append)(void* list) = nullptr;
    void (*clear)(void* list) = nullptr;
};

// Dictionary kind; keys are values of the key type.
struct DictionaryOps {
    using Visitor = void (*)(void* context, const void* key, const void* value);
    std::size_t (*size)(const void* dictionary) = nullptr;
    // Visits every entry in the dictionary's own order.
    void (*forEach)(const void* dictionary, void* context, Visitor visit) = nullptr;
    void (*clear)(void* dictionary) = nullptr;
    // Adds a copy of key with a default value and returns the value; nullptr (nothing added)
    // when the key is present.
    void* (*add)(void* dictionary, const void* key) = nullptr;
};

// Pointer kind; the element type is the pointee's static type.
struct PointerOps {
    // The pointee, nullptr when empty. *dynamicType receives the description of the pointee's
    // dynamic type when the pointee is polymorphic and that type is registered, else the
    // element type; the pointer returned points to that type's object.
    const void* (*get)(const void* pointer, const TypeInfo** dynamicType) = nullptr;
    // Points to a new default-made pointee and returns it; throws std::logic_error when the
    // element type cannot be made.
    void* (*make)(void* pointer) = nullptr;
    bool shared = false;
    // Shared pointers only: the owner of the pointee (empty when the pointer is), and pointing
    // to an object of the element type owned by pointee.
    std::shared_ptr<void> (*share)(const void* pointer) = nullptr;
    void (*adopt)(void* pointer, std::shared_ptr<void> pointee) = nullptr;
};

// Enum kind; the underlying integer is PrimitiveKind `primitive`.
struct EnumOps {
    std::uint64_t (*get)(const void* value) = nullptr;       // sign-extended for signed widths
    void (*set)(void* value, std::uint64_t bits) = nullptr;  // truncated to the width
};

// An implicit conversion declared by a type, between it and a plain value: the type's own
// constructor from the plain value, or its conversion to it.
struct Conversion {
    const TypeInfo* plain = nullptr;  // the plain side's description (TypeOf<int32_t>() ...)
    void (*convert)(const void* from, void* to) = nullptr;
    explicit operator bool() const { return convert != nullptr; }
};

// ----------------------------------------------------------------------- members and methods

// A static method callable by name; the argument list may be changed by the method.
using StaticMethod = std::function<Value(std::vector<Value>& args)>;

struct MethodInfo {
    std::string name;
    bool isPublic = true;
    bool isStatic = true;
    StaticMethod invoke;
};

// One member of a mapped type. The accessors work on a pointer to the object and on a
// pointer to a value of the member's own type (`type`).
struct MemberInfo {
    std::string name;
    enum class Flavor { Field, Property } flavor = Flavor::Field;
    std::string typeName;                                  // full name of the member's type
    std::type_index type = std::type_index(typeid(void));  // the member's C++ type
    std::function<void(const void* object, void* out)>
        get;  // copies the member into *out; empty when unreadable
    std::function<void(void* object, const void* in)> set;  // empty for read-only members
    bool isPublic = true;
    const TypeInfo* memberType = nullptr;  // the member type's description (mapped types)
    // Fields only: the member inside the object, read and written in place.
    std::function<void*(void* object)> address;
};

// --------------------------------------------------------------------------------- TypeInfo

struct TypeInfo {
    std::string fullName;
    TypeKind kind = TypeKind::Class;
    std::vector<MemberInfo> members;  // declaration order
    std::vector<MethodInfo> methods;
    std::function<std::shared_ptr<void>()>
        factory;  // a default-made value; empty when the type cannot be made

    // ---- Mapped types.
    std::type_index cppType = std::type_index(typeid(void));
    // True for every built-in description, and for a class once its registration ran.
    bool described = false;
    PrimitiveKind primitive = PrimitiveKind::None;  // Primitive kind, and an Enum's underlying integer
    const TypeInfo* element = nullptr;              // List/Array element, Dictionary value, Pointer pointee
    const TypeInfo* key = nullptr;                  // Dictionary key
    ValueOps value;
    ListOps list;
    DictionaryOps dictionary;
    PointerOps pointer;
    EnumOps enumeration;
    std::vector<Conversion> conversionsFrom;  // plain value -> this type
    Conversion conversionTo;                  // this type -> its plain value

    // The part after the last "." of the full name.
    std::string_view SimpleName() const;
    // First method of that name; nullptr when absent.
    const MethodInfo* FindMethod(std::string_view name) const;
    const MemberInfo* FindMember(std::string_view name) const;
    // Adds (or replaces) a public static method.
    TypeInfo& AddStaticMethod(std::string name, StaticMethod fn);
    // Adds a member, or replaces the member of the same name in its place.
    TypeInfo& AddMember(MemberInfo member);
    // Adds a conversion, or replaces the one with the same plain side.
    TypeInfo& AddConversionFrom(Conversion conversion);
};

// ----------------------------------------------------------------------------- TypeRegistry

template <class T>
class ClassBuilder;

class TypeRegistry {
  public:
    TypeRegistry() = default;
    TypeRegistry(TypeRegistry&&) noexcept = default;
    TypeRegistry& operator=(TypeRegistry&&) noexcept = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The process-wide registry of mapped types.
    static TypeRegistry& Global();

    // The type of that full name, created with the kind on first use (the kind of an
    // existing type is left as it is).
    TypeInfo& Register(std::string fullName, TypeKind kind = TypeKind::Class);
    // Exact (ordinal) full-name lookup; nullptr when absent.
    const TypeInfo* Find(std::string_view fullName) const;
    TypeInfo* Find(std::string_view fullName);
    // Lookup by C++ type; nullptr when absent.
    const TypeInfo* Find(std::type_index type) const;
    TypeInfo* Find(std::type_index type);
    // Keeps info as the description of its cppType unless that type has one already;
    // returns the description kept (addresses are stable for the registry's life).
    TypeInfo& Adopt(std::unique_ptr<TypeInfo> info);
    // Adopt, then gives the description kept the name and kind and marks it described.
    TypeInfo& AdoptNamed(std::unique_ptr<TypeInfo> info, std::string fullName, TypeKind kind);
    // In registration order.
    std::vector<const TypeInfo*> Types() const;
    std::size_t Size() const;

    // Describes class T under fullName (ClassBuilder.h): its members, conversions, factory.
    template <class T>
    ClassBuilder<T> Class(std::string fullName, TypeKind kind = TypeKind::Class);
    // Names an enum (ClassBuilder.h); enums are otherwise described under their C++ name.
    template <class E>
    TypeInfo& Enum(std::string fullName);

  private:
    std::vector<std::unique_ptr<TypeInfo>> types_;  // stable addresses
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
