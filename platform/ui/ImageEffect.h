#pragma once
// Base of full-screen image effects: components on a camera's object that each frame's
// picture is drawn through. In the world's image-pass phase every active and enabled
// camera runs its object's active and enabled image effects in component order (see
// Camera::RenderImagePass): each one draws its source into its destination, usually with
// RenderTexture::Blit through a material.

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/RenderTexture.h"

namespace engine {

class ImageEffect : public Behaviour {
  public:
    // Draws source into destination (same size). The default passes the source through.
    // An effect that draws nothing leaves the destination without texels (a black frame).
    virtual void OnRenderImage(const std::shared_ptr<const Texture>& source,
                               const std::shared_ptr<RenderTexture>& destination);

  protected:
    ImageEffect() = default;
    ImageEffect(const ImageEffect&) = default;

    // Subclasses that override it call it first: it makes sure the world runs image passes.
    void OnCreate() override;
};

}  // namespace engine
