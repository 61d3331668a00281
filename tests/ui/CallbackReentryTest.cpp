// Callbacks that destroy their own object or drop themselves while they run, as game code's
// do (a close button destroys its window; a one-shot handler clears itself), over every UI
// component that calls out. For each row "a listener or delegate does X during event Y":
// no sanitizer report, the callback under test ran, and after "destroys its object at once"
// nothing more runs for that object (no sentinel records after the callback).
//
// Adding a row:
//  1. Write a factory `Subject Make...(CallbackReentryTest& t)` that builds the component
//     (under t.canvasObject, with t.MakeUi), installs t.Callback<Args...>() as the callback
//     under test (Args: the callback's parameters) and, where the component calls out again
//     after it, t.Sentinel<Args...>("name") as those later callbacks; it returns the object
//     that the destroy actions destroy, how the callback clears or replaces itself (run from
//     inside it), and how to drive the event.
//  2. Add it to Table() with add(component, event, &Make...), which makes one row per action
//     (or give the actions it supports). Keep each component family in its own block.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "fixtures/GestureFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSimulator.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RichTextInput.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiTrigger.h"
#include "ui/animation/UIAnimationBaseCtrl.h"
#include "ui/controls/IScrollWindow.h"
#include "ui/controls/SelectBtnCoolTime.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/TextScroller.h"
#include "ui/controls/TriggerButton.h"
#include "ui/controls/UIScroller.h"
#include "ui/controls/UIScrollerLine.h"
#include "ui/effects/DestroySelf.h"
#include "ui/effects/PlayFrameEffect.h"

using engine::Handle;
using engine::InputEvent;
using engine::PointerEvent;
using engine::SceneObject;
using engine::UiRect;
using engine::UiTrigger;
using engine::Vector2;
using Events = std::vector<std::string>;

// What the callback under test does while it runs.
enum class Act {
    DestroysAtOnce,  // DestroyImmediate on the subject's object
    DestroysLater,   // Destroy: at the end of the frame
    ClearsItself,    // clears or replaces its own callback, then reads its captures
};
constexpr std::initializer_list<Act> kEveryAct{Act::DestroysAtOnce, Act::DestroysLater, Act::ClearsItself};

struct Subject {
    Handle<SceneObject> object;  // what the destroy actions destroy
    std::function<void()> clear;  // clears or replaces the callback under test
    std::function<void()> fire;   // drives the event during which the callback runs
};

class CallbackReentryTest;
using Factory = Subject (*)(CallbackReentryTest&);

struct Row {
    std::string component;
    std::string event;
    Factory make;
    Act act;
};

std::string ActName(Act act) {
    switch (act) {
        case Act::DestroysAtOnce: return "destroys its object at once";
        case Act::DestroysLater: return "destroys its object later";
        case Act::ClearsItself: return "clears or replaces itself, then reads its capture";
    }
    return "?";
}

void PrintTo(const Row& row, std::ostream* os) { *os << row.component << ", " << row.event << ": " << ActName(row.act); }

class CallbackReentryTest : public GestureFixture, public ::testing::WithParamInterface<Row> {
  public:
    using GestureFixture::RunTimedFrames;
    using UiFixture::canvasObject;
    using UiFixture::input;
    using UiFixture::MakeUi;
    using UiFixture::Screen;
    using WorldFixture::world;

    // The callback under test: does the row's action, then reads what it captured (a
    // string on the heap, and the fixture pointer) and its string arguments.
    template <class... Args>
    std::function<void(Args...)> Callback() {
        return [self = this, capture = std::string(kCapture)](Args... args) {
            self->Perform();
            self->events.Record(capture == kCapture ? "read" : "read a changed capture");
            (self->ReadArgument(args), ...);
        };
    }
    // A callout that comes after the one under test; records its name when it runs.
    template <class... Args>
    std::function<void(Args...)> Sentinel(std::string name) {
        return [self = this, name](Args...) { self->events.Record(name); };
    }

    // The same into a callback field of any signature.
    template <class... Args>
    void SetCallback(std::function<void(Args...)>& field) {
        field = Callback<Args...>();
    }
    template <class... Args>
    void SetSentinel(std::function<void(Args...)>& field, std::string name) {
        field = Sentinel<Args...>(std::move(name));
    }

    static Vector2 At(const SceneObject& o) { return engine::InputSimulator::ScreenCenterOf(o); }
    // Presses at from, moves to `to` in steps of at most 20 px (a frame after each when
    // frames is set), releases there.
    void DragPath(Vector2 from, Vector2 to, bool frames = false) {
        input.Press(from);
        const int steps = 1 + static_cast<int>((to - from).Magnitude() / 20);
        for (int i = 1; i <= steps; ++i) {
            input.MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
            if (frames) RunTimedFrames(1);
        }
        input.Release();
    }

    // A gesture button with an image to take the pointer, 200 x 80 at pos from the centre.
    TriggerButton* MakeGestureButton(const std::string& name, Vector2 pos) {
        SceneObject* o = MakeUi(name, pos, {200, 80});
        o->AddComponent<engine::SpriteImage>();
        return o->AddComponent<TriggerButton>();
    }

    // Long enough to live on the heap.
    static constexpr const char* kCapture = "a capture long enough to live on the heap";
    Subject subject;
    int calls = 0;
    std::size_t argumentBytes = 0;

  private:
    void Perform() {
        ++calls;
        events.Record("acted");
        switch (GetParam().act) {
            case Act::DestroysAtOnce: world.DestroyImmediate(subject.object.Get()); break;
            case Act::DestroysLater: world.Destroy(subject.object.Get()); break;
            case Act::ClearsItself: subject.clear(); break;
        }
    }
    template <class A>
    void ReadArgument(const A& a) {
        if constexpr (std::is_same_v<std::decay_t<A>, std::string>)
            for (char c : a) argumentBytes += c != 0;
    }
};

