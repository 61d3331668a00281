#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "launcher/AdsReceivers.h"
#include "launcher/ImmediateGuiMethodTrigger.h"
#include "launcher/LifecycleMethodTrigger.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/EngineLog.h"

namespace {

class CallbackRelaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineLog::ResetForTest();
        engine::EngineLog::SetConsoleSink([this](engine::LogKind kind, const std::string& text, const std::string&) {
            if (kind == engine::LogKind::Exception || kind == engine::LogKind::Error) errors_.push_back(text);
        });
    }
    void TearDown() override { engine::EngineLog::ResetForTest(); }

    engine::World world_;
    std::vector<std::string> events_;
    std::vector<std::string> errors_;
};

TEST_F(CallbackRelaysTest, LifecycleRelayForwardsEveryHook) {
    auto* relay = world_.CreateObject("relay")->AddComponent<LifecycleMethodTrigger>();
    relay->UpdateDel = [this] { events_.push_back("update"); };
    relay->OnPostUpdate = [this] { events_.push_back("post"); };
    relay->OnPhysicsStep = [this] { events_.push_back("physics"); };
    relay->OnAppPauseDel = [this](bool p) { events_.push_back(p ? "pause" : "resume"); };
    relay->OnAppFocusDel = [this](bool f) { events_.push_back(f ? "focus" : "blur"); };
    relay->OnAppQuitDel = [this] { events_.push_back("quit"); };
    relay->OnImmediateGuiDel = [this] { events_.push_back("gui on lifecycle relay"); };

    world_.Step(0.0625f);
    ASSERT_GE(events_.size(), 2u);
    EXPECT_NE(std::find(events_.begin(), events_.end(), "update"), events_.end());
    EXPECT_NE(std::find(events_.begin(), events_.end(), "physics"), events_.end());
    // The after-frame callback comes after the frame's update.
    EXPECT_LT(std::find(events_.begin(), events_.end(), "update"), std::find(events_.begin(), events_.end(), "post"));

    events_.clear();
    world_.SendApplicationPause(true);
    world_.SendApplicationPause(false);
    world_.SendApplicationFocus(true);
    world_.SendApplicationFocus(false);
    world_.RunImmediateGui();
    world_.SendApplicationQuit();
    EXPECT_EQ(events_, (std::vector<std::string>{"pause", "resume", "focus", "blur", "quit"}));
}

TEST_F(CallbackRelaysTest, MissingDelegatesAreNoError) {
    world_.CreateObject("relay")->AddComponent<LifecycleMethodTrigger>();
    world_.CreateObject("gui")->AddComponent<ImmediateGuiMethodTrigger>();
    world_.Step(0.0625f);
    world_.SendApplicationPause(true);
    world_.SendApplicationFocus(false);
    world_.RunImmediateGui();
    world_.SendApplicationQuit();
    LifecycleMethodTrigger::Instance()->TriggerMethodBySDK("x");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(CallbackRelaysTest, ThrowingDelegateDoesNotStopTheOtherCallbacksOfTheFrame) {
    auto* first = world_.CreateObject("a")->AddComponent<LifecycleMethodTrigger>();
    auto* second = world_.CreateObject("b")->AddComponent<LifecycleMethodTrigger>();
    first->UpdateDel = [] { throw std::runtime_error("delegate failed"); };
    first->OnPostUpdate = [this] { events_.push_back("first post"); };
    second->UpdateDel = [this] { events_.push_back("second update"); };
    world_.Step(0.0625f);
    EXPECT_EQ(events_, (std::vector<std::string>{"second update", "first post"}));
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_[0].find("delegate failed"), std::string::npos);
}

