#include "platform/ui/ScrollPane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/SlideAxis.h"

namespace engine {

namespace {

float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring toward target: the elastic return. speed is carried between
// frames; dt > 0.
float SpringToward(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

// How far a drag past the edge moves the content: less and less the further it goes, never
// more than the view's length.
float RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

ScrollPane::ScrollPane(const ScrollPane& other)
    : Behaviour(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      onValueChanged(other.onValueChanged),
      horizontalScrollbar_(other.horizontalScrollbar_),
      verticalScrollbar_(other.verticalScrollbar_) {}

void ScrollPane::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    content = map.Remap(content);
    viewport = map.Remap(viewport);
    horizontalScrollbar_ = map.Remap(horizontalScrollbar_);
    verticalScrollbar_ = map.Remap(verticalScrollbar_);
    onValueChanged.Remap(map);
}

// ---- Scrollbars

void ScrollPane::Hook(Handle<Scrollbar>& slot, HookId& id, int axis) {
    Scrollbar* bar = slot.Get();
    if (!bar || id != 0) return;
    // By handle: the scrollbar may outlive this component.
    const Handle<Component> self = GetHandle();
    id = bar->onValueChanged.AddListener([self, axis](float value) {
        auto* pane = dynamic_cast<ScrollPane*>(self.Get());
        if (!pane) return;
        pane->fromScrollbar_ = true;
        pane->SetNormalizedAlong(value, axis);
        if (self) pane->fromScrollbar_ = false;  // unless the move closed the view
    });
}

void ScrollPane::Unhook(Handle<Scrollbar>& slot, HookId& id) {
    if (Scrollbar* bar = slot.Get(); bar && id != 0) bar->onValueChanged.RemoveListener(id);
    id = 0;
}

void ScrollPane::Bind(Handle<Scrollbar>& slot, HookId& id, Scrollbar* bar, int axis) {
    Unhook(slot, id);
    slot = bar ? Handle<Scrollbar>(bar) : Handle<Scrollbar>();
    if (IsActiveAndEnabled()) {
        Hook(slot, id, axis);
        UpdateScrollbars();
    }
}

void ScrollPane::SetHorizontalScrollbar(Scrollbar* bar) {
    Bind(horizontalScrollbar_, horizontalHook_, bar, 0);
}
void ScrollPane::SetVerticalScrollbar(Scrollbar* bar) { Bind(verticalScrollbar_, verticalHook_, bar, 1); }

void ScrollPane::UpdateScrollbars() {
    if (!content.Get()) return;
    const Bounds view = ViewBounds();
    const Bounds box = ContentBounds();
    const Vector2 offset = CalculateOffset({});
    const auto update = [&](Scrollbar* bar, int axis) {
        if (!bar) return;
        const float length = Get(box.Size(), axis);
        bar->SetSize(length > 0 ? Clamp01((Get(view.Size(), axis) - std::fabs(Get(offset, axis))) / length)
                                : 1.0f);
        if (!fromScrollbar_) bar->SetValueWithoutNotify(NormalizedAlong(axis));
    };
    update(horizontalScrollbar_.Get(), 0);
    update(verticalScrollbar_.Get(), 1);
}

// ---- Geometry

UiRect* ScrollPane::ViewRect() const {
    if (UiRect* v = viewport.Get()) return v;
    return UiRect::Of(Owner());
}

ScrollPane::Bounds ScrollPane::ViewBounds() const {
    const UiRect* view = ViewRect();
    if (!view) return {};
    const Rect r = view->GetRect();
    return {r.Min(), r.Max()};
}

ScrollPane::Bounds ScrollPane::ContentBounds() const {
    const UiRect* box = content.Get();
    const UiRect* view = ViewRect();
    if (!box || !view) return {};
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector2 lo{inf, inf}, hi{-inf, -inf};
    // Through the local placements when the view is an ancestor (the usual set-up): exact
    // for a content below an unrotated, unscaled view, where world space would lose bits.
    bool below = false;
    for (const engine::Transform* t = box->Transform().Parent(); t && !below; t = t->Parent())
        below = t == &view->Transform();
    for (const Vector3& corner : below ? box->GetLocalCorners() : box->GetWorldCorners()) {
        Vector3 local = corner;
        if (below) {
            for (const engine::Transform* t = &box->Transform(); t != &view->Transform(); t = t->Parent())
                local = t->LocalPosition() + t->LocalRotation() * Vector3::Scale(t->LocalScale(), local);
        } else if (!UiRect::WorldToLocal(view->Transform(), corner, local)) {
            return {};
        }
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    // A content smaller than the view is treated as the view's size around its pivot, so
    // that the elastic edges put it where its pivot says (a top pivot keeps it at the top).
    const Bounds viewBounds = ViewBounds();
    const Vector2 pivot = box->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Get(viewBounds.Size(), axis) - (Get(hi, axis) - Get(lo, axis));
        if (excess > 0) {
            AxisComponent(lo, axis) -= excess * Get(pivot, axis);
            AxisComponent(hi, axis) += excess * (1 - Get(pivot, axis));
        }
    }
    return {lo, hi};
}

Vector2 ScrollPane::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds box = ContentBounds();
    const Vector2 lo = box.min + delta;
    const Vector2 hi = box.max + delta;
    if (horizontal) {
        if (lo.x > view.min.x)
            offset.x = view.min.x - lo.x;
        else if (hi.x < view.max.x)
            offset.x = view.max.x - hi.x;
    }
    if (vertical) {
        // Top first: a short list sits at the top.
        if (hi.y < view.max.y)
            offset.y = view.max.y - hi.y;
        else if (lo.y > view.min.y)
            offset.y = view.min.y - lo.y;
    }
    return offset;
}

float ScrollPane::NormalizedAlong(int axis) const {
    if (!content.Get()) return 0;
    const Bounds view = ViewBounds();
    const Bounds box = ContentBounds();
    const float hidden = Get(box.Size(), axis) - Get(view.Size(), axis);
    if (hidden <= 0) return Get(view.min, axis) > Get(box.min, axis) ? 1.0f : 0.0f;
    return (Get(view.min, axis) - Get(box.min, axis)) / hidden;
}

bool ScrollPane::MoveToNormalized(float value, int axis) {
    UiRect* box = content.Get();
    if (!box || std::isnan(value)) return false;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = Get(bounds.Size(), axis) - Get(view.Size(), axis);
    const float moved = Get(view.min, axis) - value * hidden - Get(bounds.min, axis);
    // Changes below a hundredth of a pixel are noise from the float round trip.
    if (!(std::fabs(moved) > 0.01f)) return false;
    Vector2 position = box->AnchoredPosition();
    AxisComponent(position, axis) += moved;
    box->SetAnchoredPosition(position);
    AxisComponent(velocity_, axis) = 0;
    return true;
}

void ScrollPane::SetNormalizedAlong(float value, int axis) {
    if (MoveToNormalized(value, axis)) NotifyMoved();
}

void ScrollPane::SetNormalizedPosition(Vector2 v) {
    const bool x = MoveToNormalized(v.x, 0);
    const bool y = MoveToNormalized(v.y, 1);
    if (x || y) NotifyMoved();
}

bool ScrollPane::SetContentAnchoredPosition(Vector2 position) {
    UiRect* box = content.Get();
    if (!box) return false;
    const Vector2 current = box->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return false;
    box->SetAnchoredPosition(position);
    NotifyMoved();
    return true;
}

void ScrollPane::RecordState() {
    prevPosition_ = content.Get() ? content->AnchoredPosition() : Vector2{};
    prevContentBounds_ = ContentBounds();
    prevViewBounds_ = ViewBounds();
    hasPrev_ = true;
}

void ScrollPane::NotifyMoved() {
    UpdateScrollbars();
    RecordState();
    // A listener may close the view: callers touch nothing of it afterwards unless IsAlive().
    World::KeepAliveScope keepAlive(GetWorld());
    onValueChanged.Invoke(NormalizedPosition());
}

// ---- Input

void ScrollPane::OnInitializePotentialDrag(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left) return;
    velocity_ = {};
}

void ScrollPane::OnBeginDrag(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left || !IsActive()) return;
    const UiRect* view = ViewRect();
    if (!view || !view->ScreenPointToLocalPoint(event.position, event.PressEventCamera(), pointerStartLocal_))
        return;
    contentStartPosition_ = content->AnchoredPosition();
    // The drag's speed counts from here: an earlier jump of the content is not part of it.
    lastFramePosition_ = contentStartPosition_;
    dragging_ = true;
}

