/*
 * Turns the pointer, drag and drop callbacks of one UI element into click, double-click and
 * long-press events and delegate calls. A press stores its times, the per-frame update compares
 * the hold with the threshold, and the release decides from those times and the long-press flag
 * which click event is due. A running drag holds back single clicks and long presses. Listeners
 * may destroy the button, so handlers that go on after calling one test IsAlive() first.
 */
#include "ui/controls/TriggerButton.h"

#include "platform/core/Checked.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"

namespace {

// Whole milliseconds from one monotonic reading to another. The microsecond of slack keeps
// a binary fraction such as 0.3 s from reading as 299 ms.
long long ElapsedMilliseconds(double from, double to) {
    return engine::SaturatingCast<long long>((to - from) * 1000.0 + 1e-3);
}

double Now() { return engine::Clock::MonotonicSeconds(); }

}  // namespace

// CanDrag and CanDrop are copied although the delegates behind them are not, so a clone can be
// draggable with no delegate set; the handlers test each delegate before calling it.
TriggerButton::TriggerButton(const TriggerButton& other)
    : UiTrigger(other),
      mEnabled(other.mEnabled),
      mOnDoubleClick(other.mOnDoubleClick),
      mOnOnceClick(other.mOnOnceClick),
      mOnLongPress(other.mOnLongPress),
      IsCanLongPass(other.IsCanLongPass),
      mOnLongPressEnd(other.mOnLongPressEnd),
      mDurationThreshold(other.mDurationThreshold),
      OnDropItemIndex(other.OnDropItemIndex),
      CanDrag(other.CanDrag),
      CanDrop(other.CanDrop) {}

engine::SpriteImage* TriggerButton::BtnImage() {
    if (!mImage) mImage = engine::MakeHandle(Owner().GetComponent<engine::SpriteImage>());
    return mImage.Get();
}

void TriggerButton::SetEnabled(bool value) {
    mEnabled = value;
    if (engine::SpriteImage* image = BtnImage()) image->SetRaycastTarget(value);
}

void TriggerButton::SetBeginDragDel(Action action) {
    mBeginDragDel = std::move(action);
    CanDrag = static_cast<bool>(mBeginDragDel);
}

void TriggerButton::SetOnDropDel(ObjectIndexAction action) {
    mOnDropDel = std::move(action);
    CanDrop = static_cast<bool>(mOnDropDel);
}

void TriggerButton::ResetTime() {
    mFirstTime.reset();
    mSecondTime.reset();
}

// The gestures fired directly hold the keep-alive scope: a listener may destroy the
// button's object (its window) while the caller still holds the button. A listener that
// did so ends the handling there, in these and in the event handlers below; the drag and
// drop delegates are called through copies, so one may replace or clear itself.

void TriggerButton::DoubleClick() {
    engine::World::KeepAliveScope keepAlive(GetWorld());
    if (mEnabled) {
        mOnDoubleClick.Invoke();
        if (!IsAlive()) return;
    }
    ResetTime();
}

void TriggerButton::OnceClick() {
    engine::World::KeepAliveScope keepAlive(GetWorld());
    if (!mIsOnDrag && mEnabled) mOnOnceClick.Invoke();
}

void TriggerButton::LongPress() {
    engine::World::KeepAliveScope keepAlive(GetWorld());
    if (!mIsOnDrag) mOnLongPress.Invoke();
}

void TriggerButton::LongPressEnd() {
    engine::World::KeepAliveScope keepAlive(GetWorld());
    mOnLongPressEnd.Invoke();
}

void TriggerButton::OnPointerDown(engine::PointerEvent& event) {
    UiTrigger::OnPointerDown(event);
    if (!IsAlive()) return;
    const double now = Now();
    // Presses at 0 and 350 ms fill both times, and the next release reads them as a double click.
    // Presses at 0 and 450 ms only move mFirstTime to 450, so the later press can still begin a
    // pair.
    if (!mFirstTime) {
        mFirstTime = now;
    } else if (ElapsedMilliseconds(*mFirstTime, now) < 400) {
        mSecondTime = now;
    } else {
        mFirstTime = now;
    }
    // Kept apart from mFirstTime, which still holds the earlier press during a double click; the
    // hold has to count from the latest one.
    mTimePressStarted = now;
    mIsPointerDown = true;
    mLongPressTriggered = false;
}

