#include "launcher/MainLauncher.h"

#include "launcher/MainDef.h"
#include "launcher/PlatformUtils.h"
#include "launcher/Window_PreloadBar.h"
#include "platform/core/SceneObject.h"
#include "platform/io/ZipReader.h"

bool MainLauncher::_isHaveLoadHot = false;

void MainLauncher::OnCreate() {
    Init();
    Window_PreloadBar::GetOrCreate();
}

void MainLauncher::Init() {
    MainDef::appInfoType = _appInfoType;
    MainDef::offline = _offline;
    _hotLaunchAgent = engine::MakeHandle(Owner().AddComponent<HotLaunchAgent>());
    if (PlatformUtils::EnviormentTy() != EnviormentType::Editor) _hotLoadMode = HotLoadMode::HybridLoadFromRemote;
    engine::ZipReader::SetDefaultEntryNameEncodingUtf8();
}

void MainLauncher::OnStart() {
    if (_isHaveLoadHot) return;
    LaunchHot();
    _isHaveLoadHot = true;
}

void MainLauncher::LaunchHot() {
    if (!_hotLaunchAgent) return;
    _hotLaunchAgent->_loadMode = _hotLoadMode;
    _hotLaunchAgent->Init();
    _hotLaunchAgent->LoadHot();
}
