/*
 * Requires an image at creation, so the inherited outline has a mesh source.
 */
#include "ui/effects/OutlineEightImage.h"

#include "platform/ui/SpriteImage.h"
#include "ui/effects/RequiredGraphic.h"

void OutlineEightImage::OnCreate() {
    effects_detail::RequireGraphic<engine::SpriteImage>(*this, "OutlineEightImage", "an image");
}
