#pragma once
// The first loader of every start-up chain: reads the channel settings from the package file
// "AppChannelSetting.cfg" and the app settings from the resource "AppSetting", fetches the
// server's "AppInfo.html" (checking its signature, following at most one "VerJump"), sends
// the user to the store when the server serves another version, and keeps the three tables
// every later step reads for the whole process.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "launcher/LoaderBase.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"

class Window_PreloadBar;
namespace engine {
class WebRequest;
}

class ProfileLoader final : public LoaderBase {
  public:
    // ---- The process-wide tables (empty at process start). The channel and app settings
    // are replaced on every run of the load, the app information on every accepted answer.
    static const engine::ValueMap& appChannelGroupName2Id() { return channelSettings_; }
    // Its "BundleVersion" is the stored float setting of that name (0 when not stored).
    static const engine::ValueMap& appSettingKey2Value() { return appSettings_; }
    static const std::string& appSettingStr() { return appSettingText_; }
    static const engine::ValueMap& appInfoKey2Value() { return appInfo_; }
    static const std::string& appInfoStr() { return appInfoText_; }

    // The app's store page: the build setting SHELL_STORE_PAGE_URL when it is defined,
    // otherwise the market page of the app's identifier.
    static std::string StorePageUrl();

    // The largest app-information body accepted, a setting of the host (64 KiB by default):
    // the answer is parsed before its signature can be checked, so its size is capped
    // first. A larger answer fails like a failed request.
    static constexpr std::uint64_t kDefaultAppInfoMaxBytes = 64 * 1024;
    static void SetAppInfoMaxBytes(std::uint64_t bytes) { appInfoMaxBytes_ = bytes; }
    static std::uint64_t AppInfoMaxBytes() { return appInfoMaxBytes_; }

    // Stores the callback in _onLoadSuc, then StartCorDownload.
    void Load(std::function<void()> onLoadSuc);
    // Stops the running load and starts CorDownload again from its first step. _onLoadSuc
    // runs once, after the tables are filled and the server accepted the package version;
    // never on failure (failures are shown in the loading window, whose OK runs Retry).
    void StartCorDownload();
    // StartCorDownload 0.2 s later (a delayed call by name).
    void Retry();

    std::function<void()> _onLoadSuc;
    engine::RoutineHandle _routine;

    // Test only: empties the tables and restores the app-information cap.
    static void ResetForTest();

  protected:
    void OnCreate() override;
    // Forgets the callback and stops the load.
    void OnEnable() override;

  private:
    engine::Routine CorDownload();
    // Fetches and checks the app information of a version; *succeeded tells the caller.
    engine::Routine CorLoadAppInfo(std::string version, engine::Handle<Window_PreloadBar> progressBar,
                                   std::shared_ptr<bool> succeeded);
    void StopRoutine();

    // A failed request, or an answer refused by its checks: bar, long box, OK retries.
    void ShowAppInfoFailure(Window_PreloadBar& bar, const std::string& error, const char* barPrefix);
    // A request that ended with an HTTP or network error is logged and shown; true then.
    bool ShowIfRequestFailed(const engine::WebRequest& request, Window_PreloadBar& bar,
                             const char* barPrefix);
    // A missing or malformed packaged settings file or key.
    void ShowSettingsFailure(Window_PreloadBar& bar, const std::string& error);
    std::function<void()> RetryCallback();

    // Turns a packaged settings text (a JSON object) into a table; throws when it is not one.
    static engine::ValueMap ParseTable(const std::string& text);
    // The checks an answer passes before it is accepted; "" when it passes, else the reason.
    static std::string CheckAppInfo(const engine::ValueMap& info);

    static engine::ValueMap channelSettings_;
    static engine::ValueMap appSettings_;
    static std::string appSettingText_;
    static engine::ValueMap appInfo_;
    static std::string appInfoText_;
    static std::uint64_t appInfoMaxBytes_;
};