TEST_P(CallbackReentryTest, NoFreedMemoryIsTouchedAndADestroyedObjectDoesNothingMore) {
    const Row& row = GetParam();
    subject = row.make(*this);
    ASSERT_TRUE(subject.object) << "the row names no object";
    ASSERT_TRUE(subject.fire) << "the row has no event";
    ASSERT_TRUE(row.act != Act::ClearsItself || subject.clear) << "the row cannot clear its callback";
    RunTimedFrames(1);  // everything has started
    events.Clear();

    subject.fire();
    RunTimedFrames(2);

    const Events& seen = events.Events();
    const auto acted = std::find(seen.begin(), seen.end(), "acted");
    ASSERT_NE(acted, seen.end()) << "the callback under test never ran";
    if (row.act != Act::DestroysLater) {
        EXPECT_EQ(calls, 1) << "it runs once";
    }
    if (row.act == Act::DestroysAtOnce) {
        EXPECT_EQ(Events(acted, seen.end()), (Events{"acted", "read"})) << "nothing more runs for the destroyed object";
    } else {
        EXPECT_EQ(acted + 1 < seen.end() ? *(acted + 1) : "", "read");
    }
    if (row.act != Act::ClearsItself) {
        EXPECT_FALSE(subject.object) << "the object is gone";
    }
    EXPECT_EQ(log.Count(engine::LogKind::Error) + log.Count(engine::LogKind::Exception), 0u)
        << (log.Lines().empty() ? "" : log.Lines().front().text);
}

