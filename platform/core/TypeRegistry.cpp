#include "platform/core/TypeRegistry.h"

namespace engine {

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
    methods.push_back(MethodInfo{std::move(name), true, true, std::move(fn)});
    return *this;
}

TypeInfo& TypeRegistry::Register(std::string fullName, TypeKind kind) {
    if (TypeInfo* existing = Find(fullName)) return *existing;
    auto info = std::make_unique<TypeInfo>();
    info->fullName = std::move(fullName);
    info->kind = kind;
    types_.push_back(std::move(info));
    return *types_.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    for (const auto& t : types_)
        if (t->fullName == fullName) return t.get();
    return nullptr;
}

TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    for (const auto& t : types_)
        if (t->fullName == fullName) return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> out;
    out.reserve(types_.size());
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace engine
