#pragma once
// Downloads and stores the metadata file when its version grew.

#include <functional>

#include "launcher/LoaderBase.h"

class HotMetaLoader : public LoaderBase {
public:
    // Calls onLoadSuc once on success, never on failure (failures go to the loading window).
    void Load(std::function<void()> onLoadSuc);

protected:
    std::function<void()> _onLoadSuc;
};
