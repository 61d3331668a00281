/*
 * Stores type descriptions and finds them by full name or by C++ type. types_ owns the entries in
 * registration order, and byType_ is an index that Adopt and AdoptNamed fill; Register enters a
 * type by name only, so lookup by C++ type does not see it. Registry lookups and insertions share
 * one lock, while the TypeInfo methods that add methods, members or conversions take none and
 * belong to the setup before mapping.
 */
#include "platform/core/TypeRegistry.h"

#include <mutex>
#include <shared_mutex>

namespace engine {

namespace {

// One lock for the tables of every registry: built-in descriptions are adopted lazily, from
// whichever thread maps a type first.
std::shared_mutex& TablesLock() {
    static std::shared_mutex lock;
    return lock;
}

}  // namespace

std::string_view TypeInfo::SimpleName() const {
    const std::size_t dot = fullName.rfind('.');
    return dot == std::string::npos ? std::string_view(fullName) : std::string_view(fullName).substr(dot + 1);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const MethodInfo& m : methods)
        if (m.name == name) return &m;
    return nullptr;
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    for (const MemberInfo& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

TypeInfo& TypeInfo::AddStaticMethod(std::string name, StaticMethod fn) {
    for (MethodInfo& m : methods) {
        if (m.name == name) {
            m.isPublic = true;
            m.isStatic = true;
            m.invoke = std::move(fn);
            return *this;
        }
    }
    // Growing the vector can move its elements, so pointers from an earlier FindMethod must not be
    // kept across additions.
    methods.push_back(MethodInfo{std::move(name), true, true, std::move(fn)});
    return *this;
}

TypeInfo& TypeInfo::AddMember(MemberInfo member) {
    for (MemberInfo& m : members) {
        if (m.name == member.name) {
            m = std::move(member);
            return *this;
        }
    }
    members.push_back(std::move(member));
    return *this;
}

TypeInfo& TypeInfo::AddConversionFrom(Conversion conversion) {
    for (Conversion& c : conversionsFrom) {
        if (c.plain == conversion.plain) {
            c = conversion;
            return *this;
        }
    }
    conversionsFrom.push_back(conversion);
    return *this;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry* global = new TypeRegistry();  // lives as long as the process
    return *global;
}

TypeInfo& TypeRegistry::Register(std::string fullName, TypeKind kind) {
    std::unique_lock lock(TablesLock());
    for (const auto& t : types_)
        if (t->fullName == fullName) return *t;
    auto info = std::make_unique<TypeInfo>();
    info->fullName = std::move(fullName);
    info->kind = kind;
    types_.push_back(std::move(info));
    return *types_.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    std::shared_lock lock(TablesLock());
    for (const auto& t : types_)
        if (t->fullName == fullName) return t.get();
    return nullptr;
}

TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    // std::as_const selects the const overload; without it this function would call itself without
    // end.
    return const_cast<TypeInfo*>(std::as_const(*this).Find(fullName));
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    std::shared_lock lock(TablesLock());
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

TypeInfo* TypeRegistry::Find(std::type_index type) {
    return const_cast<TypeInfo*>(std::as_const(*this).Find(type));
}

TypeInfo& TypeRegistry::Adopt(std::unique_ptr<TypeInfo> info) {
    std::unique_lock lock(TablesLock());
    // The raw pointer is stored before info is moved; the move changes the owner, not the object's
    // address. If the type already has an entry, info is destroyed and the kept entry stays
    // unchanged.
    const auto [it, added] = byType_.try_emplace(info->cppType, info.get());
    if (added) types_.push_back(std::move(info));
    return *it->second;
}

TypeInfo& TypeRegistry::AdoptNamed(std::unique_ptr<TypeInfo> info, std::string fullName, TypeKind kind) {
    std::unique_lock lock(TablesLock());
    // Repeats the steps of Adopt instead of calling it, because the lock is already held here and
    // is not recursive.
    const auto [it, added] = byType_.try_emplace(info->cppType, info.get());
    if (added) types_.push_back(std::move(info));
    // An entry made earlier by TypeOf is changed in place, so references already handed out see
    // the new name, kind and flag.
    TypeInfo& kept = *it->second;
    kept.fullName = std::move(fullName);
    kept.kind = kind;
    kept.described = true;
    return kept;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::shared_lock lock(TablesLock());
    std::vector<const TypeInfo*> out;
    out.reserve(types_.size());
    // The pointers stay usable after the lock is released, because growing types_ moves the owners
    // and not the entries. Types added later are missing from this copy.
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

std::size_t TypeRegistry::Size() const {
    std::shared_lock lock(TablesLock());
    return types_.size();
}

}  // namespace engine
