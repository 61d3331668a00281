#pragma once
// TUtilityBase::DeepCopy: a copy of a value that shares nothing mutable with it, made through
// the type registry.
//
// A value is first copied as C++ copies it (so state the registry does not list is copied
// too), then every registered field, public or not, that holds a shared pointer (directly or
// inside lists, dictionaries and pointees) gets a copy of its own; a type that C++ can't copy
// is rebuilt from a default-made value and its registered fields. An object reached twice
// through shared pointers is copied once, so sharing and cycles keep their shape. Engine
// objects inside boxed values stay the same objects (they are not data). Any failure (a
// pointee that can't be made, a derived pointee behind a base pointer, a type that is
// neither copyable nor registered, nesting beyond MaxCopyDepth) fails the whole copy.

#include <type_traits>

#include "foundation/LibraryTypes.h"
#include "foundation/TUtilityBase.h"
#include "platform/core/TypeOf.h"
#include "platform/core/TypeRegistry.h"

namespace deepcopy {

// Levels of values inside values (fields, elements, entries) a copy may go through; a
// pointer counts as the value it points to.
inline constexpr int MaxCopyDepth = 1000;

// Makes to (a live value of type) a deep copy of from.
void CopyInto(const engine::TypeInfo& type, const void* from, void* to);
// The same when to is already a C++ copy of from: only what is shared gets copied.
void Deepen(const engine::TypeInfo& type, const void* from, void* to);

}  // namespace deepcopy

template <class T>
T TUtilityBase::DeepCopy(const T& obj) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return obj;
    } else {
        EnsureLibraryTypes();
        const engine::TypeInfo& type = engine::TypeOf<T>();
        if constexpr (engine::detail::Copyable<T>()) {
            T copy(obj);
            deepcopy::Deepen(type, &obj, &copy);
            return copy;
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "DeepCopy of a type that can't be copied needs a "
                          "parameterless constructor");
            T copy{};
            deepcopy::CopyInto(type, &obj, &copy);
            return copy;
        }
    }
}
