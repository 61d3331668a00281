#pragma once
// The scene component that starts the shell: on creation it copies its settings into MainDef,
// adds the launch agent and opens the loading window; on its first frame it starts the
// start-up chain, once per process.

#include "launcher/HotLaunchAgent.h"
#include "launcher/LaunchTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class MainLauncher : public engine::Behaviour {
public:
    // The scene's settings are given at creation, before OnCreate runs.
    MainLauncher() = default;
    MainLauncher(HotLoadMode hotLoadMode, AppInfoType appInfoType, bool offline)
        : _hotLoadMode(hotLoadMode), _appInfoType(appInfoType), _offline(offline) {}

    // Scene settings.
    HotLoadMode _hotLoadMode = HotLoadMode::LoadFromNative;
    AppInfoType _appInfoType = AppInfoType::NotEncoding;
    bool _offline = false;

    engine::Handle<HotLaunchAgent> _hotLaunchAgent;
    // True once the chain has started in this process.
    static bool _isHaveLoadHot;

    // Test only: lets a test process start the chain again.
    static void ResetForTest() { _isHaveLoadHot = false; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Init();
    void LaunchHot();
};
