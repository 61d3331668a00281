#include "platform/core/Component.h"

#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"
#include "platform/core/Time.h"

using engine::Behaviour;
using engine::LogKind;
using Events = std::vector<std::string>;

namespace {

class Caller : public Behaviour {
public:
    explicit Caller(EventRecorder& ev) : ev_(&ev) {}

protected:
    void OnCreate() override {
        RegisterInvokable("Retry", [this] { ev_->Record("Retry@" + std::to_string(engine::Time::FrameCount())); });
        RegisterInvokable("Other", [this] { ev_->Record("Other@" + std::to_string(engine::Time::FrameCount())); });
    }

private:
    EventRecorder* ev_;
};

}  // namespace

class DelayedCallTest : public WorldFixture {
protected:
    Caller* caller = world.CreateObject("C")->AddComponent<Caller>(events);
};

TEST_F(DelayedCallTest, FiresInTheFirstFrameWhoseScaledTimeReachesTheDelay) {
    caller->CallLater("Retry", 0.2);  // 0.25 is the first step time at or past 0.2
    caller->CallLater("Other", 0.125);
    EXPECT_TRUE(caller->IsCallPending("Retry"));
    RunFrames(5);
    EXPECT_EQ(events.Take(), (Events{"Other@2", "Retry@4"}));
    EXPECT_FALSE(caller->IsAnyCallPending());
}

TEST_F(DelayedCallTest, FiresWhileInactiveOrDisabled) {
    caller->CallLater("Retry", 0.0625);
    caller->SetEnabled(false);
    caller->Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(events.Take(), (Events{"Retry@1"}));
}

TEST_F(DelayedCallTest, CancelByNameLeavesTheOthers) {
    caller->CallLater("Retry", 0.0625);
    caller->CallLater("Retry", 0.125);
    caller->CallLater("Other", 0.125);
    caller->CancelCall("Retry");
    EXPECT_FALSE(caller->IsCallPending("Retry"));
    EXPECT_TRUE(caller->IsCallPending("Other"));
    RunFrames(3);
    EXPECT_EQ(events.Take(), (Events{"Other@2"}));
    caller->CallLater("Other", 0.0625);
    caller->CancelAllCalls();
    RunFrames(2);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(DelayedCallTest, DroppedWithTheOwner) {
    caller->CallLater("Retry", 0.125);
    world.Destroy(&caller->Owner());
    RunFrames(3);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(DelayedCallTest, UnregisteredNameIsLoggedWhenDue) {
    caller->CallLater("Missing", 0);
    RunFrames(1);
    const auto errors = log.OfKind(LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("\"Missing\""), std::string::npos);
}

TEST_F(DelayedCallTest, ACallScheduledByACallWaitsForTheNextFrame) {
    caller->RegisterInvokable("Chain", [this] {
        events.Record("Chain@" + std::to_string(engine::Time::FrameCount()));
        if (engine::Time::FrameCount() < 3) caller->CallLater("Chain", 0);
    });
    caller->CallLater("Chain", 0);
    RunFrames(4);
    EXPECT_EQ(events.Take(), (Events{"Chain@1", "Chain@2", "Chain@3"}));
}
