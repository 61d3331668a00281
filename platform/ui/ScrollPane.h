#pragma once
// The toolkit's scroll view: moves a content rectangle inside a viewport (its own rectangle
// unless one is set) by drags and the wheel, with elastic, clamped or unrestricted edges and
// optional inertia, all stepped in the frame's late update with the unscaled frame time (so
// fixed steps give the same motion every run). Scrollbars bound to it follow the content and
// move it. The value-changed event carries the normalized position (0..1 per axis, vertical
// 1 = top) and is raised once for each move of the content: a drag step, a wheel turn, a set
// position at once; inertia, the elastic return or a content moved from outside in the late
// update of the frame it happened in.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/EventReceivers.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

namespace engine {

class ScrollPane : public Behaviour,
                   public InitializeDragReceiver,
                   public BeginDragReceiver,
                   public DragReceiver,
                   public EndDragReceiver,
                   public ScrollReceiver {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollPane() = default;
    // Copies the settings, not the drag state or the scrollbar hooks.
    ScrollPane(const ScrollPane& other);
    ENGINE_CLONEABLE(ScrollPane)

    Handle<UiRect> content;
    // Empty: the scroll view's own rectangle.
    Handle<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the elastic return takes to settle, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity kept after one second without a drag.
    float decelerationRate = 0.135f;
    // Pixels moved per unit of wheel turn.
    float scrollSensitivity = 1;
    UiEvent<Vector2> onValueChanged;

    Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar_.Get(); }
    // Binds a scrollbar (nullptr: none); the one bound before is let go.
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Ends inertia and the elastic spring's speed; the content stays where it is.
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(v, 0); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(v, 1); }

    // Left button only.
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    // A positive y is the wheel turned away from the user: it shows what lies above.
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    using HookId = UiEvent<float>::ListenerId;
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    UiRect* ViewRect() const;
    bool IsActive() const { return IsActiveAndEnabled() && content.Get() != nullptr; }
    // The view's rectangle and the content's bounds in the view's space; a content smaller
    // than the view counts as the view's size, placed by its pivot.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content, moved by delta, lies past the view's edges (zero when unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(float value, int axis);
    // Moves the content to the position without raising the event; true when it moved.
    bool MoveToNormalized(float value, int axis);
    // Moves the content along the enabled axes; true when it moved. Raises the event.
    bool SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars();
    void RecordState();
    // Updates the scrollbars, records the state and raises the event.
    void NotifyMoved();
    void Bind(Handle<Scrollbar>& slot, HookId& id, Scrollbar* bar, int axis);
    void Hook(Handle<Scrollbar>& slot, HookId& id, int axis);
    static void Unhook(Handle<Scrollbar>& slot, HookId& id);

    Handle<Scrollbar> horizontalScrollbar_;
    Handle<Scrollbar> verticalScrollbar_;
    HookId horizontalHook_ = 0;
    HookId verticalHook_ = 0;
    // Set while a scrollbar moves the content, so that its own value is not written back.
    bool fromScrollbar_ = false;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    // What the last event reported, to tell in the late update whether something moved.
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasPrev_ = false;
    // The content's position at the last late update, for the drag's speed.
    Vector2 lastFramePosition_;
};

}  // namespace engine
