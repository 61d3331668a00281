#pragma once
// Gesture button on the event trigger: turns one element's pointer, drag and drop events
// into a single click, a double click (press to press under 400 ms), a long press (held
// mDurationThreshold ms, once per press) and its end, drag delegates, drops of one
// TriggerButton onto another and reports of a dragged button entering or leaving this one.
//
// Press times come from the monotonic clock, so a change of the device's wall clock never
// makes or breaks a gesture; "no time yet" is an empty optional.

#include <functional>
#include <optional>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiTrigger.h"

class TriggerButton : public engine::UiTrigger {
  public:
    // The four gesture events: listener lists without arguments, set on a template or in code.
    struct DoubleClickedEvent : engine::UiEvent<> {};
    struct OnceClickedEvent : engine::UiEvent<> {};
    struct OnLongPressEvent : engine::UiEvent<> {};
    struct OnLongPressEndEvent : engine::UiEvent<> {};

    using Action = std::function<void()>;
    using PointerAction = std::function<void(engine::PointerEvent&)>;
    // The scene object (nullptr for "none") and OnDropItemIndex.
    using ObjectIndexAction = std::function<void(engine::SceneObject*, int)>;

    TriggerButton() = default;
    // Copies the settings and the events' template listeners; press state, cached image and
    // the delegates (set from code only) stay with the original.
    TriggerButton(const TriggerButton& other);
    ENGINE_CLONEABLE(TriggerButton)

    engine::Handle<engine::SpriteImage> mImage;
    bool mEnabled = true;
    DoubleClickedEvent mOnDoubleClick;
    OnceClickedEvent mOnOnceClick;
    OnLongPressEvent mOnLongPress;
    bool IsCanLongPass = true;
    OnLongPressEndEvent mOnLongPressEnd;
    std::optional<double> mFirstTime;   // monotonic seconds
    std::optional<double> mSecondTime;  // monotonic seconds
    bool mIsPointerDown = false;
    bool mLongPressTriggered = false;
    float mDurationThreshold = 800;           // milliseconds
    std::optional<double> mTimePressStarted;  // monotonic seconds
    Action mBeginDragDel;
    PointerAction EndDragDel;
    PointerAction OnDragDel;
    PointerAction BeginDragParamDel;
    PointerAction EndDragParamDel;
    Action OnDragDel_Pure;
    bool mIsOnDrag = false;
    ObjectIndexAction mOnDropDel;
    ObjectIndexAction OnDragAttach;
    int OnDropItemIndex = 0;
    bool CanDrag = false;
    bool CanDrop = false;

    // The image on the element's own object, looked up when not set or gone (may be null).
    engine::SpriteImage* BtnImage();
    bool Enabled() const { return mEnabled; }
    // Also makes BtnImage a raycast target or not, so a disabled button stops receiving
    // pointer events through its image.
    void SetEnabled(bool value);
    DoubleClickedEvent& OnDoubleClick() { return mOnDoubleClick; }
    void SetOnDoubleClick(DoubleClickedEvent event) { mOnDoubleClick = std::move(event); }
    OnceClickedEvent& OnOnceClick() { return mOnOnceClick; }
    void SetOnOnceClick(OnceClickedEvent event) { mOnOnceClick = std::move(event); }
    OnLongPressEvent& OnLongPress() { return mOnLongPress; }
    void SetOnLongPress(OnLongPressEvent event) { mOnLongPress = std::move(event); }
    OnLongPressEndEvent& OnLongPressEnd() { return mOnLongPressEnd; }
    void SetOnLongPressEnd(OnLongPressEndEvent event) { mOnLongPressEnd = std::move(event); }
    const Action& BeginDragDel() const { return mBeginDragDel; }
    // CanDrag becomes whether an action is given.
    void SetBeginDragDel(Action action);
    const ObjectIndexAction& OnDropDel() const { return mOnDropDel; }
    // CanDrop becomes whether an action is given.
    void SetOnDropDel(ObjectIndexAction action);

    // ---- Gestures fired directly, for callers that synthesise them.
    void ResetTime();
    // The double-click event when enabled; then both click times are cleared.
    void DoubleClick();
    // The single-click event when enabled and no drag is in progress.
    void OnceClick();
    // The long-press event when no drag is in progress.
    void LongPress();
    void LongPressEnd();

    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnDrop(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

  protected:
    void OnUpdate() override;

  private:
    // The dragged object's TriggerButton when it has one and it may be dragged. A drop takes
    // it as it comes; the attach reports also need a drag under way.
    static TriggerButton* DraggedButton(const engine::PointerEvent& event);
};
