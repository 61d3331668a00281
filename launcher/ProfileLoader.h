#pragma once
// Reads the channel and app settings from the package and the app information from the
// content server, and keeps the three tables every later step reads.

#include <functional>

#include "launcher/LoaderBase.h"

class ProfileLoader : public LoaderBase {
public:
    // The same as storing the callback in _onLoadSuc and calling StartCorDownload.
    void Load(std::function<void()> onLoadSuc);
    // Starts the download routine; calls _onLoadSuc once when the tables are filled and the
    // server accepted the package version, never on failure.
    void StartCorDownload();

    std::function<void()> _onLoadSuc;
};
