#pragma once
// Base of the components that modify the mesh of the graphic on their object after it was
// populated (outlines, gradients, spacing). Active effects run in component order; turning
// one on or off, or destroying it, marks the graphic's vertices dirty.

#include "platform/core/Component.h"
#include "platform/ui/MeshBuilder.h"

namespace engine {

class Graphic;

class MeshEffect : public Behaviour {
public:
    // Called during the graphic's rebuild, only while the effect is active and enabled.
    virtual void ModifyMesh(MeshBuilder& builder) = 0;
    // The first graphic on the effect's object, or nullptr.
    Graphic* GetGraphic() const;

protected:
    MeshEffect() = default;
    MeshEffect(const MeshEffect&) = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Marks the graphic's vertices dirty (after a setting of the effect changed).
    void SetGraphicDirty() const;
};

}  // namespace engine
