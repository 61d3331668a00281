#pragma once
// Fixed entry points for the advertising SDKs: results are passed on to delegates that the
// gameplay module sets; with no delegate set a result is dropped. Delegate exceptions reach
// the SDK side that called. Main thread only.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

// Receiver of the GDT network; every operation is inert in this build.
class GDT_AdsReceiver : public engine::Behaviour {
public:
    // The component created last; empty once it is destroyed.
    static const engine::Handle<GDT_AdsReceiver>& Instance() { return instance_; }

    std::function<void(const std::string&)> ResultCallback;  // never called in this build
    bool IsInited = false;

    void Init(const std::string& param) { (void)param; }
    void LoadAds(const std::string& param) { (void)param; }
    void PlayAds(const std::string& param) { (void)param; }
    bool IsAdsReady(const std::string& param) {
        (void)param;
        return false;
    }
    // The entry the network calls with its result (also by name, "OnADCallBack_GDT").
    void OnADCallBack_GDT(const std::string& result) { (void)result; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static engine::Handle<GDT_AdsReceiver> instance_;
};

// Static relay of the GroMore network.
class GroMore_AdsReceiver {
public:
    static std::function<void(const std::string&, const engine::Value&)> ResultCallback;
    static void OnADCallBack_Pangle(const std::string& result, const engine::Value& obj);
};

// Static relay of the TopOn network: the full result first, then the text alone.
class TopOn_AdsReceiver {
public:
    static std::function<void(const std::string&, const engine::Value&)> ResultCallback;
    static std::function<void(const std::string&)> ResultCallback2;
    static void OnADCallBack_Pangle(const std::string& result, const engine::Value& obj);
};

// Empty component that keeps generic instantiations referenced for the module interpreter.
class AOTRefHolder : public engine::Behaviour {};

// A record of a store purchase (spelled so), filled by the gameplay module.
struct PurcharseReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};
