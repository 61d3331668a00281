#pragma once
// Canvas: the root of a drawn UI tree. A root canvas in overlay mode lays its own UiRect
// over the screen (origin bottom-left, one world unit per screen pixel at scale 1), so
// screen points and world points agree. Nested canvases only change the sorting.
// Raycasts go through the canvas of each graphic; a higher sorting order is on top.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Camera;

class Canvas : public Cloneable<Canvas> {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // Camera of the camera and world modes (raycasts use it); may be empty.
    Handle<Camera> worldCamera;
    // The camera raycasts use: none in overlay mode, worldCamera otherwise.
    const Camera* EventCamera() const;

    float ScaleFactor() const { return scaleFactor_; }
    // Positive values only (others are ignored); re-lays a root overlay canvas.
    void SetScaleFactor(float scale);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // The order raycasts and drawing use: a root or overriding canvas's own, else its parent canvas's.
    int EffectiveSortingOrder() const;

    // Screen size in pixels of a root overlay canvas; re-lays it.
    Vector2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 pixels);
    // The screen size new canvases start with (the host sets the real one).
    static Vector2 DefaultScreenSize();
    static void SetDefaultScreenSize(Vector2 pixels);

    bool IsRootCanvas() const;
    // Nearest active and enabled canvas on the object or an ancestor; nullptr if none.
    static Canvas* Of(const SceneObject& object);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // A root overlay canvas covers the screen; others are left where they are.
    void LayOut();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 screenSize_ = DefaultScreenSize();
};

}  // namespace engine