namespace {

using Kind = UiTrigger::Kind;

// ---- The gesture button

Subject LongPressEndOnRelease(CallbackReentryTest& t) {
    TriggerButton* b = t.MakeGestureButton("Gesture", {0, 0});
    b->OnLongPressEnd().AddListener(t.Callback<>());
    b->OnOnceClick().AddListener(t.Sentinel<>("once"));
    b->OnDoubleClick().AddListener(t.Sentinel<>("double"));
    const Vector2 at = t.At(b->Owner());
    return {b->Owner().GetHandle(), [b] { b->OnLongPressEnd().RemoveAllListeners(); }, [&t, at] {
                t.input.Press(at);
                t.RunTimedFrames(14);  // past 800 ms
                t.input.Release();
            }};
}

Subject LongPressInTheFrame(CallbackReentryTest& t) {
    TriggerButton* b = t.MakeGestureButton("Gesture", {0, 0});
    b->OnLongPress().AddListener(t.Callback<>());
    b->OnLongPressEnd().AddListener(t.Sentinel<>("longEnd"));
    const Vector2 at = t.At(b->Owner());
    return {b->Owner().GetHandle(), [b] { b->SetOnLongPress({}); }, [&t, at] {
                t.input.Press(at);
                t.RunTimedFrames(14);
                t.input.Release();
            }};
}

// A template pointer-up entry that sends a message to the button's own object.
Subject PointerUpTemplateEntryOnATap(CallbackReentryTest& t) {
    TriggerButton* b = t.MakeGestureButton("Gesture", {0, 0});
    b->RegisterMessage("Close", t.Callback<const std::string&>());
    b->EntryFor(Kind::PointerUp).AddPersistentListener(b->Owner().GetHandle(), "Close");
    b->OnOnceClick().AddListener(t.Sentinel<>("once"));
    const Vector2 at = t.At(b->Owner());
    return {b->Owner().GetHandle(), [b] { b->UnregisterMessage("Close"); }, [&t, at] { t.input.Tap(at); }};
}

// A gesture fired directly by a caller, outside any frame phase: event is the accessor of
// its listeners, fire the call.
template <auto event, void (TriggerButton::*fire)()>
Subject GestureCalled(CallbackReentryTest& t) {
    TriggerButton* b = t.MakeGestureButton("Gesture", {0, 0});
    (b->*event)().AddListener(t.Callback<>());
    return {b->Owner().GetHandle(), [b] { (b->*event)().RemoveAllListeners(); }, [b] { (b->*fire)(); }};
}

// A button dragged 300 px to the right with every drag delegate set: the one under test is
// the callback, the others sentinels. It clears itself, or replaces itself with a sentinel.
template <auto delegate, bool replace = false>
Subject DragDelegate(CallbackReentryTest& t) {
    TriggerButton* b = t.MakeGestureButton("Dragged", {-200, 0});
    b->CanDrag = true;
    t.SetSentinel(b->mBeginDragDel, "begin");
    t.SetSentinel(b->BeginDragParamDel, "beginWithEvent");
    t.SetSentinel(b->OnDragDel, "drag");
    t.SetSentinel(b->OnDragDel_Pure, "dragPure");
    t.SetSentinel(b->EndDragDel, "end");
    t.SetSentinel(b->EndDragParamDel, "endSecond");
    t.SetCallback(b->*delegate);
    const Vector2 from = t.At(b->Owner());
    return {b->Owner().GetHandle(),
            [b, &t] {
                if constexpr (replace)
                    t.SetSentinel(b->*delegate, "replacement");
                else
                    b->*delegate = nullptr;
            },
            [&t, from] { t.DragPath(from, from + Vector2{300, 0}); }};
}
// The same through the setter, which also makes the button not draggable.
Subject BeginDragDelegateSet(CallbackReentryTest& t) {
    Subject s = DragDelegate<&TriggerButton::mBeginDragDel>(t);
    auto* b = s.object->GetComponent<TriggerButton>();
    b->SetBeginDragDel(t.Callback<>());
    s.clear = [b] { b->SetBeginDragDel(nullptr); };
    return s;
}

// A button dragged onto a drop target 400 px to its right: the subject is the target.
Subject DropOnto(CallbackReentryTest& t, TriggerButton* target, std::function<void()> clear) {
    TriggerButton* dragged = t.MakeGestureButton("Dragged", {-200, 0});
    dragged->CanDrag = true;
    const Vector2 from = t.At(dragged->Owner());
    const Vector2 to = t.At(target->Owner());
    return {target->Owner().GetHandle(), std::move(clear), [&t, from, to] { t.DragPath(from, to); }};
}
Subject DropDelegate(CallbackReentryTest& t) {
    TriggerButton* target = t.MakeGestureButton("Target", {200, 0});
    target->SetOnDropDel(t.Callback<SceneObject*, int>());
    return DropOnto(t, target, [target] { target->SetOnDropDel(nullptr); });
}
Subject AttachOnEnter(CallbackReentryTest& t) {
    TriggerButton* target = t.MakeGestureButton("Target", {200, 0});
    target->SetOnDropDel(t.Sentinel<SceneObject*, int>("drop"));
    target->OnDragAttach = t.Callback<SceneObject*, int>();
    return DropOnto(t, target, [target] { target->OnDragAttach = nullptr; });
}
// The dragged button reports leaving its own element.
Subject AttachOnLeavingItself(CallbackReentryTest& t) {
    TriggerButton* b = t.MakeGestureButton("Dragged", {-200, 0});
    b->CanDrag = true;
    b->CanDrop = true;
    b->OnDragAttach = t.Callback<SceneObject*, int>();
    b->EndDragDel = t.Sentinel<PointerEvent&>("end");
    const Vector2 from = t.At(b->Owner());
    return {b->Owner().GetHandle(), [b] { b->OnDragAttach = nullptr; },
            [&t, from] { t.DragPath(from, from + Vector2{300, 0}); }};
}

// ---- The event trigger

// Two entries of the kind; the second one's listener is a sentinel.
Subject TriggerWithEntries(CallbackReentryTest& t, Kind kind, bool throughMessage) {
    SceneObject* o = t.MakeUi("Trigger", {0, 0}, {200, 80});
    o->AddComponent<engine::TextureImage>();
    auto* trigger = o->AddComponent<UiTrigger>();
    if (throughMessage) {
        o->GetComponent<engine::UiRect>()->RegisterMessage("Close", t.Callback<const std::string&>());
        trigger->EntryFor(kind).AddPersistentListener(o->GetHandle(), "Close");
    } else {
        trigger->EntryFor(kind).AddListener(t.Callback<InputEvent&>());
    }
    trigger->triggers.push_back({kind, {}});
    trigger->triggers.back().callback.AddListener(t.Sentinel<InputEvent&>("second entry"));
    trigger->EntryFor(Kind::PointerClick).AddListener(t.Sentinel<InputEvent&>("click"));
    const Vector2 at = t.At(*o);
    return {o->GetHandle(), [trigger] { trigger->triggers.clear(); }, [&t, at] { t.input.Tap(at); }};
}
Subject TriggerPointerDownEntry(CallbackReentryTest& t) { return TriggerWithEntries(t, Kind::PointerDown, false); }
Subject TriggerPointerUpTemplateEntry(CallbackReentryTest& t) { return TriggerWithEntries(t, Kind::PointerUp, true); }

// A trigger on a child of a window whose own trigger has an entry of the kind (a sentinel):
// the child's entry closes the window while the pointer's hover chain is being walked.
Subject TriggerClosingItsWindow(CallbackReentryTest& t, Kind kind) {
    SceneObject* window = t.MakeUi("Window", {0, 0}, {400, 300});
    window->AddComponent<UiTrigger>()->EntryFor(kind).AddListener(t.Sentinel<InputEvent&>("window"));
    SceneObject* child = t.MakeUi("Child", {0, 0}, {200, 80}, window);
    child->AddComponent<engine::TextureImage>();
    auto* trigger = child->AddComponent<UiTrigger>();
    trigger->EntryFor(kind).AddListener(t.Callback<InputEvent&>());
    const Vector2 at = t.At(*child);
    return {window->GetHandle(), [trigger] { trigger->triggers.clear(); }, [&t, at] { t.input.Tap(at); }};
}
Subject TriggerEnterClosingItsWindow(CallbackReentryTest& t) { return TriggerClosingItsWindow(t, Kind::PointerEnter); }
Subject TriggerExitClosingItsWindow(CallbackReentryTest& t) { return TriggerClosingItsWindow(t, Kind::PointerExit); }

// ---- Buttons

Subject ButtonClickOnATap(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("Button", {0, 0}, {200, 80});
    o->AddComponent<engine::TextureImage>();
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddListener(t.Callback<>());
    const Vector2 at = t.At(*o);
    return {o->GetHandle(), [b] { b->onClick.RemoveAllListeners(); }, [&t, at] { t.input.Tap(at); }};
}
Subject ButtonPressCalled(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("Button", {0, 0}, {200, 80});
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddListener(t.Callback<>());
    return {o->GetHandle(), [b] { b->onClick.RemoveAllListeners(); }, [b] { b->Press(); }};
}
TextButton* MakeTextButton(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("TextButton", {0, 0}, {200, 80});
    o->AddComponent<engine::SpriteImage>();
    return o->AddComponent<TextButton>();
}
Subject TextButtonLongPress(CallbackReentryTest& t) {
    TextButton* b = MakeTextButton(t);
    b->OnLongPress().AddListener(t.Callback<>());
    b->onClick.AddListener(t.Sentinel<>("click"));
    const Vector2 at = t.At(b->Owner());
    return {b->Owner().GetHandle(), [b] { b->SetOnLongPress({}); }, [&t, at] {
                t.input.Press(at);
                t.RunTimedFrames(12);  // past 0.6 s
                t.input.Release();
            }};
}
// Pressing the button selects it: a select listener on its object closes it.
Subject TextButtonSelectedByAPress(CallbackReentryTest& t) {
    TextButton* b = MakeTextButton(t);
    b->OnLongPress().AddListener(t.Sentinel<>("long"));
    b->onClick.AddListener(t.Sentinel<>("click"));
    auto* trigger = b->Owner().AddComponent<UiTrigger>();
    trigger->EntryFor(Kind::Select).AddListener(t.Callback<InputEvent&>());
    const Vector2 at = t.At(b->Owner());
    return {b->Owner().GetHandle(), [trigger] { trigger->triggers.clear(); }, [&t, at] {
                t.input.Press(at);
                t.RunTimedFrames(12);
                t.input.Release();
            }};
}

// Game code's component under a sign: its enable hook runs a callback.
class EnableHook : public engine::Behaviour {
  public:
    std::function<void()> onEnable;

