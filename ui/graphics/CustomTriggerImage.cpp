/*
 * Chooses between the image's own hit test and an overlap test on the polygon collider of the same
 * object. TrySetArea copies a saved path from the helper into the collider and clears the flag
 * that HitTest reads first.
 */
#include "ui/graphics/CustomTriggerImage.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/UiRect.h"
#include "ui/graphics/CustomTriggerImageData.h"
#include "ui/graphics/CustomTriggerImageHelper.h"

void CustomTriggerImage::OnCreate() {
    SpriteImage::OnCreate();
    // Each add is guarded by a lookup because the added data and helper components look for the
    // image, and the helper also for the data and collider, in their own OnCreate.
    if (!Owner().GetComponent<engine::PolygonCollider2D>()) Owner().AddComponent<engine::PolygonCollider2D>();
    if (!Owner().GetComponent<CustomTriggerImageData>()) Owner().AddComponent<CustomTriggerImageData>();
    if (!Owner().GetComponent<CustomTriggerImageHelper>()) Owner().AddComponent<CustomTriggerImageHelper>();
}

bool CustomTriggerImage::HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    if (_useDefaultArea) return SpriteImage::HitTest(screenPoint, eventCamera);
    engine::Vector3 world;
    if (!GetUiRect().ScreenPointToWorldPoint(screenPoint, eventCamera, world))
        return SpriteImage::HitTest(screenPoint, eventCamera);
    const auto* collider = Owner().GetComponent<engine::PolygonCollider2D>();
    if (!collider) return SpriteImage::HitTest(screenPoint, eventCamera);
    // Only x and y of the point on the image's plane count; its depth is dropped for the 2D test.
    return collider->OverlapPoint({world.x, world.y});
}

void CustomTriggerImage::TrySetArea(const std::string& key) {
    const auto* helper = Owner().GetComponent<CustomTriggerImageHelper>();
    auto path = helper ? helper->GetPath(key) : std::nullopt;
    auto* collider = Owner().GetComponent<engine::PolygonCollider2D>();
    if (!path || path->empty() || !collider) {
        _useDefaultArea = true;
        return;
    }
    _useDefaultArea = false;
    collider->SetPath(0, std::move(*path));
}
