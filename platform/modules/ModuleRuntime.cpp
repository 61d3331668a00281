#include "platform/modules/ModuleRuntime.h"

namespace engine {

namespace {

ModuleRuntime*& TheRuntime() {
    static ModuleRuntime* runtime = new ModuleRuntime();  // modules are never unloaded
    return runtime;
}

}  // namespace

ModuleRuntime& ModuleRuntime::Instance() { return *TheRuntime(); }

const Module& ModuleRuntime::RegisterModule(std::string simpleName, TypeRegistry types) {
    modules_.push_back(std::make_unique<Module>(std::move(simpleName), std::move(types)));
    return *modules_.back();
}

const Module& ModuleRuntime::RegisterModule(const abi::ModuleDescriptor& descriptor) {
    if (descriptor.abiVersion != abi::kModuleAbiVersion)
        throw ModuleError("module ABI version " + std::to_string(descriptor.abiVersion) + " is not supported (expected " +
                          std::to_string(abi::kModuleAbiVersion) + ")");
    if (!descriptor.simpleName || !*descriptor.simpleName) throw ModuleError("module has no simple name");
    if (descriptor.methodCount > 0 && !descriptor.methods) throw ModuleError("module method table is missing");
    TypeRegistry types;
    for (std::size_t i = 0; i < descriptor.methodCount; ++i) {
        const abi::MethodEntry& e = descriptor.methods[i];
        if (!e.typeFullName || !e.methodName || !e.fn)
            throw ModuleError(std::string("module \"") + descriptor.simpleName + "\" has an incomplete method entry");
        const abi::StaticMethodFn fn = e.fn;
        types.Register(e.typeFullName).AddStaticMethod(e.methodName, [fn](std::vector<Value>& args) { return fn(args); });
    }
    return RegisterModule(descriptor.simpleName, std::move(types));
}

std::vector<const Module*> ModuleRuntime::LoadedModules() const {
    std::vector<const Module*> out;
    out.reserve(modules_.size());
    for (const auto& m : modules_) out.push_back(m.get());
    return out;
}

const Module& ModuleRuntime::FindModule(std::string_view simpleName) const {
    for (const auto& m : modules_)
        if (m->SimpleName() == simpleName) return *m;
    throw ModuleError("module \"" + std::string(simpleName) + "\" is not loaded");
}

const TypeInfo& ModuleRuntime::FindType(const Module& module, std::string_view fullName) const {
    if (const TypeInfo* t = module.Types().Find(fullName)) return *t;
    throw ModuleError("type \"" + std::string(fullName) + "\" not found in module \"" + module.SimpleName() + "\"");
}

const MethodInfo& ModuleRuntime::FindMethod(const TypeInfo& type, std::string_view name) const {
    const MethodInfo* m = type.FindMethod(name);
    if (m && m->isPublic) return *m;
    throw ModuleError("public method \"" + std::string(name) + "\" not found in type \"" + type.fullName + "\"");
}

Value ModuleRuntime::Invoke(const MethodInfo& method, std::vector<Value> args) const {
    if (!method.isStatic) throw ModuleError("method \"" + method.name + "\" is not static");
    if (!method.invoke) throw ModuleError("method \"" + method.name + "\" has no body");
    return method.invoke(args);
}

// Placeholder until the loader from bytes lands: fails clearly instead of loading anything.
const Module& ModuleRuntime::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    (void)bytes;
    throw ModuleError("loading a module from bytes is not available in this build");
}

void ModuleRuntime::ResetForTest() { TheRuntime()->modules_.clear(); }

}  // namespace engine
