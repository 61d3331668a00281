#pragma once
// Common base of the mesh-generating images: a maskable graphic with a sprite and a
// run-time override sprite, which answers the texture to draw with, the sprite's
// pixels-per-unit scale, the layout sizes (the drawn sprite's native size) and a hit test
// (every point of the rectangle). Its own mesh is the graphic's plain quad; subclasses
// replace the mesh and, where they need one, the hit test.

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/HitFilter.h"
#include "platform/ui/LayoutItem.h"
#include "platform/ui/Sprite.h"

class BaseImage : public engine::Graphic, public engine::HitFilter, public engine::LayoutItem {
  public:
    BaseImage() = default;
    // Copies the sprite; the override sprite is set at run time and stays with the original.
    BaseImage(const BaseImage& other);
    ENGINE_CLONEABLE(BaseImage)

    const std::shared_ptr<engine::Sprite>& GetSprite() const { return m_Sprite; }
    // Marks the whole graphic dirty on a change (the same sprite again, or null over null,
    // changes nothing).
    void SetSprite(std::shared_ptr<engine::Sprite> value);
    // The sprite that is drawn: the override sprite while it is live, else m_Sprite.
    std::shared_ptr<engine::Sprite> OverrideSprite() const;
    void SetOverrideSprite(std::shared_ptr<engine::Sprite> value);

    // The drawn sprite's texture; the default white texture without one.
    std::shared_ptr<engine::Texture> MainTexture() const override;
    // m_Sprite's pixels per unit (100 without it; the override sprite is not consulted)
    // over the canvas's reference pixels per unit (100 without a canvas).
    float PixelsPerUnit() const;

    // LayoutItem: the drawn sprite's pixel size over PixelsPerUnit; 0 without a live
    // sprite, and 0 when the scale is not a positive finite number.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // HitFilter: every point of the rectangle hits.
    bool HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

  protected:
    // The drawn sprite when it is a live object, else null.
    std::shared_ptr<engine::Sprite> LiveOverrideSprite() const;

    std::shared_ptr<engine::Sprite> m_Sprite;
    std::shared_ptr<engine::Sprite> m_OverrideSprite;
};
