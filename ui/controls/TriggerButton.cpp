#include "ui/controls/TriggerButton.h"

#include "platform/core/Checked.h"
#include "platform/core/Clock.h"

namespace {

// Whole milliseconds from one monotonic reading to another. The microsecond of slack keeps
// a binary fraction such as 0.3 s from reading as 299 ms.
long long ElapsedMilliseconds(double from, double to) {
    return engine::SaturatingCast<long long>((to - from) * 1000.0 + 1e-3);
}

double Now() { return engine::Clock::MonotonicSeconds(); }

}  // namespace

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

void TriggerButton::DoubleClick() {
    if (mEnabled) mOnDoubleClick.Invoke();
    ResetTime();
}

void TriggerButton::OnceClick() {
    if (!mIsOnDrag && mEnabled) mOnOnceClick.Invoke();
}

void TriggerButton::LongPress() {
    if (!mIsOnDrag) mOnLongPress.Invoke();
}

void TriggerButton::LongPressEnd() { mOnLongPressEnd.Invoke(); }

void TriggerButton::OnPointerDown(engine::PointerEvent& event) {
    UiTrigger::OnPointerDown(event);
    const double now = Now();
    if (!mFirstTime) {
        mFirstTime = now;
    } else if (ElapsedMilliseconds(*mFirstTime, now) < 400) {
        mSecondTime = now;
    } else {
        mFirstTime = now;
    }
    mTimePressStarted = now;
    mIsPointerDown = true;
    mLongPressTriggered = false;
}

void TriggerButton::OnUpdate() {
    if (!mIsPointerDown || mLongPressTriggered) return;
    const long long held =
        IsCanLongPass && mTimePressStarted ? ElapsedMilliseconds(*mTimePressStarted, Now()) : 0;
    // Written so that a NaN threshold is never reached.
    if (!(static_cast<double>(held) >= mDurationThreshold)) return;
    mIsPointerDown = false;
    mLongPressTriggered = true;
    LongPress();
}

void TriggerButton::OnPointerUp(engine::PointerEvent& event) {
    mIsPointerDown = false;
    UiTrigger::OnPointerUp(event);
    if (mLongPressTriggered) LongPressEnd();
    if (mFirstTime && mSecondTime) {
        const bool isDouble = ElapsedMilliseconds(*mFirstTime, *mSecondTime) < 400 && !mLongPressTriggered;
        ResetTime();
        if (isDouble) {
            if (mEnabled) mOnDoubleClick.Invoke();
            return;
        }
    }
    if (!mLongPressTriggered) OnceClick();
}

void TriggerButton::OnBeginDrag(engine::PointerEvent& event) {
    mIsOnDrag = true;
    if (!CanDrag || mLongPressTriggered) return;
    if (mBeginDragDel) mBeginDragDel();
    if (BeginDragParamDel) BeginDragParamDel(event);
}

void TriggerButton::OnDrag(engine::PointerEvent& event) {
    if (!CanDrag || mLongPressTriggered) return;
    UiTrigger::OnDrag(event);
    if (OnDragDel) OnDragDel(event);
    if (OnDragDel_Pure) OnDragDel_Pure();
}

void TriggerButton::OnEndDrag(engine::PointerEvent& event) {
    ResetTime();
    mIsOnDrag = false;
    if (!CanDrag) return;
    if (EndDragDel) EndDragDel(event);
    if (EndDragParamDel) EndDragParamDel(event);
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
    if (mOnDropDel && DraggedButton(event)) mOnDropDel(&Owner(), OnDropItemIndex);
}

void TriggerButton::OnPointerEnter(engine::PointerEvent& event) {
    if (!CanDrop) return;
    UiTrigger::OnPointerEnter(event);
    if (!OnDragAttach || !event.dragging) return;
    TriggerButton* dragged = DraggedButton(event);
    if (dragged && &dragged->Owner() != &Owner()) OnDragAttach(&Owner(), OnDropItemIndex);
}

void TriggerButton::OnPointerExit(engine::PointerEvent& event) {
    if (!CanDrop) return;
    UiTrigger::OnPointerExit(event);
    // Also when the dragged button leaves its own element.
    if (OnDragAttach && event.dragging && DraggedButton(event)) OnDragAttach(nullptr, OnDropItemIndex);
}
