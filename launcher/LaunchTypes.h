#pragma once
// The start-up chain's two settings: which chain runs, and whether the app information
// arrives enciphered.

#include <cstdint>

enum class HotLoadMode : int32_t {
    LoadFromNative = 0,         // profile, asset catalog, then the module already in the process
    ReflectLoadFromRemote = 1,  // profile, then download and launch the gameplay module
    HybridLoadFromRemote = 2,   // profile, asset catalog, metadata, then download and launch
};

enum class AppInfoType : int32_t {
    NotEncoding = 0,  // "AppInfo.html" is plain JSON
    Encoding = 1,     // it is enciphered and deciphered before parsing
};
