/*
 * Lays a root overlay canvas over the screen and works out which canvas, camera and sorting order
 * apply. The setters for mode, scale and screen size store their value and then call LayOut, which
 * also runs on creation and on enabling.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UiRect.h"

namespace engine {

namespace {
Vector2 defaultScreenSize{1080, 1920};
}

Vector2 Canvas::DefaultScreenSize() { return defaultScreenSize; }
void Canvas::SetDefaultScreenSize(Vector2 pixels) { defaultScreenSize = pixels; }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    LayOut();
}

const Camera* Canvas::EventCamera() const {
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera.Get();
}

void Canvas::SetScaleFactor(float scale) {
    // Also refuses NaN; a zero scale would break the division in LayOut.
    if (!(scale > 0)) return;
    scaleFactor_ = scale;
    LayOut();
}

void Canvas::SetScreenSize(Vector2 pixels) {
    screenSize_ = pixels;
    LayOut();
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, because Of looks at the given object first and would find this canvas
    // itself.
    for (const engine::Transform* t = Transform().Parent(); t; t = t->Parent())
        if (Of(t->Owner())) return false;
    return true;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    // Recurses outward until a canvas overrides the sorting or has no active canvas above it; that
    // one's own order is the result.
    if (const engine::Transform* parent = Transform().Parent())
        if (const Canvas* outer = Of(parent->Owner())) return outer->EffectiveSortingOrder();
    return sortingOrder_;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const engine::Transform* t = &object.Transform(); t; t = t->Parent())
        for (Canvas* c : t->Owner().GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Canvas::OnCreate() {
    // LayOut does nothing without a UiRect, so it has to exist first.
    if (!UiRect::Of(Owner())) Owner().AddComponent<UiRect>();
    LayOut();
}

void Canvas::OnEnable() { LayOut(); }

void Canvas::LayOut() {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    UiRect* rect = UiRect::Of(Owner());
    if (!rect) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // Dividing here cancels the local scale set below: 1080 x 1920 pixels at scale 2 make a 540 x
    // 960 rect that still covers the screen.
    rect->SetSizeDelta(screenSize_ / scaleFactor_);
    Transform().SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    Transform().SetLocalPosition({screenSize_.x / 2, screenSize_.y / 2, 0});
}

}  // namespace engine
