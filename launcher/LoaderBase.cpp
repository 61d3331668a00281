#include "launcher/LoaderBase.h"

#include <exception>

#include "platform/core/Crypto.h"
#include "foundation/EnKeyAlphabet.h"
#include "foundation/SceneEnKeyHelper.h"
#include "foundation/TUtilityBase.h"
#include "launcher/MainDef.h"
#include "launcher/PathRules.h"
#include "launcher/ProfileLoader.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/World.h"

std::string LoaderBase::GetUrlSuffixTime(const std::string& url) { return MainDef::UrlSuffixTime(url); }

const engine::MethodInfo& LoaderBase::EntryOf(const engine::Module& dll) {
    const engine::ModuleRuntime& runtime = engine::ModuleRuntime::Instance();
    const engine::TypeInfo& type = runtime.FindType(dll, MainDef::HotEntryTypeName);
    const engine::MethodInfo& launch = runtime.FindMethod(type, MainDef::HotEntryFuncName);
    if (!launch.isStatic) throw engine::ModuleError("method \"" + launch.name + "\" is not static");
    return launch;
}

void LoaderBase::InvokeEntry(const engine::MethodInfo& launch) {
    try {
        engine::ModuleRuntime::Instance().Invoke(launch, {engine::Value(GetEntryObj())});
    } catch (...) {
        engine::LogException(std::current_exception(), "Game.GameLauncher.Launch");
    }
}

void LoaderBase::LoadHotDllByReflect(const engine::Module& dll) { InvokeEntry(EntryOf(dll)); }

void LoaderBase::LoadHotDllByHybrid(std::span<std::uint8_t> bytes) {
    TUtilityBase::EncryptDll(bytes);
    const engine::Module& dll = engine::ModuleRuntime::Instance().LoadFromBytes(bytes);
    InvokeEntry(EntryOf(dll));
}

std::string LoaderBase::GetDllEnKey(int32_t length) {
    return enkey::DllEnKeyOf(SceneEnKeyHelper::GetClientEnKey(), length);
}

std::optional<float> LoaderBase::TableVersion(const engine::ValueMap& table, std::string_view key) {
    const engine::Value* value = table.Find(key);
    if (!value) return std::nullopt;
    return PathRules::ParseVersion(value->ToString());
}

std::string LoaderBase::DigestMismatch(std::span<const std::uint8_t> bytes, std::string_view key) {
    const engine::Value* expected = ProfileLoader::appInfoKey2Value().Find(key);
    if (!expected || !expected->Is(engine::ValueKind::Text))
        return "AppInfo has no \"" + std::string(key) + "\"";
    const std::string actual = crypto::Sha256Hex(bytes);
    if (actual != expected->AsText()) return "the bytes do not match \"" + std::string(key) + "\"";
    return {};
}

engine::SceneObject* LoaderBase::GetEntryObj() {
    engine::World& world = *engine::World::Current();
    if (engine::SceneObject* found = world.Find(MainDef::HotEntryTypeName)) return found;
    return world.CreateObject(MainDef::HotEntryTypeName);
}
