#pragma once
// Downloads, verifies, unpacks, unscrambles and launches the gameplay module.

#include <functional>

#include "launcher/LoaderBase.h"

class HotDllLoader : public LoaderBase {
public:
    // Calls onLoadSuc once on success, never on failure (failures go to the loading window).
    void Load(std::function<void()> onLoadSuc);

protected:
    std::function<void()> _onLoadSuc;
};
