#include "host/SampleHotfix.h"

#include <vector>

#include "foundation/TDebug.h"
#include "platform/io/AppFacts.h"
#include "platform/modules/ModuleRuntime.h"

namespace host {

void RegisterPackagedHotfix() {
    engine::TypeRegistry types;
    types.Register("Game.GameLauncher").AddStaticMethod("Launch", [](std::vector<engine::Value>& args) {
        const std::string entry = args.empty() ? std::string("(none)") : args[0].ToString();
        TDebug::LogWarning("Game.GameLauncher.Launch: the packaged gameplay module has the game (entry object \"" +
                           entry + "\")");
        // The sample has no game loop of its own: it ends the run once it has shown the hand-over.
        engine::AppFacts::Quit();
        return engine::Value();
    });
    engine::ModuleRuntime::Instance().RegisterModule("Hotfix", std::move(types));
}

}  // namespace host