TEST_F(CallbackRelaysTest, InstanceIsTheLastCreatedAndEmptyAfterItIsDestroyed) {
    auto* first = world_.CreateObject("a")->AddComponent<LifecycleMethodTrigger>();
    EXPECT_TRUE(LifecycleMethodTrigger::Instance().Is(first));
    auto* second = world_.CreateObject("b")->AddComponent<LifecycleMethodTrigger>();
    EXPECT_TRUE(LifecycleMethodTrigger::Instance().Is(second));
    world_.DestroyImmediate(first);
    EXPECT_TRUE(LifecycleMethodTrigger::Instance().Is(second));
    world_.DestroyImmediate(second);
    EXPECT_FALSE(LifecycleMethodTrigger::Instance());

    auto* gui = world_.CreateObject("g")->AddComponent<ImmediateGuiMethodTrigger>();
    EXPECT_TRUE(ImmediateGuiMethodTrigger::Instance().Is(gui));
    world_.Destroy(gui);
    world_.Step(0.0625f);
    EXPECT_FALSE(ImmediateGuiMethodTrigger::Instance());

    auto* gdt = world_.CreateObject("ads")->AddComponent<GDT_AdsReceiver>();
    EXPECT_TRUE(GDT_AdsReceiver::Instance().Is(gdt));
    world_.DestroyImmediate(gdt);
    EXPECT_FALSE(GDT_AdsReceiver::Instance());
}

TEST_F(CallbackRelaysTest, ImmediateGuiRelayRunsInEveryGuiPass) {
    auto* gui = world_.CreateObject("g")->AddComponent<ImmediateGuiMethodTrigger>();
    int passes = 0;
    gui->OnImmediateGuiDel = [&passes] { ++passes; };
    world_.RunImmediateGui();
    world_.RunImmediateGui();
    EXPECT_EQ(passes, 2);
}

TEST_F(CallbackRelaysTest, TriggerMethodBySDKReachesTheDelegateByName) {
    engine::SceneObject* obj = world_.CreateObject("SDKBridge");
    auto* relay = obj->AddComponent<LifecycleMethodTrigger>();
    relay->OnTriggerMethodBySDKDel = [this](const std::string& arg) { events_.push_back(arg); };
    obj->SendMessage("TriggerMethodBySDK", "{\"event\":\"paid\"}");
    EXPECT_EQ(events_, (std::vector<std::string>{"{\"event\":\"paid\"}"}));
}

TEST_F(CallbackRelaysTest, AdsReceivers) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    TopOn_AdsReceiver::ResultCallback = nullptr;
    TopOn_AdsReceiver::ResultCallback2 = [&second](const std::string& r) { second.push_back(r); };
    TopOn_AdsReceiver::OnADCallBack_Pangle("reward", engine::Value(1));
    EXPECT_EQ(second, (std::vector<std::string>{"reward"}));

    TopOn_AdsReceiver::ResultCallback = [&first](const std::string& r, const engine::Value& obj) {
        first.push_back(r + ":" + obj.ToString());
    };
    TopOn_AdsReceiver::OnADCallBack_Pangle("closed", engine::Value(2));
    EXPECT_EQ(first, (std::vector<std::string>{"closed:2"}));
    EXPECT_EQ(second.back(), "closed");
    TopOn_AdsReceiver::ResultCallback = nullptr;
    TopOn_AdsReceiver::ResultCallback2 = nullptr;
    TopOn_AdsReceiver::OnADCallBack_Pangle("dropped", engine::Value());

    std::string gro;
    GroMore_AdsReceiver::OnADCallBack_Pangle("dropped", engine::Value());
    GroMore_AdsReceiver::ResultCallback = [&gro](const std::string& r, const engine::Value&) { gro = r; };
    GroMore_AdsReceiver::OnADCallBack_Pangle("shown", engine::Value());
    EXPECT_EQ(gro, "shown");
    GroMore_AdsReceiver::ResultCallback = nullptr;

    auto* gdt = world_.CreateObject("ads")->AddComponent<GDT_AdsReceiver>();
    for (const char* arg : {"", "banner", "reward"}) EXPECT_FALSE(gdt->IsAdsReady(arg));
    EXPECT_FALSE(gdt->IsInited);
    PurcharseReceipt receipt;
    EXPECT_TRUE(receipt.Store.empty() && receipt.TransactionID.empty() && receipt.Payload.empty());
}

}  // namespace