void TriggerButton::OnUpdate() {
    if (!mIsPointerDown || mLongPressTriggered) return;
    // With long presses switched off the hold reads as 0, so a positive threshold is not reached.
    // At the default 800, a hold of 799 ms returns below and 800 ms fires.
    const long long held =
        IsCanLongPass && mTimePressStarted ? ElapsedMilliseconds(*mTimePressStarted, Now()) : 0;
    // Written so that a NaN threshold is never reached.
    if (!(static_cast<double>(held) >= mDurationThreshold)) return;
    // Both flags change before the listeners run, so later frames of the same press return at the
    // top and the release knows a long press came first.
    mIsPointerDown = false;
    mLongPressTriggered = true;
    LongPress();
}

void TriggerButton::OnPointerUp(engine::PointerEvent& event) {
    mIsPointerDown = false;
    UiTrigger::OnPointerUp(event);
    if (!IsAlive()) return;
    if (mLongPressTriggered) {
        LongPressEnd();
        if (!IsAlive()) return;
    }
    if (mFirstTime && mSecondTime) {
        const bool isDouble = ElapsedMilliseconds(*mFirstTime, *mSecondTime) < 400 && !mLongPressTriggered;
        ResetTime();
        if (isDouble) {
            if (mEnabled) mOnDoubleClick.Invoke();
            return;
        }
    }
    // Single clicks are not delayed: the first release of a double click has already fired one by
    // the time the second release fires the double click.
    if (!mLongPressTriggered) OnceClick();
}

void TriggerButton::OnBeginDrag(engine::PointerEvent& event) {
    // Set before the CanDrag test, so a drag that starts on a button that is not draggable holds
    // back its single click too.
    mIsOnDrag = true;
    if (!CanDrag || mLongPressTriggered) return;
    if (Action begin = mBeginDragDel) {
        begin();
        if (!IsAlive()) return;
    }
    if (PointerAction begin = BeginDragParamDel) begin(event);
}

void TriggerButton::OnDrag(engine::PointerEvent& event) {
    if (!CanDrag || mLongPressTriggered) return;
    UiTrigger::OnDrag(event);
    if (!IsAlive()) return;
    if (PointerAction step = OnDragDel) {
        step(event);
        if (!IsAlive()) return;
    }
    if (Action step = OnDragDel_Pure) step();
}

void TriggerButton::OnEndDrag(engine::PointerEvent& event) {
    // The press that started the drag must not count as the first half of a double click.
    ResetTime();
    mIsOnDrag = false;
    if (!CanDrag) return;
    if (PointerAction end = EndDragDel) {
        end(event);
        if (!IsAlive()) return;
    }
    if (PointerAction end = EndDragParamDel) end(event);
}

TriggerButton* TriggerButton::DraggedButton(const engine::PointerEvent& event) {
    engine::SceneObject* dragged = event.pointerDrag.Get();
    if (!dragged) return nullptr;
    TriggerButton* button = dragged->GetComponent<TriggerButton>();
    return button && button->CanDrag ? button : nullptr;
}

void TriggerButton::OnDrop(engine::PointerEvent& event) {
    if (!CanDrop) return;
    UiTrigger::OnDrop(event);
    if (!IsAlive()) return;
    // The delegate gets this button's object and index, the drop target, not those of the dragged
    // button.
    if (ObjectIndexAction drop = mOnDropDel; drop && DraggedButton(event)) drop(&Owner(), OnDropItemIndex);
}

void TriggerButton::OnPointerEnter(engine::PointerEvent& event) {
    if (!CanDrop) return;
    UiTrigger::OnPointerEnter(event);
    if (!IsAlive() || !OnDragAttach || !event.dragging) return;
    TriggerButton* dragged = DraggedButton(event);
    if (dragged && &dragged->Owner() != &Owner()) {
        const ObjectIndexAction attach = OnDragAttach;
        attach(&Owner(), OnDropItemIndex);
    }
}

void TriggerButton::OnPointerExit(engine::PointerEvent& event) {
    if (!CanDrop) return;
    UiTrigger::OnPointerExit(event);
    if (!IsAlive()) return;
    // Also when the dragged button leaves its own element.
    if (OnDragAttach && event.dragging && DraggedButton(event)) {
        const ObjectIndexAction attach = OnDragAttach;
        attach(nullptr, OnDropItemIndex);
    }
}
