#pragma once
// The binary interface of a gameplay module: a shared library that links against the
// shell's library and exports one C function, named by kModuleEntryName, returning its
// descriptor (simple name and by-name table of public static methods). The module and the
// shell are built by the same compiler, so the table carries C++ function pointers.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Value.h"

namespace engine::abi {

inline constexpr std::uint32_t kModuleAbiVersion = 1;
inline constexpr const char* kModuleEntryName = "shell_module_v1";

// A public static method; exceptions it throws travel to the caller of Invoke.
using StaticMethodFn = Value (*)(std::vector<Value>& args);

struct MethodEntry {
    const char* typeFullName;  // "Game.GameLauncher"
    const char* methodName;    // "Launch"
    StaticMethodFn fn;
};

struct ModuleDescriptor {
    std::uint32_t abiVersion;  // kModuleAbiVersion
    const char* simpleName;    // "Hotfix"
    const MethodEntry* methods;
    std::size_t methodCount;
};

}  // namespace engine::abi

// Signature of the exported entry: extern "C" const engine::abi::ModuleDescriptor* shell_module_v1();
extern "C" {
using ShellModuleEntryFn = const engine::abi::ModuleDescriptor* (*)();
}
