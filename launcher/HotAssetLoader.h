#pragma once
// Brings the asset catalog up to date and downloads the preload group.

#include <functional>

#include "launcher/LoaderBase.h"

class HotAssetLoader : public LoaderBase {
public:
    // Calls onLoadSuc once on success, never on failure (failures go to the loading window).
    void Load(std::function<void()> onLoadSuc);

protected:
    std::function<void()> _onLoadSuc;
};
