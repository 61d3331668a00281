#include "launcher/LoaderBase.h"

#include "launcher/MainDef.h"
#include "platform/core/Value.h"
#include "platform/core/World.h"

std::string LoaderBase::GetUrlSuffixTime(const std::string& url) { return MainDef::UrlSuffixTime(url); }

void LoaderBase::LoadHotDllByReflect(const engine::Module& dll) {
    const engine::ModuleRuntime& runtime = engine::ModuleRuntime::Instance();
    const engine::TypeInfo& type = runtime.FindType(dll, MainDef::HotEntryTypeName);
    const engine::MethodInfo& launch = runtime.FindMethod(type, MainDef::HotEntryFuncName);
    runtime.Invoke(launch, {engine::Value(GetEntryObj())});
}

engine::SceneObject* LoaderBase::GetEntryObj() {
    engine::World& world = *engine::World::Current();
    if (engine::SceneObject* found = world.Find(MainDef::HotEntryTypeName)) return found;
    return world.CreateObject(MainDef::HotEntryTypeName);
}
