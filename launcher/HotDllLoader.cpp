#include "launcher/HotDllLoader.h"

#include "foundation/TDebug.h"

void HotDllLoader::Load(std::function<void()> onLoadSuc) {
    _onLoadSuc = std::move(onLoadSuc);
    // The download steps of this loader are not in the shell yet: the chain stops here.
    TDebug::LogWarning("HotDllLoader: not available in this build; the start-up stops here");
}
