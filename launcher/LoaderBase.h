#pragma once
// Base component of every start-up loader: the hand-over to the gameplay module, which finds
// "Game.GameLauncher" in a loaded module and calls its static "Launch" with the entry object.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/modules/ModuleRuntime.h"

class LoaderBase : public engine::Behaviour {
protected:
    // The address with the time query of every content-server request: "{url}?{seconds since
    // 0001-01-01 UTC}"; logs "url: " and the result.
    static std::string GetUrlSuffixTime(const std::string& url);

    // Launches a module that is already loaded. Catches nothing: a missing type or method
    // raises engine::ModuleError, and so does an error thrown by "Launch" itself.
    static void LoadHotDllByReflect(const engine::Module& dll);

private:
    // The active scene object named "Game.GameLauncher", or a new empty one of that name.
    static engine::SceneObject* GetEntryObj();
};
