#pragma once
// Hands the engine's per-frame, after-frame, fixed-step and application callbacks, and the
// by-name entry "TriggerMethodBySDK" of the native plug-in side, on to delegates that the
// gameplay module sets. An empty delegate means the callback does nothing.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class LifecycleMethodTrigger : public engine::Behaviour {
public:
    // The component created last; empty once it is destroyed.
    static const engine::Handle<LifecycleMethodTrigger>& Instance() { return instance_; }

    std::function<void()> UpdateDel;
    std::function<void()> OnAppQuitDel;
    std::function<void(bool isPause)> OnAppPauseDel;
    std::function<void(bool isFocus)> OnAppFocusDel;
    // Never called by this relay: the immediate-GUI pass goes through ImmediateGuiMethodTrigger.
    std::function<void()> OnImmediateGuiDel;
    std::function<void()> OnPostUpdate;
    std::function<void()> OnPhysicsStep;
    std::function<void(const std::string&)> OnTriggerMethodBySDKDel;

    // Also reachable by name: SceneObject::SendMessage("TriggerMethodBySDK", arg).
    void TriggerMethodBySDK(const std::string& arg);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedStep() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static engine::Handle<LifecycleMethodTrigger> instance_;
};
