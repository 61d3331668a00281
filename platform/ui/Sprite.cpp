/*
 * Settles a sprite's rectangle at construction and converts it to UVs on request. Both
 * constructors end in the one that takes settings, and both UV methods share one pixel to UV
 * conversion.
 */
#include "platform/ui/Sprite.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Settings settings)
    : Asset(std::move(name)), texture_(std::move(texture)), settings_(settings) {
    // Tests texture_, since the parameter has been moved from. Both sizes must be 0 to select the
    // whole texture.
    if (settings_.rect.width == 0 && settings_.rect.height == 0 && texture_)
        settings_.rect = Rect{0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture) : Sprite(std::move(name), std::move(texture), Settings{}) {}

bool Sprite::HasBorder() const {
    const Vector4 b = settings_.border;
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

namespace {

// (x0, y0, x1, y1) in pixels of the texture, as UVs; zero without a texture of some size.
Vector4 ToUV(const Texture* texture, float x0, float y0, float x1, float y1) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return Vector4::Zero();
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    return {x0 / w, y0 / h, x1 / w, y1 / h};
}

}  // namespace

Vector4 Sprite::OuterUV() const {
    const Rect& r = settings_.rect;
    return ToUV(texture_.get(), r.XMin(), r.YMin(), r.XMax(), r.YMax());
}

Vector4 Sprite::InnerUV() const {
    const Rect& r = settings_.rect;
    const Vector4 b = settings_.border;
    // The border moves each edge inward: for a 64 pixel wide rectangle at 0 in a 128 pixel wide
    // texture, 16 left and right give u from 0.125 to 0.375.
    return ToUV(texture_.get(), r.XMin() + b.x, r.YMin() + b.y, r.XMax() - b.z, r.YMax() - b.w);
}

}  // namespace engine
