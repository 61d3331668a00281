/*
 * Turns a C++ type into a TypeInfo whose operations are captureless lambdas over void pointers, so
 * generic code can handle values without knowing their types. The traits classify T, Describe
 * picks one branch from them, and the Fill functions set the operations; one that T cannot support
 * is left null, except that a pointer's make throws instead. Container and pointer branches call
 * TypeOf for their parts, so describing an outer type first adopts the inner ones. TypeOf then
 * hands the result to the global registry and keeps a reference to whichever entry the registry
 * holds.
 */
#pragma once
// The description of any C++ type in the global registry. TypeOf<T>() describes by itself,
// on first use: the plain numbers, bool, char16_t, Decimal and system_clock time points;
// std::string; enums (under their C++ name until TypeRegistry::Enum names them);
// std::vector; std::map and std::unordered_map; std::shared_ptr and std::unique_ptr;
// engine::Value and engine::ValueMap. Any other type gets an entry that its ClassBuilder
// registration completes (`described` stays false until then).
//
// Sections: names and traits; value operations; built-in descriptions; TypeOf.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Value.h"

namespace engine {

// The date and time of the gameplay language.
using DateTime = std::chrono::system_clock::time_point;

template <class T>
const TypeInfo& TypeOf();

namespace detail {

// ------------------------------------------------------------------------- names and traits

// The C++ name of a type with "::" written as ".", e.g. "Game.Item".
std::string ReadableName(const std::type_info& type);
// "System.Int32" ... for each primitive kind.
std::string_view PrimitiveName(PrimitiveKind kind);

// Matches exact types, so aliases such as std::int32_t resolve to their underlying type, while
// plain char, distinct from signed and unsigned char, gives None. long and long long are separate
// C++ types with the same kind, hence separate registry entries with one full name.
template <class T>
constexpr PrimitiveKind PrimitiveOf() {
    if constexpr (std::same_as<T, bool>)
        return PrimitiveKind::Bool;
    else if constexpr (std::same_as<T, char16_t>)
        return PrimitiveKind::Char;
    else if constexpr (std::same_as<T, signed char>)
        return PrimitiveKind::SByte;
    else if constexpr (std::same_as<T, unsigned char>)
        return PrimitiveKind::Byte;
    else if constexpr (std::same_as<T, short>)
        return PrimitiveKind::Int16;
    else if constexpr (std::same_as<T, unsigned short>)
        return PrimitiveKind::UInt16;
    else if constexpr (std::same_as<T, int>)
        return PrimitiveKind::Int32;
    else if constexpr (std::same_as<T, unsigned>)
        return PrimitiveKind::UInt32;
    else if constexpr (std::same_as<T, long> || std::same_as<T, long long>)
        return PrimitiveKind::Int64;
    else if constexpr (std::same_as<T, unsigned long> || std::same_as<T, unsigned long long>)
        return PrimitiveKind::UInt64;
    else if constexpr (std::same_as<T, float>)
        return PrimitiveKind::Float;
    else if constexpr (std::same_as<T, double>)
        return PrimitiveKind::Double;
    else if constexpr (std::same_as<T, Decimal>)
        return PrimitiveKind::Decimal;
    else if constexpr (std::same_as<T, DateTime>)
        return PrimitiveKind::DateTime;
    else
        return PrimitiveKind::None;
}
static_assert(sizeof(long) == 8, "Int64 is long on the supported platforms");

template <class T>
struct VectorTraits : std::false_type {};
template <class E, class A>
struct VectorTraits<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct MapTraits : std::false_type {};
template <class K, class V, class C, class A>
struct MapTraits<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Mapped = V;
    // Ends with the open bracket; Describe appends key, comma, value and the closing one, so a
    // std::map from std::string to int becomes
    // System.Collections.Generic.SortedDictionary`2[System.String,System.Int32].
    static constexpr std::string_view kName = "System.Collections.Generic.SortedDictionary`2[";
};
template <class K, class V, class H, class E, class A>
struct MapTraits<std::unordered_map<K, V, H, E, A>> : std::true_type {
    using Key = K;
    using Mapped = V;
    static constexpr std::string_view kName = "System.Collections.Generic.Dictionary`2[";
};

template <class T>
struct PointerTraits : std::false_type {};
template <class E>
struct PointerTraits<std::shared_ptr<E>> : std::true_type {
    using Element = E;
    static constexpr bool kShared = true;
};
template <class E, class D>
struct PointerTraits<std::unique_ptr<E, D>> : std::true_type {
    using Element = E;
    static constexpr bool kShared = false;
};

// Copy assignment that compiles: the standard containers declare it whether or not their
// elements can be copied.
template <class T>
constexpr bool Copyable() {
    // Asks the element instead of the vector, so a vector of std::unique_ptr counts as not
    // copyable. Relying on the vector's own answer would make the copy lambda in FillValueOps fail
    // to compile.
    if constexpr (VectorTraits<T>::value) {
        return Copyable<typename VectorTraits<T>::Element>();
    } else if constexpr (MapTraits<T>::value) {
        return Copyable<typename MapTraits<T>::Key>() && Copyable<typename MapTraits<T>::Mapped>();
    } else {
        return std::is_copy_assignable_v<T> && std::is_copy_constructible_v<T>;
    }
}

// Gates everything that creates a value from nothing: factory, reset, list append, dictionary add
// and pointer make.
template <class T>
constexpr bool Makeable() {
    return std::is_default_constructible_v<T> && !std::is_abstract_v<T>;
}

// True for the types that TypeOf describes by itself (everything but classes to register).
template <class T>
constexpr bool DescribesItself() {
    return PrimitiveOf<T>() != PrimitiveKind::None || std::same_as<T, std::string> ||
           std::same_as<T, Value> || std::same_as<T, ValueMap> || std::is_enum_v<T> ||
           VectorTraits<T>::value || MapTraits<T>::value || PointerTraits<T>::value;
}

// ----------------------------------------------------------------------- value operations

template <class T>
void FillValueOps(TypeInfo& t) {
    t.cppType = typeid(T);
    if constexpr (Makeable<T>()) {
        // The shared_ptr to void keeps the deleter made for T, so the value is destroyed as a T
        // through the erased pointer.
        t.factory = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        if constexpr (std::is_move_assignable_v<T>)
            t.value.reset = [](void* v) { *static_cast<T*>(v) = T(); };
    }
    if constexpr (Copyable<T>()) {
        t.value.copy = [](void* to, const void* from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        };
    }
}

template <class L>
void FillListOps(TypeInfo& t) {
    using E = typename VectorTraits<L>::Element;
    static_assert(!std::same_as<E, bool>,
                  "std::vector<bool> has no addressable elements; use std::vector<uint8_t>");
    // Adopts the element description first. For a vector of vectors of int, the recursion
    // registers int, then the inner vector, then the outer one.
    t.element = &TypeOf<E>();
    t.list.size = [](const void* l) { return static_cast<const L*>(l)->size(); };
    t.list.at = [](const void* l, std::size_t i) -> const void* { return &(*static_cast<const L*>(l))[i]; };
    if constexpr (Makeable<E>())
        t.list.append = [](void* l) -> void* { return &static_cast<L*>(l)->emplace_back(); };
    t.list.clear = [](void* l) { static_cast<L*>(l)->clear(); };
}

template <class M, class K, class V>
void FillDictionaryOps(TypeInfo& t) {
    t.key = &TypeOf<K>();
    t.element = &TypeOf<V>();
    if constexpr (std::same_as<M, ValueMap>) {
        t.dictionary.size = [](const void* d) { return static_cast<const M*>(d)->Size(); };
        t.dictionary.clear = [](void* d) { static_cast<M*>(d)->Clear(); };
    } else {
        t.dictionary.size = [](const void* d) { return static_cast<const M*>(d)->size(); };
        t.dictionary.clear = [](void* d) { static_cast<M*>(d)->clear(); };
    }
    // The visitor is a plain function pointer that cannot capture, so its state travels through
    // context. Adding entries during the walk can rehash an unordered map and invalidate the
    // iteration.
    t.dictionary.forEach = [](const void* d, void* context, DictionaryOps::Visitor visit) {
        for (const auto& [k, v] : *static_cast<const M*>(d)) visit(context, &k, &v);
    };
    if constexpr (Makeable<V>()) {
        t.dictionary.add = [](void* d, const void* key) -> void* {
            M& map = *static_cast<M*>(d);
            if constexpr (std::same_as<M, ValueMap>) {
                return map.TryAdd(*static_cast<const std::string*>(key));
            } else {
                // try_emplace leaves an existing entry untouched, so a repeated key yields nullptr
                // and keeps its first value; a new key is copied in with a default-made value.
                const auto [it, added] = map.try_emplace(*static_cast<const K*>(key));
                return added ? &it->second : nullptr;
            }
        };
    }
}

template <class P>
void FillPointerOps(TypeInfo& t) {
    using E = typename PointerTraits<P>::Element;
    static_assert(!std::is_const_v<E>, "pointers to const values can't be read into");
    t.element = &TypeOf<E>();
    t.pointer.shared = PointerTraits<P>::kShared;
    t.pointer.get = [](const void* p, const TypeInfo** dynamicType) -> const void* {
        // The static type is reported before the null test, so *dynamicType is set even for an
        // empty pointer.
        const P& ptr = *static_cast<const P*>(p);
        *dynamicType = &TypeOf<E>();
        if (!ptr) return nullptr;
        if constexpr (std::is_polymorphic_v<E>) {
            // A pointee of a derived class is looked up at run time; if that class is unregistered
            // or not yet described, the static element type stands and the object is treated as a
            // plain E.
            if (typeid(*ptr) != typeid(E)) {
                const TypeInfo* dynamic = TypeRegistry::Global().Find(std::type_index(typeid(*ptr)));
                if (dynamic != nullptr && dynamic->described) {
                    *dynamicType = dynamic;
                    // Gives the address of the whole object, which differs from ptr.get() when E
                    // is a base at a non-zero offset. The address has to match the reported type,
                    // since the operations cast the bare pointer to it.
                    return dynamic_cast<const void*>(ptr.get());
                }
            }
        }
        return ptr.get();
    };
    t.pointer.make = [](void* p) -> void* {
        if constexpr (Makeable<E>()) {
            P& ptr = *static_cast<P*>(p);
            if constexpr (PointerTraits<P>::kShared) {
                ptr = std::make_shared<E>();
            } else {
                ptr = P(new E());
            }
            return ptr.get();
        } else {
            (void)p;
            throw std::logic_error("The type " + TypeOf<E>().fullName + " has no parameterless constructor");
        }
    };
    if constexpr (PointerTraits<P>::kShared) {
        // The result co-owns the pointee and holds its address as an E, the form that adopt
        // expects back.
        t.pointer.share = [](const void* p) {
            return std::static_pointer_cast<void>(*static_cast<const P*>(p));
        };
        // The cast from void is unchecked: the pointer must hold the address of an E object, not
        // that of a derived object whose E part lies elsewhere.
        t.pointer.adopt = [](void* p, std::shared_ptr<void> pointee) {
            *static_cast<P*>(p) = std::static_pointer_cast<E>(std::move(pointee));
        };
    }
}

// -------------------------------------------------------------------- built-in descriptions

template <class T>
std::unique_ptr<TypeInfo> Describe() {
    auto t = std::make_unique<TypeInfo>();
    FillValueOps<T>(*t);
    t->described = true;
    // The branches are tested in order and only the chosen one is instantiated, so a Fill function
    // never meets a type without the matching traits.
    if constexpr (PrimitiveOf<T>() != PrimitiveKind::None) {
        t->kind = TypeKind::Primitive;
        t->primitive = PrimitiveOf<T>();
        t->fullName = PrimitiveName(t->primitive);
        // These TypeOf calls run while Decimal's own description is being made; the integer
        // branches never ask for Decimal, so no initialisation cycle arises.
        if constexpr (std::same_as<T, Decimal>) {
            // Every integer converts to a decimal implicitly, as in the gameplay language.
            t->AddConversionFrom(Conversion{&TypeOf<std::int32_t>(), [](const void* from, void* to) {
                                                *static_cast<Decimal*>(to) =
                                                    *static_cast<const std::int32_t*>(from);
                                            }});
            t->AddConversionFrom(Conversion{&TypeOf<std::int64_t>(), [](const void* from, void* to) {
                                                *static_cast<Decimal*>(to) =
                                                    *static_cast<const std::int64_t*>(from);
                                            }});
            t->AddConversionFrom(Conversion{&TypeOf<std::uint64_t>(), [](const void* from, void* to) {
                                                *static_cast<Decimal*>(to) =
                                                    *static_cast<const std::uint64_t*>(from);
                                            }});
        }
    } else if constexpr (std::same_as<T, std::string>) {
        t->kind = TypeKind::String;
        t->fullName = "System.String";
    } else if constexpr (std::same_as<T, Value>) {
        t->kind = TypeKind::Boxed;
        t->fullName = "System.Object";
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        using Wide = std::conditional_t<std::is_signed_v<U>, std::int64_t, std::uint64_t>;
        t->kind = TypeKind::Enum;
        t->primitive = PrimitiveOf<U>();
        t->fullName = ReadableName(typeid(T));
        t->enumeration.get = [](const void* v) {
            // Widens through the signed or unsigned 64-bit type: an enum over std::int8_t holding
            // -1 gives all 64 bits set, one over std::uint8_t holding 255 gives 255.
            return static_cast<std::uint64_t>(static_cast<Wide>(static_cast<U>(*static_cast<const T*>(v))));
        };
        // Keeps the low bits only: 257 stored into an enum over std::uint8_t becomes 1.
        t->enumeration.set = [](void* v, std::uint64_t bits) {
            *static_cast<T*>(v) = static_cast<T>(static_cast<U>(bits));
        };
    } else if constexpr (VectorTraits<T>::value) {
        t->kind = TypeKind::List;
        FillListOps<T>(*t);
        // Has to follow FillListOps because it reads t->element. The element's name is copied as
        // it stands now, so a later renaming of the element does not change this one.
        t->fullName = "System.Collections.Generic.List`1[" + t->element->fullName + "]";
    } else if constexpr (std::same_as<T, ValueMap>) {
        t->kind = TypeKind::Dictionary;
        FillDictionaryOps<T, std::string, Value>(*t);
        t->fullName = "System.Collections.Generic.Dictionary`2[System.String,System.Object]";
    } else if constexpr (MapTraits<T>::value) {
        t->kind = TypeKind::Dictionary;
        FillDictionaryOps<T, typename MapTraits<T>::Key, typename MapTraits<T>::Mapped>(*t);
        t->fullName = std::string(MapTraits<T>::kName) + t->key->fullName + "," + t->element->fullName + "]";
    } else if constexpr (PointerTraits<T>::value) {
        t->kind = TypeKind::Pointer;
        FillPointerOps<T>(*t);
        // A pointer shares its pointee's full name. The pointee was adopted earlier, so it comes
        // first when the registry is searched by name.
        t->fullName = t->element->fullName;
    } else {
        // A class: its registration names it, adds its members and marks it described.
        t->kind = TypeKind::Class;
        t->fullName = ReadableName(typeid(T));
        t->described = false;
    }
    return t;
}

}  // namespace detail

// ------------------------------------------------------------------------------------ TypeOf

// The description of T in TypeRegistry::Global() (cv-qualifiers ignored), made on first use.
template <class T>
const TypeInfo& TypeOf() {
    using U = std::remove_cv_t<T>;
    // const int and int share one entry; typeid ignores top-level qualifiers as well.
    if constexpr (!std::same_as<U, T>) {
        return TypeOf<U>();
    } else {
        // Initialised once per T, even with several threads. Describe finishes before Adopt takes
        // the registry lock, so the nested TypeOf calls inside it can take that lock themselves.
        // If T already has an entry, the new description is dropped and the existing one is
        // returned.
        static const TypeInfo& info = TypeRegistry::Global().Adopt(detail::Describe<T>());
        return info;
    }
}

}  // namespace engine
