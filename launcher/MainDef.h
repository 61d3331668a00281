#pragma once
// The launcher's fixed names, and the rules that form remote URLs and the local paths of
// the downloaded gameplay module and metadata file. Used only through its statics.

#include "launcher/LaunchTypes.h"

struct MainDef {
    static constexpr const char* HotDllPackedName = "l";
    static constexpr const char* HotDllName = "Hotfix";
    static constexpr const char* HotEntryTypeName = "Game.GameLauncher";
    static constexpr const char* HotEntryFuncName = "Launch";
    static constexpr const char* APPSETTING_NAME = "AppSetting";
    static constexpr const char* APPINFO_FULL_NAME = "AppInfo.html";
    static constexpr const char* AOTMETA_NAME_REMOTE = "metadata";
    static constexpr const char* NATIVE_LOADING_WIN_NAME = "Window_NativeLoading";

    // Overwritten by every launcher that is created.
    static AppInfoType appInfoType;
    static bool offline;
};
