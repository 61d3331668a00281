/*
 * Reads the collider's first path, multiplies its points and writes them back: at identity 100 a
 * point (0.5, 1) becomes (50, 100).
 */
#include "ui/graphics/UIPolygonCollider.h"

#include "platform/core/SceneObject.h"

void UIPolygonCollider::OnEditorReset() {
    poly2D = engine::Handle<engine::PolygonCollider2D>(Owner().GetComponent<engine::PolygonCollider2D>());
    engine::PolygonCollider2D* collider = poly2D.Get();
    if (!collider || collider->PathCount() == 0) return;
    pos_save = collider->GetPath(0);
    for (engine::Vector2& point : pos_save) point = point * identity;
    collider->SetPath(0, pos_save);
}
