// A gameplay module for the module runtime and loader tests, built several times from this
// one source (tests/CMakeLists.txt) with different settings: the tag its methods answer
// with, the ABI version it claims, and which part of the entry it leaves out.
//
//   TEST_MODULE_TAG          text returned by "Launch" and "Test.Module"."Tag"
//   TEST_MODULE_ABI_VERSION  the descriptor's ABI version (default: the current one)
//   TEST_MODULE_LACKS        0: complete; 1: no type "Game.GameLauncher"; 2: no "Launch"
//   TEST_MODULE_NO_ENTRY     defined: the library exports no module entry at all

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/io/EngineLog.h"
#include "platform/modules/ModuleAbi.h"

#ifndef TEST_MODULE_TAG
#define TEST_MODULE_TAG "a"
#endif
#ifndef TEST_MODULE_ABI_VERSION
#define TEST_MODULE_ABI_VERSION engine::abi::kModuleAbiVersion
#endif
#ifndef TEST_MODULE_LACKS
#define TEST_MODULE_LACKS 0
#endif

namespace {

int launches = 0;  // this library's own count: every loaded copy has one

// Logs "test module <tag>: Launch <entry object's name>" so that tests can see the call.
[[maybe_unused]] engine::Value Launch(std::vector<engine::Value>& args) {
    ++launches;
    std::string entry = "(none)";
    if (!args.empty() && args[0].Is(engine::ValueKind::Object) && args[0].AsObject()) entry = args[0].AsObject()->Name();
    engine::EngineLog::Info(std::string("test module ") + TEST_MODULE_TAG + ": Launch " + entry);
    return engine::Value(std::string(TEST_MODULE_TAG));
}

[[maybe_unused]] engine::Value LaunchCount(std::vector<engine::Value>&) { return engine::Value(launches); }

engine::Value Tag(std::vector<engine::Value>&) { return engine::Value(std::string(TEST_MODULE_TAG)); }

const engine::abi::MethodEntry kMethods[] = {
#if TEST_MODULE_LACKS == 0
    {"Game.GameLauncher", "Launch", &Launch},
#endif
#if TEST_MODULE_LACKS != 1
    {"Game.GameLauncher", "LaunchCount", &LaunchCount},
#endif
    {"Test.Module", "Tag", &Tag},
};

}  // namespace

// Exported by every build, so that a library without the entry is otherwise alike, and so
// that DependentModule.cpp can link against a build of this file.
extern "C" __attribute__((visibility("default"))) const void* test_module_methods() { return kMethods; }

#ifndef TEST_MODULE_NO_ENTRY
extern "C" __attribute__((visibility("default"))) const engine::abi::ModuleDescriptor* shell_module_v1() {
    static const engine::abi::ModuleDescriptor descriptor{TEST_MODULE_ABI_VERSION, "Hotfix", kMethods,
                                                          sizeof(kMethods) / sizeof(kMethods[0])};
    return &descriptor;
}
#endif
