#include "launcher/ProfileLoader.h"

#include "foundation/TDebug.h"

void ProfileLoader::Load(std::function<void()> onLoadSuc) {
    _onLoadSuc = std::move(onLoadSuc);
    StartCorDownload();
}

void ProfileLoader::StartCorDownload() {
    // Reading the settings and the app information is not in the shell yet: the chain
    // stops here, before the callback.
    TDebug::LogWarning("ProfileLoader: not available in this build; the start-up stops after the profile step");
}
