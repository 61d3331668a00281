#include "launcher/NativeLoader.h"

#include <exception>

#include "foundation/StringFormat.h"
#include "foundation/TDebug.h"
#include "launcher/MainDef.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/core/Handle.h"

namespace {

// Our wording, as the module loader's for a module it cannot use.
constexpr const char* kModuleFailed = "加载游戏失败，请检查网络并重进游戏:{0}";

}  // namespace

void NativeLoader::OnCreate() { RegisterInvokable("Load", [this] { Load(); }); }

void NativeLoader::Load() {
    try {
        const engine::Module& hotfix = engine::ModuleRuntime::Instance().FindModule(MainDef::HotDllName);
        LoadHotDllByReflect(hotfix);
    } catch (const std::exception& e) {
        // No module or no entry: nothing was invoked, so a retry is safe.
        ShowFailure(e.what());
    }
}

void NativeLoader::Retry() { CallLater("Load", 0.2); }

void NativeLoader::ShowFailure(const std::string& error) {
    const std::string message = FormatText(kModuleFailed, error);
    Window_PreloadBar* bar = Window_PreloadBar::GetOrCreate();
    bar->Fresh(0, message);
    bar->ShowMessage_OnlyOk(message, [self = engine::MakeHandle(this)] {
        if (self) self->Retry();
    });
    TDebug::LogError(message);
}
