#pragma once
// Window settings: the view-binding table of a window template that also carries what the
// gameplay module's window manager needs to open and close it (layer, current-window flag,
// description, open and close tweens, close action, full-screen flag). The shell reads
// none of these settings; the enumerations are declared here for the gameplay module.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "ui/animation/UIAnimationBaseCtrl.h"
#include "ui/controls/UIViewBase.h"

// The layer a window opens in.
enum class DepthType : std::int32_t {
    Default = INT32_MIN,
    LobbyBase = -1,
    FloorWindow = 0,
    NormalWindow = 1,
    TopWindow = 2,
    TopBattleWindow = 3,
    OverlayWindow = 4,
};

// How a close request treats the open windows (used by the gameplay module only).
enum class CloseUIEvent : std::int32_t {
    None = 0,
    CloseAll = 1,
    CloseCurrent = 2,
    HideCurrent = 3,
};

// What closing does to other windows (used by the gameplay module only).
enum class CloseActionType : std::int32_t {
    None = 0,
    OpenHide = 1,
    NotCloseChild = 2,
};

// Whether closing a window hides or destroys it.
enum class CloseWinType : std::int32_t {
    Disable = 0,
    Destroy = 1,
};

// Whether a window covers the full screen (the member name is spelled so).
enum class WinDisplayType : std::int32_t {
    UnfullSreen = 0,
    FullScreen = 1,
};

class WindowView : public UIViewBase {
  public:
    WindowView() = default;
    // Copies the bindings and every setting; the tween lists keep their references (a clone
    // of the window's tree points them at the clone's controllers).
    WindowView(const WindowView& other) = default;
    ENGINE_CLONEABLE(WindowView)

    DepthType Depth = DepthType::NormalWindow;
    bool SetToCurrentWin = true;
    std::string Explain;
    // References only: the window calls nothing on them.
    std::vector<engine::Handle<UIAnimationBaseCtrl>> OpenAniList;
    std::vector<engine::Handle<UIAnimationBaseCtrl>> CloseAniList;
    CloseWinType CloseEvent = CloseWinType::Disable;
    WinDisplayType DisplayType = WinDisplayType::UnfullSreen;

  protected:
    void OnCloned(const engine::CloneMap& map) override;
};
