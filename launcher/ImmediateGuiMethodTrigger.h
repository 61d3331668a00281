#pragma once
// Hands the engine's immediate-mode GUI pass on to a delegate that the gameplay module sets.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class ImmediateGuiMethodTrigger : public engine::Behaviour {
public:
    // The component created last; empty once it is destroyed.
    static const engine::Handle<ImmediateGuiMethodTrigger>& Instance() { return instance_; }

    std::function<void()> OnImmediateGuiDel;

protected:
    void OnCreate() override { instance_ = engine::MakeHandle(this); }
    void OnDestroy() override {
        if (instance_.Is(this)) instance_.Reset();
    }
    void OnImmediateGui() override {
        if (OnImmediateGuiDel) OnImmediateGuiDel();
    }

private:
    static engine::Handle<ImmediateGuiMethodTrigger> instance_;
};
