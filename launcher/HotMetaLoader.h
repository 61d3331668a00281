#pragma once
// Keeps the supplementary metadata file of the gameplay module current: when the server's
// "MetaVersion" is above the stored one, or the stored version's file is missing, downloads
// the server's "metadata", checks it against the signed
// "MetaHash", stores it below the metadata root under its version folder and records the
// version. The shell only stores the file; the gameplay module loads it from
// FileBaseUtils::AotMetadataPath. Unlike the other loaders, its failures end the application.

#include <functional>
#include <string>

#include "launcher/LoaderBase.h"
#include "platform/core/Routine.h"

class Window_PreloadBar;

class HotMetaLoader final : public LoaderBase {
  public:
    // The completion callback, shared by every instance: runs once the metadata file is
    // current, never on failure.
    static std::function<void()> _onLoadOver;
    engine::RoutineHandle _corDownload;

    // Stores onLoadSuc in _onLoadOver, stops a running download and starts CorDownload.
    void Load(std::function<void()> onLoadSuc);

  protected:
    // Stops the download.
    void OnDisable() override;

  private:
    void StopCorDownload();
    engine::Routine CorDownload();
    // Logs "update aot error: " + error and shows `message`; its OK ends the application.
    static void ShowFailure(Window_PreloadBar& bar, const std::string& message, const std::string& error);
};
