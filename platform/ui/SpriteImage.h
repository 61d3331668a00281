#pragma once
// The toolkit's standard image: draws a sprite (or the override sprite set at run time)
// simple, nine-sliced or filled. Also a layout item (its sprite's native size) and a hit
// filter (every point of its rectangle counts: there are no pixels to test here).
// Limits of this toolkit: the tiled type draws like the sliced one, and the radial fill
// methods draw the whole image whenever the fill amount is above zero.

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/HitFilter.h"
#include "platform/ui/LayoutItem.h"
#include "platform/ui/Sprite.h"

namespace engine {

class SpriteImage : public Graphic, public HitFilter, public LayoutItem {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    SpriteImage() = default;
    SpriteImage(const SpriteImage&) = default;
    ENGINE_CLONEABLE(SpriteImage)

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // Marks everything dirty on a change.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // The sprite drawn: the override sprite while it is live, else the sprite (live or null).
    std::shared_ptr<Sprite> OverrideSprite() const;
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The live sprite that is drawn, or null.
    std::shared_ptr<Sprite> ActiveSprite() const;

    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);

    bool HasBorder() const;
    // The drawn sprite's pixels per unit over the canvas's reference pixels per unit (100
    // each when absent).
    float PixelsPerUnit() const;
    // Sizes the rectangle to the drawn sprite's pixel size over PixelsPerUnit.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;

    // HitFilter
    bool HitTest(Vector2 screenPoint, const Camera* eventCamera) const override;
    // LayoutItem
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void PopulateMesh(MeshBuilder& builder) override;

private:
    void GenerateSimple(MeshBuilder& builder) const;
    void GenerateSliced(MeshBuilder& builder) const;
    void GenerateFilled(MeshBuilder& builder) const;
    // The drawn area inside the rectangle: (xMin, yMin, xMax, yMax) after the sprite's
    // padding and the aspect setting.
    Vector4 DrawingDimensions() const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillCenter_ = true;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

// Shared by the nine-slice meshes: a quad with corners (min.x, min.y), (min.x, max.y),
// (max.x, max.y), (max.x, min.y), the matching UVs, and the triangles (0, 1, 2), (2, 3, 0)
// after the vertices already in the builder.
void AddImageQuad(MeshBuilder& builder, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax);
// Borders (left, bottom, right, top) scaled to an adjusted rectangle and shrunk until
// opposite sides meet when the rectangle is smaller than their sum.
Vector4 AdjustedBorders(Vector4 border, Rect adjustedRect, Rect ownRect);

}  // namespace engine
