/*
 * Passes the source through unchanged by default, and on creation has Camera set up the world's
 * image-pass phase.
 */
#include "platform/ui/ImageEffect.h"

#include "platform/ui/Camera.h"

namespace engine {

void ImageEffect::OnRenderImage(const std::shared_ptr<const Texture>& source,
                                const std::shared_ptr<RenderTexture>& destination) {
    RenderTexture::Blit(source, destination);
}

void ImageEffect::OnCreate() { Camera::EnsureImagePassPhase(GetWorld()); }

}  // namespace engine
