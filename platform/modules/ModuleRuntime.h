#pragma once
// The module runtime's in-process half: the loaded gameplay modules in load order, each a
// simple name and its types by full name with public static methods, looked up and invoked
// by name. Modules are never unloaded. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "platform/core/Value.h"
#include "platform/modules/ModuleAbi.h"

namespace engine {

// Every failure of the runtime: a missing module, type or method (the message names it), a
// method that is not static, bytes that are not a module.
struct ModuleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Module {
public:
    Module(std::string simpleName, TypeRegistry types) : simpleName_(std::move(simpleName)), types_(std::move(types)) {}
    const std::string& SimpleName() const { return simpleName_; }
    const TypeRegistry& Types() const { return types_; }

private:
    std::string simpleName_;
    TypeRegistry types_;
};

class ModuleRuntime {
public:
    static ModuleRuntime& Instance();

    // Adds a module that is already in the process (the package's own "Hotfix", registered
    // by the host at start) after the loaded ones. Several modules may share a simple name.
    const Module& RegisterModule(std::string simpleName, TypeRegistry types);
    // The same from a module descriptor (ModuleError on a wrong ABI version or a null name).
    const Module& RegisterModule(const abi::ModuleDescriptor& descriptor);

    // Loads a module from the bytes of a shared library: they are written to an anonymous
    // memory file that is opened through its /proc/self/fd path and kept open for the life
    // of the process (the dynamic loader knows a library by its path, and a reused
    // descriptor number would hand back the earlier library); the library is never
    // unloaded. Its entry (abi::kModuleEntryName) is called and the module registered after
    // the loaded ones. ModuleError when the bytes are not a library, the library has no
    // entry of its own, or its descriptor is refused (wrong ABI version, no name). Modules
    // must be built without a soname: the dynamic loader would return an already loaded
    // library of the same soname instead of loading the new one.
    const Module& LoadFromBytes(std::span<const std::uint8_t> bytes);

    // Supplementary metadata for the generic code of the loaded modules, which the gameplay
    // module hands over from the stored file. The runtime keeps each one (in call order)
    // with the lowercase-hex SHA-256 of its bytes; any bytes are accepted.
    struct SupplementaryMetadata {
        std::vector<std::uint8_t> bytes;
        std::string sha256;
    };
    const SupplementaryMetadata& LoadSupplementaryMetadata(std::span<const std::uint8_t> bytes);
    std::vector<const SupplementaryMetadata*> LoadedSupplementaryMetadata() const;

    // In load order.
    std::vector<const Module*> LoadedModules() const;
    // First module in load order with exactly that simple name; ModuleError when none.
    const Module& FindModule(std::string_view simpleName) const;
    // ModuleError naming the type and the module when absent.
    const TypeInfo& FindType(const Module& module, std::string_view fullName) const;
    // Public method by name; ModuleError naming the method and the type when absent.
    const MethodInfo& FindMethod(const TypeInfo& type, std::string_view name) const;
    // Calls a static method with the arguments; ModuleError when it is not static. What the
    // method throws reaches the caller unchanged.
    Value Invoke(const MethodInfo& method, std::vector<Value> args) const;

    // Test only: forgets every module and the metadata (libraries loaded from bytes stay
    // mapped, their memory files open).
    static void ResetForTest();

private:
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<std::unique_ptr<SupplementaryMetadata>> metadata_;  // stable addresses
};

}  // namespace engine
