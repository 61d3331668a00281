/*
 * Marks the vertices of the graphic beside the effect dirty on enable, disable and destroy; with
 * no graphic there, nothing happens.
 */
#include "platform/ui/MeshEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

Graphic* MeshEffect::GetGraphic() const { return Owner().GetComponent<Graphic>(); }

void MeshEffect::SetGraphicDirty() const {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void MeshEffect::OnEnable() { SetGraphicDirty(); }
void MeshEffect::OnDisable() { SetGraphicDirty(); }
void MeshEffect::OnDestroy() { SetGraphicDirty(); }

}  // namespace engine
