#pragma once
// The last loader of both remote modes: makes sure the gameplay module of the server's logic
// version lies unpacked in the persistent-data folder (downloading "l.bytes", checking it
// against the signed "LogicHash" and unpacking it when needed), checks the module file
// against the signed "ModuleHash" before every load, and hands the bytes to
// LoadHotDllByHybrid. Failures are shown in the loading window; OK retries 0.2 s later.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Estring.h"
#include "launcher/LoaderBase.h"
#include "platform/core/Routine.h"

class Window_PreloadBar;

class HotDllLoader : public LoaderBase {
  public:
    // {"ChannelGroup":3}; nothing in the shell reads it.
    static Estring AppChannelSettingStr;
    engine::RoutineHandle _routine;
    // The completion callback, shared by every instance (a later Load replaces it): runs
    // once the module bytes are read and checked, just before the module is launched.
    static std::function<void()> _onLoadSuc;

    // Stores onLoadSuc, then StartCorDownload.
    void Load(std::function<void()> onLoadSuc);
    // Stops a running download and starts CorDownload from its first step.
    void StartCorDownload();
    // StartCorDownload 0.2 s later (a delayed call by name).
    void Retry();

  protected:
    void OnCreate() override;
    // Stops the download (also right when the component is added).
    void OnEnable() override;

  private:
    void StopRoutine();
    engine::Routine CorDownload();

    // Fresh and the OK box with `message`; OK runs Retry.
    void ShowRetry(const std::string& message);
    // The archive could not be fetched or used: the loader's request message with the
    // reason, also logged.
    void ShowRequestFailure(const std::string& error);
    // The module of a version cannot be used: its version folder is deleted (so that the
    // retry downloads it again), then the message.
    void ShowModuleFailure(const std::string& versionFolder, const std::string& error);
};
