/*
 * Runs UI components whose callbacks destroy the window they live in, schedule its destruction, or
 * replace themselves while still running. The tests loop over these acts, and often over a table
 * of events too: they build a small scene, install a callback that passes the act to Do, trigger
 * the event, then count calls or compare recorded events. A callback that carries kCapture reads
 * it after acting, which is valid only if the component kept the closure alive during the call. A
 * handle to the destroyed object tells whether raw pointers into the scene may still be used. The
 * world, the log and the event record are shared by all rounds of a test, so a round has to remove
 * its objects and empty the record before the next one starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "ui/animation/UIAnimationBaseCtrl.h"
#include "ui/controls/IScrollWindow.h"
#include "ui/controls/SelectBtnCoolTime.h"
#include "ui/controls/TextScroller.h"
#include "ui/controls/UIScroller.h"
#include "ui/controls/UIScrollerLine.h"
#include "ui/effects/DestroySelf.h"
#include "ui/effects/PlayFrameEffect.h"

using engine::SceneObject;

namespace {

// What the listener or delegate does.
enum class Act { DestroyAtOnce, DestroyLater, ReplaceSelf };
// Used in the trace text, so a failing round names its act.
const char* ActName(Act act) {
    switch (act) {
        case Act::DestroyAtOnce:
            return "destroys its object at once";
        case Act::DestroyLater:
            return "destroys its object later";
        case Act::ReplaceSelf:
            return "replaces or clears itself, then reads its capture";
    }
    return "";
}
// Long enough to live on the heap, so that reading a freed capture is seen.
const std::string kCapture = "a capture held on the heap, past any small-string buffer";

// Game code on an object: runs its handlers when the object is switched on or off.
class ActiveHandler : public engine::Behaviour {
  public:
    std::function<void()> onEnable;
    std::function<void()> onDisable;

  protected:
    // Calls through a local copy, since the handler may destroy this component or assign the
    // field. The copy keeps the closure and its captures alive until the call returns. An empty
    // handler is skipped.
    void OnEnable() override {
        if (auto f = onEnable) f();
    }
    void OnDisable() override {
        if (auto f = onDisable) f();
    }
};

}  // namespace

class CallbackReentryListsTest : public UiFixture {
  protected:
    // The delegate's act on its object (the window holding the component); replace runs
    // the component's own way of replacing or clearing the delegate.
    void Do(Act act, SceneObject* window, const std::function<void()>& replace) {
        // Only ReplaceSelf uses replace, so callers without a delegate to swap pass an empty
        // lambda. DestroyImmediate has finished when it returns, and from then on pointers to the
        // window, its children and their components are dead. Destroy leaves them usable until the
        // end of the frame.
        switch (act) {
            case Act::DestroyAtOnce:
                world.DestroyImmediate(window);
                break;
            case Act::DestroyLater:
                world.Destroy(window);
                break;
            case Act::ReplaceSelf:
                replace();
                break;
        }
    }
    // A window holding a scroll view (no inertia, set positions stay) over a content whose
    // top-left corner is its origin.
    struct ListSceneParts {
        // The world owns these objects, and all of them go with the window, so check a handle to
        // it before using them after an act.
        SceneObject* window;
        SceneObject* view;
        engine::ScrollPane* scroll;
        engine::UiRect* content;
    };
    ListSceneParts ListScene() {
        SceneObject* window = MakeUi("Window", {0, 0}, {300, 700});
        SceneObject* view = MakeUi("View", {0, 0}, {200, 630}, window);
        auto* scroll = view->AddComponent<engine::ScrollPane>();
        scroll->movementType = engine::ScrollPane::MovementType::Unrestricted;
        scroll->inertia = false;
        auto* rect = MakeUi("Content", {0, 0}, {200, 0}, view)->GetComponent<engine::UiRect>();
        // With anchors and pivot at the top left, a positive y moves the content up by that many
        // pixels. With 100 px cells, y = 315 puts three whole cells above the view's top edge and
        // y = 1000 puts ten there.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        scroll->content = engine::Handle<engine::UiRect>(rect);
        return {window, view, scroll, rect};
    }
};

// ---- Recycling lists

namespace {

// Answers a list's requests without being an engine object, so the list's end does not destroy it.
// onAsk has to be set before the list asks: calling an empty std::function throws
// std::bad_function_call.
class AskingWindow : public IScrollWindow {
  public:
    std::function<void(int)> onAsk;
    void FreshScrollItem(int n) override { onAsk(n); }
    void Reset() override {}
};

}  // namespace

TEST_F(CallbackReentryListsTest, RecyclingListOwners) {
    struct Row {
        const char* event;
        bool grid;
        bool byScroll;  // else by Init
    } rows[] = {
        {"UIScroller: asked for an entry during Init", false, false},
        {"UIScroller: asked for an entry during a scroll", false, true},
        {"UIScrollerLine: the refresh action during Init", true, false},
        {"UIScrollerLine: the refresh action during a scroll", true, true},
    };
    for (const Row& row : rows) {
        for (Act act : {Act::DestroyAtOnce, Act::DestroyLater, Act::ReplaceSelf}) {
            SCOPED_TRACE(std::string(row.event) + ", " + ActName(act));
            log.Clear();
            auto [window, view, scroll, rect] = ListScene();
            // Turns false once the window is destroyed, while the raw pointers beside it do not
            // change.
            const engine::Handle<SceneObject> life = window->GetHandle();
            int asks = 0;
            // Rows that act during Init are armed from the start. Scroll rows stay unarmed through
            // Init, so its requests are only counted and the list is filled normally before the
            // scroll.
            bool armed = !row.byScroll;
            std::function<void(int)> ask = [&, capture = kCapture](int n) {
                events.Record("ask " + std::to_string(n));
                ++asks;
                if (!armed) return;
                // Disarmed before acting, so a request made from inside Do, or later in the same
                // event, is counted but does not act a second time.
                armed = false;
                // An Init with no owner or action and zero entries is how both lists drop the
                // callback that is running at this moment. The component is looked up on the view
                // because the pointers made in start are out of scope here.
                Do(act, window, [&] {
                    if (row.grid)
                        view->GetComponent<UIScrollerLine>()->Init(nullptr, 0);
                    else
                        view->GetComponent<UIScroller>()->Init(nullptr, 0);
                });
                events.Record(capture.substr(0, 1));
            };
            // The list is given this object's address, so it must outlive the list. It does: the
            // window is gone, at the latest after the frame that follows the Destroy below, before
            // this scope ends.
            AskingWindow owner;
            owner.onAsk = ask;
            const auto start = [&] {
                if (row.grid) {
                    auto* grid = view->AddComponent<UIScrollerLine>();
                    grid->_movement = UIScrollerLine::Arrangement::Vertical;
                    grid->cellHeight = 100;
                    grid->maxPerLine = 1;
                    grid->viewCount = 6;
                    grid->_content = engine::Handle<engine::UiRect>(rect);
                    grid->ScrollView = engine::Handle<engine::ScrollPane>(scroll);
                    grid->Init(ask, 20);
                } else {
                    auto* list = view->AddComponent<UIScroller>();
                    list->_movement = UIScroller::Arrangement::Vertical;
                    list->cellHeight = 100;
                    list->_content = engine::Handle<engine::UiRect>(rect);
                    list->ScrollView = engine::Handle<engine::ScrollPane>(scroll);
                    const engine::Handle<engine::Component> self = list->GetHandle();
                    // The one-axis list is connected to the scroll view by hand here, the grid is
                    // not. The listener holds a handle instead of the pointer because the scroll
                    // view may still report after the list is destroyed; Get then yields null and
                    // the call is skipped.
                    scroll->onValueChanged.AddListener([self](engine::Vector2 pos) {
                        if (auto* l = dynamic_cast<UIScroller*>(self.Get())) l->OnValueChange(pos);
                    });
                    list->Init(&owner, 20);
                }
            };
            RunFrames(1);
            start();
            if (row.byScroll) {
                // Drops the requests counted during Init, so the count of 1 expected below covers
                // the scroll alone.
                asks = 0;
                armed = true;
                rect->SetAnchoredPosition({0, 315});  // three cells on
                RunFrames(1);
            }
            if (act == Act::DestroyAtOnce) {
                EXPECT_FALSE(life);
                EXPECT_EQ(asks, 1) << "nothing more asked once the list was destroyed";
            }
            // Init rows call Destroy outside any frame, so the window needs this one to disappear.
            // Scroll rows have already had their frame.
            RunFrames(1);
            // The condition is false for ReplaceSelf whatever the handle says, so only the two
            // destroying acts require the window to be gone.
            EXPECT_FALSE(act != Act::ReplaceSelf && life);
            const int before = asks;
            if (life) {
                // Moves far enough to bring new indexes into view, which would make a list that
                // still had its owner ask again.
                rect->SetAnchoredPosition({0, 1000});
                RunFrames(1);
                if (act == Act::ReplaceSelf) {
                    EXPECT_EQ(asks, before) << "the cleared owner is not asked";
                }
                world.Destroy(window);
                RunFrames(1);
            }
            events.Clear();
        }
    }
}

TEST_F(CallbackReentryListsTest, GridEntryParkingCallbacks) {
    for (Act act : {Act::DestroyAtOnce, Act::DestroyLater, Act::ReplaceSelf}) {
        SCOPED_TRACE(ActName(act));
        log.Clear();
        // Window, view and scroll pane are set up as for the lists above, but here the callback
        // belongs to an entry of the grid, not to the grid itself.
        auto [window, view, scroll, rect] = ListScene();
        auto* grid = view->AddComponent<UIScrollerLine>();
        grid->_movement = UIScrollerLine::Arrangement::Vertical;
        grid->cellHeight = 100;
        grid->maxPerLine = 1;
        grid->viewCount = 6;
        grid->_content = engine::Handle<engine::UiRect>(rect);
        grid->ScrollView = engine::Handle<engine::ScrollPane>(scroll);
        const engine::Handle<SceneObject> life = window->GetHandle();
        int parked = 0;
        bool armed = true;
        // The action supplies an entry for each index it is asked for by appending it to
        // _itemList. With one cell per line and a viewCount of 6, Init fills the window with six
        // entries.
        grid->Init(
            [&](int n) {
                auto entry = std::make_shared<ItemIndexLine>();
                entry->SetScroller(grid);
                entry->SetIndex(n);
                // The callback keeps a plain pointer to its entry. Capturing the shared_ptr would
                // make the entry own itself through its own callback, and it would never be freed.
                ItemIndexLine* raw = entry.get();
                entry->OnSetFalseDel = [&, raw, capture = kCapture] {
                    ++parked;
                    if (armed) {
                        armed = false;
                        // Assigns the very std::function that is executing. The replacement does
                        // not touch parked, so the total counts only runs of the callbacks
                        // installed at creation.
                        Do(act, window, [&] { raw->OnSetFalseDel = [&] { events.Record("replacement"); }; });
                    }
                    events.Record(capture.substr(0, 1));
                };
                grid->_itemList.push_back(entry);
            },
            20);
        RunFrames(1);
        // Ten cells of 100 px: the window moves on to index 10, so entries 0 to 5 all leave it and
        // are parked in one pass.
        rect->SetAnchoredPosition({0, 1000});  // every entry leaves the window
        RunFrames(1);
        if (act == Act::DestroyAtOnce) {
            EXPECT_FALSE(life);
            EXPECT_EQ(parked, 1) << "nothing more parked once the grid was destroyed";
        } else {
            // The first callback's act must not cut the pass short: with Destroy the grid exists
            // until the end of the frame, and a replaced callback concerns its own entry only. All
            // six are therefore parked, each once.
            EXPECT_EQ(parked, 6);
        }
        RunFrames(1);
        if (life) world.Destroy(window);
        RunFrames(1);
        events.Clear();
    }
}

// ---- Text scrollers

TEST_F(CallbackReentryListsTest, TextScrollerDragActions) {
    enum class Event { BeginDrag, EndDrag, DelayedResume };
    struct Row {
        const char* name;
        Event event;
    } rows[] = {
        {"the begin-drag action", Event::BeginDrag},
        {"the end-drag action", Event::EndDrag},
        {"the end-drag action, resumed 0.7 s later", Event::DelayedResume},
    };
    for (const Row& row : rows) {
        for (Act act : {Act::DestroyAtOnce, Act::DestroyLater, Act::ReplaceSelf}) {
            SCOPED_TRACE(std::string(row.name) + ", " + ActName(act));
            log.Clear();
            SceneObject* window = MakeUi("Window", {0, 0}, {1000, 200});
            SceneObject* view = MakeUi("Log", {0, 0}, {924, 100}, window);
            auto* scroll = view->AddComponent<engine::ScrollPane>();
            SceneObject* bar = MakeUi("Bar", {0, 0}, {20, 100}, window);
            auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
            scroll->SetVerticalScrollbar(scrollbar);
            auto* root = MakeUi("Root", {0, 0}, {924, 0}, view)->GetComponent<engine::UiRect>();
            scroll->content = engine::Handle<engine::UiRect>(root);
            auto* scroller = view->AddComponent<TextScroller>();
            scroller->MyScrollView = engine::Handle<engine::ScrollPane>(scroll);
            scroller->RootTextItem = engine::Handle<engine::UiRect>(root);
            const engine::Handle<SceneObject> life = window->GetHandle();
            int calls = 0;
            std::function<void()> action = [&, capture = kCapture] {
                ++calls;
                // Clears both drag actions, including the one now running, and so covers a
                // component that drops its delegate through its own setter.
                Do(act, window, [&] { scroller->SetDragAction(nullptr, nullptr, false); });
                events.Record(capture.substr(0, 1));
            };
            const bool onBegin = row.event == Event::BeginDrag;
            // The action under test takes one of the two places and the other stays null. The last
            // argument is true only in the EndDrag row; in the DelayedResume row it is false, and
            // the end action comes 0.7 s after the drag.
            scroller->SetDragAction(onBegin ? action : nullptr, onBegin ? nullptr : action, true,
                                    row.event == Event::EndDrag);
            // Half way, so the bar is at neither end of its range when the drag happens.
            scrollbar->SetValue(0.5f);
            engine::PointerEvent event;
            scroller->OnBeginDrag(event);
            // Begin rows stop here, as their action has already run and may have destroyed the
            // scroller. In the end rows nothing has acted yet, so the scroller is still there.
            if (life && !onBegin) {
                scroller->OnEndDrag(event);
                RunFrames(12);  // past 0.7 s
            }
            // The EndDrag row has also waited the twelve frames by now, so a count of 1 shows that
            // the delayed path does not run the action again.
            EXPECT_EQ(calls, 1);
            RunFrames(1);
            // The frame before this lets a Destroy take effect, so the window must survive exactly
            // when the act was ReplaceSelf.
            EXPECT_EQ(act == Act::ReplaceSelf, static_cast<bool>(life));
            if (life) world.Destroy(window);
            RunFrames(1);
            events.Clear();
        }
    }
}

// ---- Tween controller

TEST_F(CallbackReentryListsTest, TweenEndCallbacks) {
    struct Row {
        const char* name;
        bool emptyList;  // ends inside DoSelfAnimation, else in a frame
        bool endInactive;
    } rows[] = {
        {"the end callback of an empty play", true, false},
        {"the end callback of a play ending in a frame", false, false},
        {"the end callback after the target was hidden", false, true},
    };
    for (const Row& row : rows) {
        for (Act act : {Act::DestroyAtOnce, Act::DestroyLater, Act::ReplaceSelf}) {
            SCOPED_TRACE(std::string(row.name) + ", " + ActName(act));
            log.Clear();
            SceneObject* window = MakeUi("Window", {0, 0}, {100, 100});
            SceneObject* target = MakeUi("Target", {0, 0}, {10, 10}, window);
            auto* ctrl = window->AddComponent<UIAnimationBaseCtrl>();
            ctrl->m_AnimationObj = target->GetHandle();
            ctrl->m_PlayEndInactive = row.endInactive;
            // Without entries the play is over before DoSelfAnimation returns, so the callback
            // runs inside that call. With a 0.125 s entry it runs in one of the frames that
            // follow.
            if (!row.emptyList) {
                auto entry = std::make_shared<AnimationData>();
                entry->m_Duration = 0.125f;
                ctrl->m_AnimationData.push_back(entry);
            }
            const engine::Handle<SceneObject> life = window->GetHandle();
            int calls = 0;
            ctrl->m_OverCallBack = [&, capture = kCapture] {
                ++calls;
                // The controller clears its callback when the play ends, and a callback assigned
                // during the call is cleared as well. The replacement must therefore never record
                // anything.
                Do(act, window, [&] { ctrl->m_OverCallBack = [&] { events.Record("replacement"); }; });
                events.Record(capture.substr(0, 1));
            };
            ctrl->DoSelfAnimation();
            RunFrames(4);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
            // ctrl is a component of the window, so it may be read only while the window exists.
            if (life) {
                EXPECT_FALSE(ctrl->m_OverCallBack) << "a callback set during the call is cleared too";
                world.Destroy(window);
            }
            RunFrames(1);
            // Exactly one "a", the first letter of kCapture: the callback ran once, its capture
            // was still readable and no replacement followed. Taking the events also leaves the
            // record empty for the next round.
            EXPECT_EQ(events.Take(), std::vector<std::string>{"a"});
        }
    }
}

TEST_F(CallbackReentryListsTest, TweenTargetHandlersThatCloseTheWindow) {
    // The controller switches its target on to play and off at the end (m_PlayEndInactive);
    // the target's handlers close the window holding both.
    struct Row {
        const char* name;
        bool onDisable;
    } rows[] = {
        {"the target's enable handler during DoSelfAnimation", false},
        {"the target's disable handler at the end of the play", true},
    };
    for (const Row& row : rows) {
        // ReplaceSelf is left out because the handlers belong to the target, not to the controller
        // being tested.
        for (Act act : {Act::DestroyAtOnce, Act::DestroyLater}) {
            SCOPED_TRACE(std::string(row.name) + ", " + ActName(act));
            log.Clear();
            SceneObject* window = MakeUi("Window", {0, 0}, {100, 100});
            SceneObject* target = MakeUi("Target", {0, 0}, {10, 10}, window);
            // Switched off before the handler is added, so the enable handler first runs when
            // DoSelfAnimation shows the target and not during setup.
            target->SetActive(false);
            auto* handler = target->AddComponent<ActiveHandler>();
            (row.onDisable ? handler->onDisable : handler->onEnable) = [&] { Do(act, window, [] {}); };
            auto* ctrl = window->AddComponent<UIAnimationBaseCtrl>();
            ctrl->m_AnimationObj = target->GetHandle();
            ctrl->m_PlayEndInactive = true;
            auto entry = std::make_shared<AnimationData>();
            entry->m_Duration = 0.125f;
            ctrl->m_AnimationData.push_back(entry);
            ctrl->m_OverCallBack = [&] { events.Record("over"); };
            const engine::Handle<SceneObject> life = window->GetHandle();
            ctrl->DoSelfAnimation();
            RunFrames(4);
            EXPECT_FALSE(life);
            // Destroyed at once, the controller must not reach its end callback, so "over" may not
            // appear. With Destroy it lives until the end of the frame and may still finish, so
            // that record is dropped unchecked.
            if (act == Act::DestroyAtOnce) {
                EXPECT_TRUE(events.Take().empty()) << "a destroyed controller ends nothing";
            } else {
                events.Clear();
            }
            EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
        }
    }
}

TEST_F(CallbackReentryListsTest, SelectionButtonControllersEndCallbacks) {
    // Selecting plays each controller; the first one's end callback closes the window.
    for (Act act : {Act::DestroyAtOnce, Act::DestroyLater, Act::ReplaceSelf}) {
        SCOPED_TRACE(ActName(act));
        log.Clear();
        SceneObject* window = MakeUi("Window", {0, 0}, {200, 200});
        SceneObject* button = MakeUi("Button", {0, 0}, {100, 100}, window);
        auto* select = button->AddComponent<SelectBtnCoolTime>();
        select->m_ImageSelected = engine::MakeHandle(
            MakeUi("Frame", {0, 0}, {110, 110}, button)->AddComponent<engine::SpriteImage>());
        select->m_IconImage =
            engine::MakeHandle(MakeUi("Icon", {0, 0}, {80, 80}, button)->AddComponent<engine::SpriteImage>());
        for (const char* name : {"first", "second"}) {
            auto* ctrl = MakeUi(name, {0, 0}, {10, 10}, button)->AddComponent<UIAnimationBaseCtrl>();
            // The controller targets its own object and has no animation entries, so its end
            // callback runs inside SwitchSelect. That is why the events can be compared below
            // without running a frame.
            ctrl->m_AnimationObj = ctrl->Owner().GetHandle();  // an empty list: ends at once
            select->m_Ani.push_back(engine::MakeHandle(ctrl));
        }
        const engine::Handle<SceneObject> life = window->GetHandle();
        UIAnimationBaseCtrl* first = select->m_Ani[0].Get();
        // m_Ani is played in order, so this callback acts while the second controller is still
        // waiting for its turn.
        first->m_OverCallBack = [&, capture = kCapture] {
            events.Record("first over");
            Do(act, window, [&] { first->m_OverCallBack = nullptr; });
            events.Record(capture.substr(0, 1));
        };
        select->m_Ani[1]->m_OverCallBack = [&] { events.Record("second over"); };
        select->SwitchSelect(true);
        // DestroyImmediate takes both controllers with the window, and the selection must stop
        // there. In the other two cases the second controller still exists and has to play, so
        // "second over" follows.
        if (act == Act::DestroyAtOnce) {
            EXPECT_EQ(events.Take(), (std::vector<std::string>{"first over", "a"}));
        } else {
            EXPECT_EQ(events.Take(), (std::vector<std::string>{"first over", "a", "second over"}));
        }
        EXPECT_EQ(log.Count(engine::LogKind::Error), 0u) << "no missing controller reported";
        if (life) world.Destroy(window);
        RunFrames(1);
    }
}

// ---- Pooled effects

TEST_F(CallbackReentryListsTest, TimedEffectChildThatClosesTheEffect) {
    // Enabling the effect switches its children on; the first child's handler destroys it.
    for (Act act : {Act::DestroyAtOnce, Act::DestroyLater}) {
        SCOPED_TRACE(ActName(act));
        log.Clear();
        SceneObject* fxObject = world.CreateObject("Fx");
        // Kept inactive while it is configured, so its first enable, further down, already finds
        // the children and the delayed entry.
        fxObject->SetActive(false);
        auto* fx = fxObject->AddComponent<DestroySelf>();
        fx->Init("fx", [&] { events.Record("released"); });
        for (const char* name : {"a", "b"}) {
            SceneObject* child = world.CreateObject(name, fxObject);
            child->SetActive(false);
            // The name is copied into the handler because the handler runs after the loop, when a
            // reference to the loop variable would dangle.
            child->AddComponent<ActiveHandler>()->onEnable = [&, name = std::string(name)] {
                events.Record(name + " on");
                if (name == "a") Do(act, fxObject, [] {});
            };
            fx->m_EnableList.push_back(engine::MakeHandle(&child->Transform()));
        }
        fx->m_ActiveList.push_back({0.5f, {}});  // a delayed entry: the routine would start
        fxObject->SetActive(true);
        RunFrames(1);
        // Destroyed at once, the effect releases itself and must not go on to switch "b" on. With
        // Destroy it finishes enabling its children first, and the release comes at the end of the
        // frame.
        if (act == Act::DestroyAtOnce) {
            EXPECT_EQ(events.Take(), (std::vector<std::string>{"a on", "released"}));
        } else {
            EXPECT_EQ(events.Take(), (std::vector<std::string>{"a on", "b on", "released"}));
        }
        EXPECT_EQ(log.Count(engine::LogKind::Error), 0u) << "no routine started on a destroyed effect";
    }
}

TEST_F(CallbackReentryListsTest, PooledEffectReleaseCallbacks) {
    // make adds the effect with its release callback and returns the effect's Init with no
    // callback (what a pool does to take it back).
    using Make = std::function<std::function<void()>(SceneObject&, std::function<void()>)>;
    struct Row {
        const char* name;
        Make make;
        bool destroyImmediately;  // else by Destroy
    };
    // The returned function holds a plain pointer to the effect, so it may be called only while
    // the component exists. Here that is from inside the release callback.
    const Make makeDestroySelf = [](SceneObject& o, std::function<void()> release) {
        auto* fx = o.AddComponent<DestroySelf>();
        fx->Init("fx", std::move(release));
        return std::function<void()>([fx] { fx->Init("fx", nullptr); });
    };
    const Make makeFrames = [](SceneObject& o, std::function<void()> release) {
        auto* fx = o.AddComponent<PlayFrameEffect>();
        fx->PlayOnEnable = false;
        fx->Init("fx", std::move(release));
        return std::function<void()>([fx] { fx->Init("fx", nullptr); });
    };
    const Row rows[] = {
        {"DestroySelf, destroyed at once", makeDestroySelf, true},
        {"DestroySelf, destroyed at the end of the frame", makeDestroySelf, false},
        {"PlayFrameEffect, destroyed at once", makeFrames, true},
        {"PlayFrameEffect, destroyed at the end of the frame", makeFrames, false},
    };
    for (const Row& row : rows) {
        for (Act act : {Act::DestroyAtOnce, Act::DestroyLater, Act::ReplaceSelf}) {
            SCOPED_TRACE(std::string(row.name) + ", " + ActName(act));
            log.Clear();
            SceneObject* window = world.CreateObject("Fx");
            int calls = 0;
            // Declared ahead of make because the callback refers to it, but filled only when make
            // returns. The release callback must not run before that, and it does not, as nothing
            // destroys the object until later.
            std::function<void()> reinit;
            reinit = row.make(*window, [&, capture = kCapture] {
                ++calls;
                // The object is already being destroyed when this runs, so the two destroying acts
                // ask for its destruction again from within it. The count of 1 below shows that
                // this does not release the effect twice.
                Do(act, window, reinit);
                events.Record(capture.substr(0, 1));
            });
            if (row.destroyImmediately)
                world.DestroyImmediate(window);
            else
                world.Destroy(window);
            // A Destroy takes effect at the end of the first frame; the second would reveal a
            // release that came again.
            RunFrames(2);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(events.Take(), std::vector<std::string>{"a"});
        }
    }
}
