/*
 * Decides which sprite an image shows and derives its texture and layout size from that choice.
 * OverrideSprite picks between the two fields, LiveOverrideSprite turns a dead pick into null, and
 * MainTexture and the preferred sizes build on that result.
 */
#include "ui/graphics/BaseImage.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "ui/layout/SetPropertyUtilityExt.h"

BaseImage::BaseImage(const BaseImage& other)
    : Graphic(other), engine::HitFilter(other), engine::LayoutItem(other), m_Sprite(other.m_Sprite) {}

void BaseImage::SetSprite(std::shared_ptr<engine::Sprite> value) {
    if (SetPropertyUtilityExt::SetClass(m_Sprite, std::move(value))) SetAllDirty();
}

std::shared_ptr<engine::Sprite> BaseImage::OverrideSprite() const {
    return engine::IsLive(m_OverrideSprite) ? m_OverrideSprite : m_Sprite;
}

void BaseImage::SetOverrideSprite(std::shared_ptr<engine::Sprite> value) {
    if (SetPropertyUtilityExt::SetClass(m_OverrideSprite, std::move(value))) SetAllDirty();
}

std::shared_ptr<engine::Sprite> BaseImage::LiveOverrideSprite() const {
    // The fallback m_Sprite comes back unchecked, so the pick needs its own test for being live.
    std::shared_ptr<engine::Sprite> shown = OverrideSprite();
    return engine::IsLive(shown) ? shown : nullptr;
}

std::shared_ptr<engine::Texture> BaseImage::MainTexture() const {
    if (const auto shown = LiveOverrideSprite(); shown && shown->GetTexture()) return shown->GetTexture();
    return engine::Texture::White();
}

float BaseImage::PixelsPerUnit() const {
    const float spriteScale = engine::IsLive(m_Sprite) ? m_Sprite->PixelsPerUnit() : 100.0f;
    const engine::Canvas* canvas = GetCanvas();
    const float referenceScale = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    // A sprite of 50 on a canvas of 100 gives 0.5, so 200 pixels of sprite ask for 400 units of
    // layout.
    return spriteScale / referenceScale;
}

namespace {

// A size in pixels over the scale; 0 when the scale would make it infinite or NaN.
float OverScale(float pixels, float scale) {
    // The negated test also catches NaN; the second one catches infinity, as from a canvas
    // reference of 0.
    if (!(scale > 0) || !std::isfinite(scale)) return 0;
    return pixels / scale;
}

}  // namespace

float BaseImage::PreferredWidth() const {
    const auto shown = LiveOverrideSprite();
    return shown ? OverScale(shown->GetRect().width, PixelsPerUnit()) : 0;
}

float BaseImage::PreferredHeight() const {
    const auto shown = LiveOverrideSprite();
    return shown ? OverScale(shown->GetRect().height, PixelsPerUnit()) : 0;
}

bool BaseImage::HitTest(engine::Vector2, const engine::Camera*) const { return true; }
