#pragma once
// The smallest loader: launches the gameplay module that the package already loaded into
// the process under the name "Hotfix".

#include "launcher/LoaderBase.h"

class NativeLoader final : public LoaderBase {
public:
    // Takes the first loaded module named exactly "Hotfix" (in load order) and launches it.
    // Raises engine::ModuleError when there is none.
    void Load();
};
