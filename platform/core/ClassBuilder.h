#pragma once
// Describes a class in a TypeRegistry, in a few readable lines next to the class:
//
//     void Item::Register(engine::TypeRegistry& reg) {
//         reg.Class<Item>("Game.Item")
//             .Property("Level", &Item::GetLevel, &Item::SetLevel)
//             .Field("id", &Item::id)
//             .Field("name", &Item::name)
//             .PrivateField("cache_", &Item::cache_);  // copied by DeepCopy, never mapped
//     }
//
// Members keep the order of these calls; registering a name again replaces that member in
// its place, so a registration may run twice. Mapped types are registered in
// TypeRegistry::Global(), before any mapping starts.

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/TypeOf.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(TypeInfo& info) : info_(&info) {}

    // A public field: read, written and copied in place.
    template <class M, class C>
    requires std::derived_from<T, C> ClassBuilder& Field(std::string name, M C::*field) {
        AddField(std::move(name), field, true);
        return *this;
    }
    // A non-public field: the deep copy copies it; the JSON mapper never sees it.
    template <class M, class C>
    requires std::derived_from<T, C> ClassBuilder& PrivateField(std::string name, M C::*field) {
        AddField(std::move(name), field, false);
        return *this;
    }

    // A public property: get is called with a const T& and returns the value, set with a T&
    // and the value (member function pointers or any callables).
    template <class Get, class Set>
    ClassBuilder& Property(std::string name, Get get, Set set) {
        using M = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        MemberInfo m = PropertyOf<M>(std::move(name));
        m.get = [get](const void* o, void* out) {
            *static_cast<M*>(out) = std::invoke(get, *static_cast<const T*>(o));
        };
        m.set = [set](void* o, const void* in) {
            std::invoke(set, *static_cast<T*>(o), *static_cast<const M*>(in));
        };
        info_->AddMember(std::move(m));
        return *this;
    }
    // A read-only property.
    template <class Get>
    ClassBuilder& Property(std::string name, Get get) {
        using M = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        MemberInfo m = PropertyOf<M>(std::move(name));
        m.get = [get](const void* o, void* out) {
            *static_cast<M*>(out) = std::invoke(get, *static_cast<const T*>(o));
        };
        info_->AddMember(std::move(m));
        return *this;
    }
    // A property that can only be set, with a value of type M.
    template <class M, class Set>
    ClassBuilder& WriteOnlyProperty(std::string name, Set set) {
        MemberInfo m = PropertyOf<M>(std::move(name));
        m.set = [set](void* o, const void* in) {
            std::invoke(set, *static_cast<T*>(o), *static_cast<const M*>(in));
        };
        info_->AddMember(std::move(m));
        return *this;
    }

    // The class converts implicitly from the plain value P (T(P) exists): how JSON numbers and
    // texts read into protected values.
    template <class P>
    ClassBuilder& ConvertsFrom() {
        info_->AddConversionFrom(Conversion{&TypeOf<P>(), [](const void* from, void* to) {
                                                *static_cast<T*>(to) = T(*static_cast<const P*>(from));
                                            }});
        return *this;
    }
    // The class converts to the plain value P, which stands for it in JSON.
    template <class P>
    ClassBuilder& ConvertsTo() {
        info_->conversionTo = Conversion{&TypeOf<P>(), [](const void* from, void* to) {
                                             *static_cast<P*>(to) =
                                                 static_cast<P>(*static_cast<const T*>(from));
                                         }};
        return *this;
    }

    // A public static method, callable by name through the module runtime.
    ClassBuilder& Method(std::string name, StaticMethod fn) {
        info_->AddStaticMethod(std::move(name), std::move(fn));
        return *this;
    }

    TypeInfo& Info() const { return *info_; }

  private:
    template <class M, class C>
    void AddField(std::string name, M C::*field, bool isPublic) {
        static_assert(!std::is_const_v<M>, "a const field can't be read into");
        MemberInfo m;
        m.name = std::move(name);
        m.flavor = MemberInfo::Flavor::Field;
        m.isPublic = isPublic;
        m.type = typeid(M);
        m.memberType = &TypeOf<M>();
        m.typeName = m.memberType->fullName;
        m.address = [field](void* o) -> void* { return &(static_cast<T*>(o)->*field); };
        if constexpr (detail::Copyable<M>()) {
            m.get = [field](const void* o, void* out) {
                *static_cast<M*>(out) = static_cast<const T*>(o)->*field;
            };
            m.set = [field](void* o, const void* in) {
                static_cast<T*>(o)->*field = *static_cast<const M*>(in);
            };
        }
        info_->AddMember(std::move(m));
    }

    template <class M>
    static MemberInfo PropertyOf(std::string name) {
        MemberInfo m;
        m.name = std::move(name);
        m.flavor = MemberInfo::Flavor::Property;
        m.type = typeid(M);
        m.memberType = &TypeOf<M>();
        m.typeName = m.memberType->fullName;
        return m;
    }

    TypeInfo* info_;
};

template <class T>
ClassBuilder<T> TypeRegistry::Class(std::string fullName, TypeKind kind) {
    static_assert(std::is_class_v<T> && !detail::DescribesItself<T>(),
                  "Class<T> describes classes; the types of TypeOf.h describe themselves");
    return ClassBuilder<T>(AdoptNamed(detail::Describe<T>(), std::move(fullName), kind));
}

template <class E>
TypeInfo& TypeRegistry::Enum(std::string fullName) {
    static_assert(std::is_enum_v<E>);
    return AdoptNamed(detail::Describe<E>(), std::move(fullName), TypeKind::Enum);
}

}  // namespace engine
