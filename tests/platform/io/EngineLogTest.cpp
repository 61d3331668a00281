/*
 * Pins down how the static log hands a line to its listeners: in order of registration, nested
 * when a listener logs, and with the list changing in mid-dispatch. Listeners are known by token,
 * and the tests remove those they add before the captured locals go out of scope. The console sink
 * is a separate outlet with its own setter.
 */
#include "platform/io/EngineLog.h"

#include <gtest/gtest.h>

#include "fixtures/ScopedLogCapture.h"

using engine::EngineLog;
using engine::LogKind;

namespace {

// One shared list of these shows how the calls of several listeners interleave, which a counter
// for each could not.
struct Seen {
    std::string who;
    std::string text;
};

}  // namespace

TEST(EngineLogTest, EveryKindReachesListenersWithItsTraceInOrder) {
    ScopedLogCapture capture;
    EngineLog::Info("i");
    EngineLog::Warning("w");
    EngineLog::Error("e");
    EngineLog::Assert("a");
    EngineLog::Exception("x", "at Somewhere");
    ASSERT_EQ(capture.Lines().size(), 5u);
    const LogKind kinds[] = {LogKind::Log, LogKind::Warning, LogKind::Error, LogKind::Assert, LogKind::Exception};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(capture.Lines()[i].kind, kinds[i]);
    EXPECT_EQ(capture.Lines()[4].stackTrace, "at Somewhere");
}

TEST(EngineLogTest, ListenerThatLogsGetsANestedDispatch_AddedDuringDispatchWaitsForTheNextLine) {
    ScopedLogCapture quiet;
    std::vector<Seen> seen;
    // Filled only while "outer" is dispatched, so the dereference at the end relies on that line
    // having been logged.
    std::optional<EngineLog::ListenerToken> late;
    const auto first = EngineLog::AddListener([&](const std::string& text, const std::string&, LogKind) {
        seen.push_back({"first", text});
        // The nested "inner" line comes back to this same listener; without this test it would log
        // again without end.
        if (text == "outer") {
            EngineLog::Error("inner");  // re-entrant: dispatched to everyone at once
            late = EngineLog::AddListener(
                [&](const std::string& t, const std::string&, LogKind) { seen.push_back({"late", t}); });
        }
    });
    const auto second = EngineLog::AddListener(
        [&](const std::string& text, const std::string&, LogKind) { seen.push_back({"second", text}); });

    EngineLog::Error("outer");
    std::vector<std::string> order;
    for (const Seen& s : seen) order.push_back(s.who + ":" + s.text);
    // The inner line reaches both listeners before second gets the outer one. The late listener is
    // absent, as it joined after "inner" was done and while "outer" was still under way.
    EXPECT_EQ(order, (std::vector<std::string>{"first:outer", "first:inner", "second:inner", "second:outer"}));

    seen.clear();
    EngineLog::Info("next");
    order.clear();
    for (const Seen& s : seen) order.push_back(s.who + ":" + s.text);
    EXPECT_EQ(order, (std::vector<std::string>{"first:next", "second:next", "late:next"}));
    EngineLog::RemoveListener(first);
    EngineLog::RemoveListener(second);
    EngineLog::RemoveListener(*late);
}

TEST(EngineLogTest, ListenerRemovedDuringDispatchIsNotCalledAfterwards) {
    ScopedLogCapture quiet;
    int secondCalls = 0;
    // Declared before the first listener, which captures it by reference and reads it at dispatch,
    // when the real token is in place.
    EngineLog::ListenerToken second = 0;
    const auto first = EngineLog::AddListener(
        [&](const std::string&, const std::string&, LogKind) { EngineLog::RemoveListener(second); });
    second = EngineLog::AddListener([&](const std::string&, const std::string&, LogKind) { ++secondCalls; });
    EngineLog::Info("x");
    // The first listener runs earlier and removes the second, so the removal counts within the
    // same dispatch.
    EXPECT_EQ(secondCalls, 0);
    EngineLog::RemoveListener(first);
    EngineLog::RemoveListener(12345);  // unknown: ignored
}

TEST(EngineLogTest, ConsoleSinkReceivesEveryLine) {
    std::vector<std::string> console;
    EngineLog::SetConsoleSink([&](LogKind kind, const std::string& text, const std::string&) {
        console.push_back(std::string(engine::ToString(kind)) + ":" + text);
    });
    EngineLog::Warning("careful");
    // An empty function takes the sink out; the old one refers to the local vector and must not
    // outlive it.
    EngineLog::SetConsoleSink({});
    EXPECT_EQ(console, (std::vector<std::string>{"Warning:careful"}));
}

TEST(EngineLogTest, AThrowingListenerDoesNotBreakTheCallerOrTheOthers) {
    ScopedLogCapture capture;
    // Registered first, so that it throws before the good listener has its turn.
    const auto bad = EngineLog::AddListener(
        [](const std::string&, const std::string&, LogKind) { throw std::runtime_error("listener broke"); });
    int after = 0;
    const auto good = EngineLog::AddListener([&](const std::string&, const std::string&, LogKind) { ++after; });
    EXPECT_NO_THROW(EngineLog::Error("x"));
    EXPECT_EQ(after, 1);
    EngineLog::RemoveListener(bad);
    EngineLog::RemoveListener(good);
}
