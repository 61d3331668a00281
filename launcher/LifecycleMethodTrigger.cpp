#include "launcher/LifecycleMethodTrigger.h"

engine::Handle<LifecycleMethodTrigger> LifecycleMethodTrigger::instance_;

void LifecycleMethodTrigger::OnCreate() {
    instance_ = engine::MakeHandle(this);
    RegisterMessage("TriggerMethodBySDK", [this](const std::string& arg) { TriggerMethodBySDK(arg); });
}

void LifecycleMethodTrigger::OnDestroy() {
    if (instance_.Is(this)) instance_.Reset();
}

// Delegate exceptions are not caught here: the engine logs them and the frame goes on.
void LifecycleMethodTrigger::TriggerMethodBySDK(const std::string& arg) {
    if (OnTriggerMethodBySDKDel) OnTriggerMethodBySDKDel(arg);
}
void LifecycleMethodTrigger::OnUpdate() {
    if (UpdateDel) UpdateDel();
}
void LifecycleMethodTrigger::OnLateUpdate() {
    if (OnPostUpdate) OnPostUpdate();
}
void LifecycleMethodTrigger::OnFixedStep() {
    if (OnPhysicsStep) OnPhysicsStep();
}
void LifecycleMethodTrigger::OnApplicationQuit() {
    if (OnAppQuitDel) OnAppQuitDel();
}
void LifecycleMethodTrigger::OnApplicationPause(bool paused) {
    if (OnAppPauseDel) OnAppPauseDel(paused);
}
void LifecycleMethodTrigger::OnApplicationFocus(bool focused) {
    if (OnAppFocusDel) OnAppFocusDel(focused);
}