void ScrollPane::OnDrag(PointerEvent& event) {
    if (!dragging_ || event.button != PointerEvent::Button::Left || !IsActive()) return;
    Vector2 local;
    if (!ViewRect()->ScreenPointToLocalPoint(event.position, event.PressEventCamera(), local)) return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // Past an edge the content follows the pointer only in part (elastic) or not (clamped).
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollPane::OnEndDrag(PointerEvent& event) {
    if (event.button != PointerEvent::Button::Left) return;
    dragging_ = false;
}

void ScrollPane::OnScroll(PointerEvent& event) {
    if (!IsActive()) return;
    Vector2 delta = event.scrollDelta;
    // The wheel turned up moves the content down, showing what lies above.
    delta.y *= -1;
    // A single-axis view takes the larger turn for its axis.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

// ---- Frame

void ScrollPane::OnEnable() {
    Hook(horizontalScrollbar_, horizontalHook_, 0);
    Hook(verticalScrollbar_, verticalHook_, 1);
    UpdateScrollbars();
}

void ScrollPane::OnDisable() {
    Unhook(horizontalScrollbar_, horizontalHook_);
    Unhook(verticalScrollbar_, verticalHook_);
    dragging_ = false;
    velocity_ = {};
}

void ScrollPane::OnDestroy() {
    Unhook(horizontalScrollbar_, horizontalHook_);
    Unhook(verticalScrollbar_, verticalHook_);
}

void ScrollPane::OnLateUpdate() {
    UiRect* box = content.Get();
    if (!box) return;
    if (!hasPrev_) {
        // The first frame only records where things are: nothing has moved yet.
        RecordState();
        lastFramePosition_ = prevPosition_;
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    bool moved = false;
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        const Vector2 start = box->AnchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AxisComponent(velocity_, axis);
            float& coordinate = AxisComponent(position, axis);
            if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                coordinate = SpringToward(coordinate, coordinate + Get(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                // The spring only nears the edge: settle on it once within float noise, so
                // that the content comes to rest and stops raising events.
                const float left = Get(CalculateOffset(position - start), axis);
                if (std::fabs(left) < 0.01f) {
                    coordinate += left;
                    speed = 0;
                }
            } else if (inertia) {
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                coordinate += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
        moved = SetContentAnchoredPosition(position);
        // A listener may have closed the view or removed its content.
        box = content.Get();
        if (!IsAlive() || !box) return;
    }
    if (dragging_ && inertia && dt > 0) {
        // The drag's speed over the last frame, smoothed over about a tenth of a second,
        // carries on after the release.
        const Vector2 current = (box->AnchoredPosition() - lastFramePosition_) / dt;
        velocity_ = Vector2::LerpUnclamped(velocity_, current, std::min(1.0f, dt * 10));
    }
    lastFramePosition_ = box->AnchoredPosition();
    // The content or the view changed from outside (a size, a position set directly).
    if (!moved && (box->AnchoredPosition() != prevPosition_ || ContentBounds() != prevContentBounds_ ||
                   ViewBounds() != prevViewBounds_))
        NotifyMoved();
}

}  // namespace engine
