// A gameplay module whose "Game.GameLauncher"."Launch" logs its call and then throws, for
// the loader's rule that an error raised by "Launch" is logged and never retried.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/EngineLog.h"
#include "platform/modules/ModuleAbi.h"

namespace {

engine::Value Launch(std::vector<engine::Value>&) {
    engine::EngineLog::Info("throwing module: Launch");
    throw std::runtime_error("the game failed to start");
}

const engine::abi::MethodEntry kMethods[] = {{"Game.GameLauncher", "Launch", &Launch}};

}  // namespace

extern "C" __attribute__((visibility("default"))) const engine::abi::ModuleDescriptor* shell_module_v1() {
    static const engine::abi::ModuleDescriptor descriptor{engine::abi::kModuleAbiVersion, "Hotfix", kMethods,
                                                          1};
    return &descriptor;
}
