#pragma once
// Adds the loader components a hot-load mode needs to its own scene object and chains them
// through their completion callbacks.

#include "launcher/HotAssetLoader.h"
#include "launcher/HotDllLoader.h"
#include "launcher/HotMetaLoader.h"
#include "launcher/LaunchTypes.h"
#include "launcher/NativeLoader.h"
#include "launcher/ProfileLoader.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class HotLaunchAgent : public engine::Behaviour {
public:
    // Sets the mode, then Init and LoadHot (what MainLauncher does on its first frame).
    void Launch(HotLoadMode mode);

    engine::Handle<NativeLoader> _nativeLoader;
    engine::Handle<ProfileLoader> _profileLoader;
    engine::Handle<HotDllLoader> _hotDllLoader;
    engine::Handle<HotMetaLoader> _hotMetaLoader;
    engine::Handle<HotAssetLoader> _hotAssetLoader;
    HotLoadMode _loadMode = HotLoadMode::LoadFromNative;

private:
    friend class MainLauncher;
    // Adds each loader the mode needs whose field holds no live component; removes nothing.
    void Init();
    // Stores the step after the profile as its callback and starts the profile loader.
    void LoadHot();
};
