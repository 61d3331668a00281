#pragma once
// Writes each vertex's place within the image's sprite (0 to 1 over the sprite's UV
// rectangle in its texture, also on an atlas) into the second UV channel's x and y, where
// the image's material can read it. Without a sprite, or with one of no UV area, the mesh
// stays as it is.

#include "platform/core/Handle.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/SpriteImage.h"

class MaskImage : public engine::Cloneable<MaskImage, engine::MeshEffect> {
  public:
    // The standard image on the same object, looked up when the component is created.
    engine::Handle<engine::SpriteImage> image;

    void ModifyMesh(engine::MeshBuilder& builder) override;

  protected:
    void OnCreate() override;
};