  protected:
    void OnEnable() override {
        if (const auto f = onEnable) f();
    }
};
// Showing the on sign runs the hook, which closes the button.
Subject TextButtonSetState(CallbackReentryTest& t) {
    TextButton* b = MakeTextButton(t);
    SceneObject* on = t.MakeUi("On", {0, 0}, {10, 10}, &b->Owner());
    SceneObject* off = t.MakeUi("Off", {0, 0}, {10, 10}, &b->Owner());
    on->SetActive(false);
    on->AddComponent<EnableHook>()->onEnable = t.Callback<>();
    b->signOn = on->GetHandle();
    b->signOff = off->GetHandle();
    return {b->Owner().GetHandle(), nullptr, [b] { b->SetState(true); }};
}

// ---- Scroll views and their scrollbars, sliders, input fields

// A 200 x 200 view over a 200 x 1000 content at its top, with a vertical scrollbar.
struct ScrollView {
    engine::ScrollPane* pane;
    engine::Scrollbar* bar;
};
engine::Scrollbar* MakeScrollbar(CallbackReentryTest& t, SceneObject* parent, Vector2 pos) {
    SceneObject* o = t.MakeUi("Bar", pos, {20, 200}, parent);
    o->AddComponent<engine::TextureImage>();
    auto* bar = o->AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    SceneObject* handle = t.MakeUi("Handle", {0, 0}, {0, 0}, o);
    bar->handleRect = engine::MakeHandle(UiRect::Of(*handle));
    return bar;
}
ScrollView MakeScrollView(CallbackReentryTest& t) {
    SceneObject* view = t.MakeUi("View", {0, 0}, {200, 200});
    view->AddComponent<engine::TextureImage>();
    auto* pane = view->AddComponent<engine::ScrollPane>();
    UiRect* box = UiRect::Of(*t.MakeUi("Content", {0, 0}, {200, 1000}, view));
    box->SetAnchorMin({0, 1});
    box->SetAnchorMax({0, 1});
    box->SetPivot({0, 1});
    box->SetAnchoredPosition({0, 0});
    pane->content = engine::MakeHandle(box);
    pane->horizontal = false;
    engine::Scrollbar* bar = MakeScrollbar(t, view, {90, 0});
    pane->SetVerticalScrollbar(bar);
    return {pane, bar};
}
Subject ScrollViewListener(CallbackReentryTest& t, std::function<void(CallbackReentryTest&, ScrollView)> fire,
                           bool installLater = false) {
    const ScrollView v = MakeScrollView(t);
    engine::ScrollPane* pane = v.pane;
    if (!installLater) pane->onValueChanged.AddListener(t.Callback<Vector2>());
    return {pane->Owner().GetHandle(), [pane] { pane->onValueChanged.RemoveAllListeners(); },
            [&t, v, fire, installLater] {
                fire(t, v);
                if (installLater) {
                    v.pane->onValueChanged.AddListener(t.Callback<Vector2>());
                    t.RunTimedFrames(3);
                }
            }};
}
Subject ScrollViewWheel(CallbackReentryTest& t) {
    return ScrollViewListener(t, [](CallbackReentryTest& t, ScrollView v) {
        t.input.Scroll(t.At(v.pane->Owner()), {0, -30});
    });
}
Subject ScrollViewDrag(CallbackReentryTest& t) {
    return ScrollViewListener(t, [](CallbackReentryTest& t, ScrollView v) {
        const Vector2 at = t.At(v.pane->Owner()) - Vector2{40, 0};
        t.DragPath(at, at + Vector2{0, 60}, true);
    });
}
// Inertia after a drag moves the content in the late update.
Subject ScrollViewInertia(CallbackReentryTest& t) {
    return ScrollViewListener(
        t,
        [](CallbackReentryTest& t, ScrollView v) {
            v.pane->movementType = engine::ScrollPane::MovementType::Unrestricted;
            const Vector2 at = t.At(v.pane->Owner()) - Vector2{40, 0};
            t.DragPath(at, at + Vector2{0, 80}, true);
        },
        true);
}
Subject ScrollViewBarPressed(CallbackReentryTest& t) {
    return ScrollViewListener(t, [](CallbackReentryTest& t, ScrollView v) { t.input.Tap(t.At(v.bar->Owner())); });
}
Subject ScrollViewBarSetValue(CallbackReentryTest& t) {
    return ScrollViewListener(t, [](CallbackReentryTest&, ScrollView v) { v.bar->SetValue(0.5f); });
}
Subject ScrollViewSetPosition(CallbackReentryTest& t) {
    return ScrollViewListener(t, [](CallbackReentryTest&, ScrollView v) { v.pane->SetVerticalNormalizedPosition(0.5f); });
}

Subject ScrollbarPressed(CallbackReentryTest& t) {
    engine::Scrollbar* bar = MakeScrollbar(t, nullptr, {0, 0});
    bar->onValueChanged.AddListener(t.Callback<float>());
    const Vector2 at = t.At(bar->Owner());
    return {bar->Owner().GetHandle(), [bar] { bar->onValueChanged.RemoveAllListeners(); },
            [&t, at] { t.DragPath(at, at + Vector2{0, 40}); }};
}
Subject ScrollbarStepsSnapTheValue(CallbackReentryTest& t) {
    engine::Scrollbar* bar = MakeScrollbar(t, nullptr, {0, 0});
    bar->SetValueWithoutNotify(0.3f);
    bar->onValueChanged.AddListener(t.Callback<float>());
    return {bar->Owner().GetHandle(), [bar] { bar->onValueChanged.RemoveAllListeners(); },
            [bar] { bar->SetNumberOfSteps(3); }};
}

engine::Slider* MakeSlider(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("Slider", {0, 0}, {200, 20});
    o->AddComponent<engine::TextureImage>();
    auto* slider = o->AddComponent<engine::Slider>();
    SceneObject* area = t.MakeUi("Fill Area", {0, 0}, {0, 0}, o);
    UiRect::Of(*area)->SetAnchorMin({0, 0});
    UiRect::Of(*area)->SetAnchorMax({1, 1});
    slider->fillRect = engine::MakeHandle(UiRect::Of(*t.MakeUi("Fill", {0, 0}, {0, 0}, area)));
    slider->SetValue(0.5f);
    slider->onValueChanged.AddListener(t.Callback<float>());
    return slider;
}
Subject SliderDragged(CallbackReentryTest& t) {
    engine::Slider* s = MakeSlider(t);
    const Vector2 at = t.At(s->Owner()) - Vector2{60, 0};
    return {s->Owner().GetHandle(), [s] { s->onValueChanged.RemoveAllListeners(); },
            [&t, at] { t.DragPath(at, at + Vector2{80, 0}); }};
}
Subject SliderRangeMovesTheValue(CallbackReentryTest& t) {
    engine::Slider* s = MakeSlider(t);
    return {s->Owner().GetHandle(), [s] { s->onValueChanged.RemoveAllListeners(); }, [s] { s->SetMinValue(0.8f); }};
}

Subject InputFieldSetText(CallbackReentryTest& t) {
    auto* field = t.MakeUi("Input", {0, 0}, {200, 40})->AddComponent<engine::RichTextInput>();
    field->onValueChanged.AddListener(t.Callback<const std::string&>());
    return {field->Owner().GetHandle(), [field] { field->onValueChanged.RemoveAllListeners(); },
            [field] { field->SetText("typed text, long enough to live on the heap"); }};
}
Subject InputFieldEndEdit(CallbackReentryTest& t) {
    auto* field = t.MakeUi("Input", {0, 0}, {200, 40})->AddComponent<engine::RichTextInput>();
    field->SetText("typed text, long enough to live on the heap");
    field->onEndEdit.AddListener(t.Callback<const std::string&>());
    return {field->Owner().GetHandle(), [field] { field->onEndEdit.RemoveAllListeners(); }, [field] { field->EndEdit(); }};
}

// ---- Recycling lists, text scrollers, the tween controller, pooled effects

// Game code on an object: runs its handlers when the object is switched on or off (through
// a copy, as the handler may clear itself).
class ActiveHandler : public engine::Behaviour {
  public:
    std::function<void()> onEnable;
    std::function<void()> onDisable;

