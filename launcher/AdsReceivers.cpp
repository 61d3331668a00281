#include "launcher/AdsReceivers.h"

engine::Handle<GDT_AdsReceiver> GDT_AdsReceiver::instance_;
std::function<void(const std::string&, const engine::Value&)> GroMore_AdsReceiver::ResultCallback;
std::function<void(const std::string&, const engine::Value&)> TopOn_AdsReceiver::ResultCallback;
std::function<void(const std::string&)> TopOn_AdsReceiver::ResultCallback2;

void GDT_AdsReceiver::OnCreate() {
    instance_ = engine::MakeHandle(this);
    RegisterMessage("OnADCallBack_GDT", [this](const std::string& result) { OnADCallBack_GDT(result); });
}

void GDT_AdsReceiver::OnDestroy() {
    if (instance_.Is(this)) instance_.Reset();
}

void GroMore_AdsReceiver::OnADCallBack_Pangle(const std::string& result, const engine::Value& obj) {
    if (ResultCallback) ResultCallback(result, obj);
}

void TopOn_AdsReceiver::OnADCallBack_Pangle(const std::string& result, const engine::Value& obj) {
    if (ResultCallback) ResultCallback(result, obj);
    if (ResultCallback2) ResultCallback2(result);
}
