/*
 * Walks all objects of the world in the scene-drawing pass and draws four blue lines around each
 * raycast target. Inactive objects are skipped, and an object with several graphics gets one
 * outline for each that takes raycasts.
 */
#include "ui/graphics/DrawRaycastTargetOutlines.h"

#include "platform/core/DebugLines.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

std::array<engine::Vector3, 4> DrawRaycastTargetOutlines::fourCorners;

void DrawRaycastTargetOutlines::OnDrawScene() {
    engine::World& world = GetWorld();
    engine::DebugLines& lines = engine::DebugLines::Of(world);
    for (engine::SceneObject* object : world.Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (engine::Graphic* graphic : object->GetComponents<engine::Graphic>()) {
            if (!graphic->RaycastTarget()) continue;
            fourCorners = graphic->GetUiRect().GetWorldCorners();
            // The remainder closes the outline: the last line runs from corner 3 to corner 0.
            for (int k = 0; k < 4; ++k)
                lines.DrawLine(fourCorners[k], fourCorners[(k + 1) % 4], {0, 0, 1, 1});
        }
    }
}
