#pragma once
// The smallest loader: launches the gameplay module that the package already loaded into
// the process under the name "Hotfix".

#include <string>

#include "launcher/LoaderBase.h"

class NativeLoader final : public LoaderBase {
public:
    // Takes the first loaded module named exactly "Hotfix" (in load order) and launches it.
    // When there is none, or it lacks "Game.GameLauncher"."Launch", the loading window
    // shows the reason and its OK runs Retry; what "Launch" itself throws is only logged
    // (the game has started).
    void Load();
    // Load 0.2 s later (a delayed call by name).
    void Retry();

protected:
    void OnCreate() override;

private:
    void ShowFailure(const std::string& error);
};
