#include "launcher/NativeLoader.h"

#include "launcher/MainDef.h"

void NativeLoader::Load() {
    const engine::Module& hotfix = engine::ModuleRuntime::Instance().FindModule(MainDef::HotDllName);
    LoadHotDllByReflect(hotfix);
}
