/*
 * Tests the two kinds of listener a UiEvent holds: persistent ones, which name a target object and
 * a message, and code ones, which are callables. Invoke runs the persistent ones first; a copy
 * takes over just those, while a move keeps the code listeners too. Calls are mostly logged in
 * events, and Take() empties that log, so each check sees what happened since the one before.
 */
#include "platform/ui/UiEvent.h"

#include <gtest/gtest.h>

#include "fixtures/MessageSink.h"
#include "fixtures/UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextureImage.h"

using engine::Button;
using engine::SceneObject;
using engine::InputSimulator;
using engine::UiEvent;

class UiEventTest : public UiFixture {};

TEST_F(UiEventTest, TemplateListenersRunFirstAndSurviveRemoveAllListeners) {
    SceneObject* sink = world.CreateObject("Sink");
    sink->AddComponent<MessageSink>(events, "OnOk");
    UiEvent<> event;
    event.AddListener([&] { events.Record("code1"); });
    event.AddPersistentListener(sink->GetHandle(), "OnOk", "x");
    const auto second = event.AddListener([&] { events.Record("code2"); });
    event.Invoke();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"Sink.OnOk(x)", "code1", "code2"}));

    event.RemoveListener(second);
    event.Invoke();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"Sink.OnOk(x)", "code1"}));

    event.RemoveAllListeners();
    event.AddListener([&] { events.Record("new"); });
    event.Invoke();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"Sink.OnOk(x)", "new"}));

    const UiEvent<> copy = event;
    EXPECT_EQ(copy.PersistentListenerCount(), 1u);
    EXPECT_EQ(copy.ListenerCount(), 0u) << "code listeners belong to the original";
}

TEST_F(UiEventTest, ListenersChangedDuringInvokeTakeEffectNextTime) {
    UiEvent<int> event;
    int calls = 0;
    // The first listener clears the list it runs from and then goes on using its captures, so
    // Invoke has to keep it alive. The second still runs, 1 + 10 = 11; the replacement waits for
    // the next Invoke and adds 100.
    event.AddListener([&](int v) {
        calls += v;
        event.RemoveAllListeners();
        event.AddListener([&](int w) { calls += 100 * w; });
    });
    event.AddListener([&](int v) { calls += 10 * v; });
    event.Invoke(1);
    EXPECT_EQ(calls, 11);
    event.Invoke(1);
    EXPECT_EQ(calls, 111);
}

TEST_F(UiEventTest, ACloneOfATemplateTargetsItsOwnObjects) {
    SceneObject* root = world.CreateTemplate("Dialog");
    SceneObject* buttonObject = world.CreateObject("Ok", root);
    buttonObject->AddComponent<engine::UiRect>();
    buttonObject->AddComponent<engine::TextureImage>();
    auto* button = buttonObject->AddComponent<Button>();
    root->AddComponent<MessageSink>(events, "OnOk");
    // The target lies inside the template, so in the clone it becomes the clone's own root; the
    // name "Dialog(Clone)" in the log shows it.
    button->onClick.AddPersistentListener(root->GetHandle(), "OnOk");
    button->onClick.AddListener([&] { events.Record("template's code listener"); });

    SceneObject* copy = world.Instantiate(*root, canvasObject);
    auto* copied = copy->Transform().Find("Ok")->Owner().GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    copied->Press();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"Dialog(Clone).OnOk()"}));

    input.Tap(InputSimulator::ScreenCenterOf(copied->Owner()));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"Dialog(Clone).OnOk()"}));
}

TEST_F(UiEventTest, EventsMovedByAGrowingVectorKeepTheirCodeListeners) {
    std::vector<UiEvent<>> list(1);
    list[0].AddListener([&] { events.Record("code"); });
    // Growth moves the elements only if the move constructor is noexcept; otherwise std::vector
    // copies a copyable type, and the code listener would be lost.
    for (int i = 0; i < 32; ++i) list.emplace_back();
    ASSERT_EQ(list[0].ListenerCount(), 1u);
    list[0].Invoke();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"code"}));
    const UiEvent<> copy = list[0];
    EXPECT_EQ(copy.ListenerCount(), 0u) << "a copy still takes template listeners only";
}