  protected:
    void OnEnable() override {
        if (const auto f = onEnable) f();
    }
    void OnDisable() override {
        if (const auto f = onDisable) f();
    }
};

// A 200 x 630 scroll view (no inertia, set positions stay) over a content whose top-left
// corner is its origin: the list views' setting.
struct ListView {
    SceneObject* object;
    engine::ScrollPane* pane;
    UiRect* content;
};
ListView MakeListView(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("List", {0, 0}, {200, 630});
    auto* pane = o->AddComponent<engine::ScrollPane>();
    pane->movementType = engine::ScrollPane::MovementType::Unrestricted;
    pane->inertia = false;
    auto* content = t.MakeUi("Content", {0, 0}, {200, 0}, o)->GetComponent<UiRect>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    pane->content = Handle<UiRect>(content);
    return {o, pane, content};
}
// The owner's answer to "provide the entry for n", once armed: the callback under test for
// the first index asked, a sentinel ("ask") for every later one. No entry is made: the
// lists keep asking for what they lack, which is what the sentinels see.
std::function<void(int)> AskOnce(CallbackReentryTest& t, std::shared_ptr<bool> armed) {
    return [armed, asked = std::make_shared<int>(0), callback = t.Callback<int>(),
            later = t.Sentinel<int>("ask")](int n) {
        if (!*armed) return;
        if ((*asked)++ == 0)
            callback(n);
        else
            later(n);
    };
}
// An owner of the one-axis list that is not an engine object; it answers through a copy.
struct ListOwner : IScrollWindow {
    std::function<void(int)> onAsk;
    void FreshScrollItem(int n) override {
        if (const auto f = onAsk) f(n);
    }
    void Reset() override {}
};

// The one-axis list asks for entries while Init shows the window, or while a scroll by
// three cells brings new indexes in (the scroll view reports in the frame). The callback
// clears itself by an Init with no owner.
template <bool byScroll>
Subject ListAsked(CallbackReentryTest& t) {
    ListView v = MakeListView(t);
    auto* list = v.object->AddComponent<UIScroller>();
    list->_movement = UIScroller::Arrangement::Vertical;
    list->cellHeight = 100;
    list->_content = Handle<UiRect>(v.content);
    list->ScrollView = Handle<engine::ScrollPane>(v.pane);
    const Handle<engine::Component> self = list->GetHandle();
    v.pane->onValueChanged.AddListener([self](Vector2 pos) {
        if (auto* l = dynamic_cast<UIScroller*>(self.Get())) l->OnValueChange(pos);
    });
    auto armed = std::make_shared<bool>(false);
    auto owner = std::make_shared<ListOwner>();
    owner->onAsk = AskOnce(t, armed);
    if (byScroll) list->Init(owner.get(), 20);
    return {v.object->GetHandle(), [list] { list->Init(nullptr, 0); },
            [&t, list, owner, armed, v] {
                *armed = true;
                if (!byScroll) return list->Init(owner.get(), 20);
                v.content->SetAnchoredPosition({0, 315});
                t.RunTimedFrames(1);
            }};
}

// A grid of one 100 px cell a line, six lines at a time, on the view.
UIScrollerLine* MakeGrid(const ListView& v) {
    auto* grid = v.object->AddComponent<UIScrollerLine>();
    grid->_movement = UIScrollerLine::Arrangement::Vertical;
    grid->cellHeight = 100;
    grid->maxPerLine = 1;
    grid->_content = Handle<UiRect>(v.content);
    grid->ScrollView = Handle<engine::ScrollPane>(v.pane);
    return grid;
}

// The grid's refresh action, the same two ways; it replaces itself through Init.
template <bool byScroll>
Subject GridAsked(CallbackReentryTest& t) {
    ListView v = MakeListView(t);
    UIScrollerLine* grid = MakeGrid(v);
    auto armed = std::make_shared<bool>(false);
    if (byScroll) grid->Init(AskOnce(t, armed), 20);
    return {v.object->GetHandle(), [grid] { grid->Init(nullptr, 0); },
            [&t, grid, armed, v] {
                *armed = true;
                if (!byScroll) return grid->Init(AskOnce(t, armed), 20);
                v.content->SetAnchoredPosition({0, 315});
                t.RunTimedFrames(1);
            }};
}

// The grid's entries' one-shot parking callbacks: a scroll parks all six; the first parked
// runs the callback under test, the others are sentinels.
Subject GridEntryParked(CallbackReentryTest& t) {
    ListView v = MakeListView(t);
    UIScrollerLine* grid = MakeGrid(v);
    auto first = std::make_shared<ItemIndexLine*>(nullptr);
    grid->Init(
        [grid](int n) {
            auto entry = std::make_shared<ItemIndexLine>();
            entry->SetScroller(grid);
            entry->SetIndex(n);
            grid->_itemList.push_back(entry);
        },
        20);
    return {v.object->GetHandle(), [&t, first] { (*first)->OnSetFalseDel = t.Sentinel<>("replacement"); },
            [&t, grid, first, v] {
                // Parked last to first: the last entry's callback runs first.
                *first = grid->_itemList.back().get();
                for (const auto& entry : grid->_itemList) entry->OnSetFalseDel = t.Sentinel<>("parked");
                (*first)->OnSetFalseDel = t.Callback<>();
                v.content->SetAnchoredPosition({0, 1000});
                t.RunTimedFrames(1);
            }};
}

// A text scroller on a 924 x 100 scroll view, dragged 60 px down: its begin-drag action, or
// its end-drag action resumed at the end of the drag or 0.7 s later (no scrollbar near its
// end). The other action is a sentinel; each clears both with SetDragAction.
enum class DragAction { Begin, End, EndLater };
template <DragAction which>
Subject TextScrollerDragged(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("Log", {0, 0}, {924, 100});
    o->AddComponent<engine::TextureImage>();
    auto* pane = o->AddComponent<engine::ScrollPane>();
    pane->horizontal = false;
    auto* root = t.MakeUi("Root", {0, 0}, {924, 0}, o)->GetComponent<UiRect>();
    pane->content = Handle<UiRect>(root);
    auto* scroller = o->AddComponent<TextScroller>();
    scroller->MyScrollView = Handle<engine::ScrollPane>(pane);
    scroller->RootTextItem = Handle<UiRect>(root);
    const bool begin = which == DragAction::Begin;
    scroller->SetDragAction(begin ? t.Callback<>() : t.Sentinel<>("begin"),
                            begin ? t.Sentinel<>("end") : t.Callback<>(), true,
                            which != DragAction::EndLater);
    const Vector2 at = t.At(*o);
    return {o->GetHandle(), [scroller] { scroller->SetDragAction(nullptr, nullptr, false); },
            [&t, at] {
                t.DragPath(at, at + Vector2{0, -60}, true);
                if (which == DragAction::EndLater) t.RunTimedFrames(12);  // past 0.7 s
            }};
}

// A text scroller at its cap of two chunks, on a view lower than one chunk: the append that
// reuses the oldest chunk moves the view to its bottom, and the view's value listener closes
// the log. The listener removes itself from the view.
Subject TextScrollerAppendAtTheCap(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("Log", {0, 0}, {924, 10});
    o->AddComponent<engine::TextureImage>();
    auto* pane = o->AddComponent<engine::ScrollPane>();
    pane->horizontal = false;
    auto* root = t.MakeUi("Root", {0, 0}, {924, 0}, o)->GetComponent<UiRect>();
    pane->content = Handle<UiRect>(root);
    SceneObject* line = t.world.CreateTemplate("Line");
    line->AddComponent<UiRect>();
    auto* scroller = o->AddComponent<TextScroller>();
    scroller->TextTemplate = Handle<engine::TextLabel>(line->AddComponent<engine::TextLabel>());
    scroller->MyScrollView = Handle<engine::ScrollPane>(pane);
    scroller->RootTextItem = Handle<UiRect>(root);
    scroller->MaxItemNum = 2;
    scroller->ItemHeight = 1;  // a chunk with text in it is full
    scroller->AddNewTextLine("first");
    scroller->AddNewTextLine("second");
    pane->onValueChanged.AddListener(t.Callback<Vector2>());
    return {o->GetHandle(), [pane] { pane->onValueChanged.RemoveAllListeners(); },
            [scroller] { scroller->AddNewTextLine("third"); }};
}

// A tween controller on a window, its target a child: the end callback of an empty play
// (inside DoSelfAnimation) or of a 0.125 s play (in a frame). It replaces itself; the end
// clears that too.
template <bool empty>
Subject TweenEnded(CallbackReentryTest& t) {
    SceneObject* window = t.MakeUi("Window", {0, 0}, {100, 100});
    SceneObject* target = t.MakeUi("Target", {0, 0}, {10, 10}, window);
    auto* ctrl = window->AddComponent<UIAnimationBaseCtrl>();
    ctrl->m_AnimationObj = target->GetHandle();
    if (!empty) {
        auto entry = std::make_shared<AnimationData>();
        entry->m_Duration = 0.125f;
        ctrl->m_AnimationData.push_back(entry);
    }
    ctrl->m_OverCallBack = t.Callback<>();
    return {window->GetHandle(), [&t, ctrl] { ctrl->m_OverCallBack = t.Sentinel<>("replacement"); },
            [&t, ctrl] {
                ctrl->DoSelfAnimation();
                t.RunTimedFrames(4);
            }};
}
// The target's handlers close the window holding the controller: when DoSelfAnimation
// switches the target on, or when the play's end switches it off. The end callback is a
// sentinel.
template <bool onDisable>
Subject TweenTargetHandler(CallbackReentryTest& t) {
    SceneObject* window = t.MakeUi("Window", {0, 0}, {100, 100});
    SceneObject* target = t.MakeUi("Target", {0, 0}, {10, 10}, window);
    target->SetActive(false);
    auto* handler = target->AddComponent<ActiveHandler>();
    (onDisable ? handler->onDisable : handler->onEnable) = t.Callback<>();
    auto* ctrl = window->AddComponent<UIAnimationBaseCtrl>();
    ctrl->m_AnimationObj = target->GetHandle();
    ctrl->m_PlayEndInactive = true;
    auto entry = std::make_shared<AnimationData>();
    entry->m_Duration = 0.125f;
    ctrl->m_AnimationData.push_back(entry);
    ctrl->m_OverCallBack = t.Sentinel<>("over");
    return {window->GetHandle(), [handler] { handler->onEnable = handler->onDisable = nullptr; },
            [&t, ctrl] {
                ctrl->DoSelfAnimation();
                t.RunTimedFrames(4);
            }};
}

// Selecting a selection button plays its two controllers (empty plays, ending at once):
// the first one's end callback closes the window; the second's is a sentinel.
Subject SelectionControllerEnded(CallbackReentryTest& t) {
    SceneObject* window = t.MakeUi("Window", {0, 0}, {200, 200});
    auto* select = window->AddComponent<SelectBtnCoolTime>();
    select->m_ImageSelected = engine::MakeHandle(
        t.MakeUi("Frame", {0, 0}, {110, 110}, window)->AddComponent<engine::SpriteImage>());
    select->m_IconImage =
        engine::MakeHandle(t.MakeUi("Icon", {0, 0}, {80, 80}, window)->AddComponent<engine::SpriteImage>());
    for (const char* name : {"First", "Second"}) {
        auto* ctrl = t.MakeUi(name, {0, 0}, {10, 10}, window)->AddComponent<UIAnimationBaseCtrl>();
        ctrl->m_AnimationObj = ctrl->Owner().GetHandle();
        select->m_Ani.push_back(engine::MakeHandle(ctrl));
    }
    UIAnimationBaseCtrl* first = select->m_Ani[0].Get();
    first->m_OverCallBack = t.Callback<>();
    select->m_Ani[1]->m_OverCallBack = t.Sentinel<>("second");
    return {window->GetHandle(), [first] { first->m_OverCallBack = nullptr; },
            [select] { select->SwitchSelect(true); }};
}

// Pooled effects: the release callback when the object is destroyed, by a caller at once,
// by the effect's own countdown or end action in a frame. It takes itself back with Init.
template <class Effect>
Effect* MakeEffect(CallbackReentryTest& t, const std::function<void(Effect&)>& configure = {}) {
    SceneObject* o = t.MakeUi("Fx", {0, 0}, {10, 10});
    o->SetActive(false);  // configured before its first enable
    auto* fx = o->AddComponent<Effect>();
    if constexpr (std::is_same_v<Effect, PlayFrameEffect>) fx->PlayOnEnable = false;
    if (configure) configure(*fx);
    fx->Init("fx", t.Callback<>());
    o->SetActive(true);
    return fx;
}
template <class Effect>
Subject EffectDestroyedByACaller(CallbackReentryTest& t) {
    Effect* fx = MakeEffect<Effect>(t);
    const Handle<SceneObject> object = fx->Owner().GetHandle();
    return {object, [fx] { fx->Init("fx", nullptr); },
            [&t, object] { t.world.DestroyImmediate(object.Get()); }};
}
Subject TimedEffectCountdown(CallbackReentryTest& t) {
    DestroySelf* fx = MakeEffect<DestroySelf>(t, [](DestroySelf& e) {
        e.IsDestory = true;
        e.DestoryTime = 0.125f;
    });
    return {fx->Owner().GetHandle(), [fx] { fx->Init("fx", nullptr); }, [&t] { t.RunTimedFrames(4); }};
}
Subject FrameEffectEndAction(CallbackReentryTest& t) {
    PlayFrameEffect* fx = MakeEffect<PlayFrameEffect>(t, [](PlayFrameEffect& e) {
        e.EndType = PlayFrameEndType::Destroy;
        e.MyImage = engine::MakeHandle(e.Owner().AddComponent<engine::SpriteImage>());
        e.SpriteList.push_back({"f", nullptr});
        e.PlaySpd = 0.0625f;
    });
    return {fx->Owner().GetHandle(), [fx] { fx->Init("fx", nullptr); },
            [&t, fx] {
                fx->Play();
                t.RunTimedFrames(4);
            }};
}
// Enabling a timed effect switches its children on; the first child's enable handler
// closes the effect. The second child's is a sentinel, and a delayed child would start a
// routine on the effect.
Subject TimedEffectChildEnabled(CallbackReentryTest& t) {
    SceneObject* o = t.MakeUi("Fx", {0, 0}, {10, 10});
    o->SetActive(false);
    auto* fx = o->AddComponent<DestroySelf>();
    ActiveHandler* first = nullptr;
    for (const char* name : {"A", "B"}) {
        SceneObject* child = t.MakeUi(name, {0, 0}, {10, 10}, o);
        child->SetActive(false);
        auto* handler = child->AddComponent<ActiveHandler>();
        handler->onEnable = first ? t.Sentinel<>("second child") : t.Callback<>();
        if (!first) first = handler;
        fx->m_EnableList.push_back(engine::MakeHandle(&child->Transform()));
    }
    fx->m_ActiveList.push_back({0.5f, {}});
    return {o->GetHandle(), [first] { first->onEnable = nullptr; }, [o] { o->SetActive(true); }};
}

std::vector<Row> Table() {
    std::vector<Row> rows;
    const auto add = [&rows](const char* component, const char* event, Factory make,
                             std::initializer_list<Act> acts = kEveryAct) {
        for (Act act : acts) rows.push_back({component, event, make, act});
    };

    // ---- The gesture button
    add("TriggerButton", "long-press end listener on release", &LongPressEndOnRelease);
    add("TriggerButton", "long-press listener in the frame", &LongPressInTheFrame);
    add("TriggerButton", "template pointer-up entry on a tap", &PointerUpTemplateEntryOnATap);
    add("TriggerButton", "DoubleClick called",
        &GestureCalled<&TriggerButton::OnDoubleClick, &TriggerButton::DoubleClick>);
    add("TriggerButton", "OnceClick called", &GestureCalled<&TriggerButton::OnOnceClick, &TriggerButton::OnceClick>);
    add("TriggerButton", "LongPress called", &GestureCalled<&TriggerButton::OnLongPress, &TriggerButton::LongPress>);
    add("TriggerButton", "LongPressEnd called",
        &GestureCalled<&TriggerButton::OnLongPressEnd, &TriggerButton::LongPressEnd>);
    add("TriggerButton", "begin-drag delegate", &DragDelegate<&TriggerButton::mBeginDragDel>);
    add("TriggerButton", "begin-drag delegate set through its setter", &BeginDragDelegateSet);
    add("TriggerButton", "begin-drag delegate with the event", &DragDelegate<&TriggerButton::BeginDragParamDel>);
    add("TriggerButton", "drag-step delegate", &DragDelegate<&TriggerButton::OnDragDel>);
    add("TriggerButton", "drag-step delegate that replaces itself", &DragDelegate<&TriggerButton::OnDragDel, true>);
    add("TriggerButton", "plain drag-step delegate", &DragDelegate<&TriggerButton::OnDragDel_Pure>);
    add("TriggerButton", "end-drag delegate", &DragDelegate<&TriggerButton::EndDragDel>);
    add("TriggerButton", "second end-drag delegate", &DragDelegate<&TriggerButton::EndDragParamDel>);
    add("TriggerButton", "drop delegate", &DropDelegate);
    add("TriggerButton", "attach report on enter", &AttachOnEnter);
    add("TriggerButton", "attach report on leaving itself", &AttachOnLeavingItself);

    // ---- The event trigger
    add("UiTrigger", "pointer-down entry", &TriggerPointerDownEntry);
    add("UiTrigger", "template pointer-up entry", &TriggerPointerUpTemplateEntry);
    add("UiTrigger", "pointer-enter entry of a child, closing the window, on a press", &TriggerEnterClosingItsWindow);
    add("UiTrigger", "pointer-exit entry of a child, closing the window, on a release", &TriggerExitClosingItsWindow);

    // ---- Buttons
    add("Button", "click listener on a tap", &ButtonClickOnATap);
    add("Button", "click listener on Press", &ButtonPressCalled);
    add("TextButton", "long-press listener in the frame", &TextButtonLongPress);
    add("TextButton", "select listener on its object on a press", &TextButtonSelectedByAPress);
    add("TextButton", "enable hook under the sign SetState shows", &TextButtonSetState,
        {Act::DestroysAtOnce, Act::DestroysLater});

    // ---- Scroll views, scrollbars, sliders, input fields
    add("ScrollPane", "value listener on a wheel turn", &ScrollViewWheel);
    add("ScrollPane", "value listener during a drag", &ScrollViewDrag);
    add("ScrollPane", "value listener during inertia", &ScrollViewInertia);
    add("ScrollPane", "value listener on a press on its scrollbar", &ScrollViewBarPressed);
    add("ScrollPane", "value listener on its scrollbar's SetValue", &ScrollViewBarSetValue);
    add("ScrollPane", "value listener on a set position", &ScrollViewSetPosition);
    add("Scrollbar", "value listener during a drag", &ScrollbarPressed);
    add("Scrollbar", "value listener on a step count that snaps", &ScrollbarStepsSnapTheValue);
    add("Slider", "value listener during a drag", &SliderDragged);
    add("Slider", "value listener on a range that moves the value", &SliderRangeMovesTheValue);
    add("RichTextInput", "value listener on SetText", &InputFieldSetText);
    add("RichTextInput", "end-edit listener", &InputFieldEndEdit);

    // ---- Recycling lists, text scrollers, the tween controller, pooled effects
    add("UIScroller", "owner asked for an entry during Init", &ListAsked<false>);
    add("UIScroller", "owner asked for an entry during a scroll", &ListAsked<true>);
    add("UIScrollerLine", "refresh action during Init", &GridAsked<false>);
    add("UIScrollerLine", "refresh action during a scroll", &GridAsked<true>);
    add("UIScrollerLine", "entry parking callback during a scroll", &GridEntryParked);
    add("TextScroller", "begin-drag action", &TextScrollerDragged<DragAction::Begin>);
    add("TextScroller", "end-drag action at the end of the drag", &TextScrollerDragged<DragAction::End>);
    add("TextScroller", "end-drag action 0.7 s after the drag", &TextScrollerDragged<DragAction::EndLater>);
    add("TextScroller", "scroll view listener on an append at the cap", &TextScrollerAppendAtTheCap);
    add("UIAnimationBaseCtrl", "end callback of an empty play", &TweenEnded<true>);
    add("UIAnimationBaseCtrl", "end callback of a play ending in a frame", &TweenEnded<false>);
    add("UIAnimationBaseCtrl", "target enable handler when the play starts", &TweenTargetHandler<false>);
    add("UIAnimationBaseCtrl", "target disable handler at the end of the play", &TweenTargetHandler<true>);
    add("SelectBtnCoolTime", "controller end callback on selection", &SelectionControllerEnded);
    add("DestroySelf", "release callback, destroyed by a caller", &EffectDestroyedByACaller<DestroySelf>);
    add("DestroySelf", "release callback, destroyed by its countdown", &TimedEffectCountdown);
    add("DestroySelf", "child enable handler", &TimedEffectChildEnabled);
    add("PlayFrameEffect", "release callback, destroyed by a caller",
        &EffectDestroyedByACaller<PlayFrameEffect>);
    add("PlayFrameEffect", "release callback, destroyed by its end action", &FrameEffectEndAction);

    return rows;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    const Row& row = info.param;
    const char* act = row.act == Act::DestroysAtOnce ? "DestroysAtOnce"
                      : row.act == Act::DestroysLater ? "DestroysLater"
                                                      : "ClearsItself";
    std::string name;
    bool upper = true;
    for (char c : row.component + " " + row.event) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name + "_" + act;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(UiComponents, CallbackReentryTest, ::testing::ValuesIn(Table()), RowName);
