/*
 * Builds an image's mesh from its active sprite and derives the texture and preferred size from
 * the same sprite. PopulateMesh picks a generator by type: simple and filled images draw one quad
 * over DrawingDimensions, while sliced and tiled ones draw up to nine quads between four cut lines
 * per axis. The setters store a value and mark what must be rebuilt, everything for a sprite and
 * only the vertices for the rest; setting the current value does nothing.
 */
#include "platform/ui/SpriteImage.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace engine {

void AddImageQuad(MeshBuilder& builder, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    // Indices continue from the vertices already present, so quads can share a builder: with 8
    // there, the triangles are 8, 9, 10 and 10, 11, 8.
    const auto first = static_cast<std::uint32_t>(builder.VertexCount());
    builder.AddVert({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y, 0, 0});
    builder.AddVert({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y, 0, 0});
    builder.AddVert({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y, 0, 0});
    builder.AddVert({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y, 0, 0});
    builder.AddTriangle(first, first + 1, first + 2);
    builder.AddTriangle(first + 2, first + 3, first);
}

Vector4 AdjustedBorders(Vector4 border, Rect adjustedRect, Rect ownRect) {
    // Pairs opposite sides by axis. The pointers lead into the by-value parameter, so scaling
    // through them changes the copy that is returned.
    float* sides[2][2] = {{&border.x, &border.z}, {&border.y, &border.w}};
    const float adjusted[2] = {adjustedRect.width, adjustedRect.height};
    const float own[2] = {ownRect.width, ownRect.height};
    for (int axis = 0; axis < 2; ++axis) {
        // Avoids dividing by an own size of zero; the border then skips this scaling.
        if (own[axis] != 0) {
            const float ratio = adjusted[axis] / own[axis];
            *sides[axis][0] *= ratio;
            *sides[axis][1] *= ratio;
        }
        const float sum = *sides[axis][0] + *sides[axis][1];
        // Uses the sides as scaled above. Left 20 and right 20 in a width of 30 give a ratio of
        // 0.75, so both become 15 and the middle has no width left.
        if (sum != 0 && adjusted[axis] < sum) {
            const float ratio = adjusted[axis] / sum;
            *sides[axis][0] *= ratio;
            *sides[axis][1] *= ratio;
        }
    }
    return border;
}

void SpriteImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

// An override that is no longer live is passed over but stays stored.
std::shared_ptr<Sprite> SpriteImage::OverrideSprite() const { return IsLive(overrideSprite_) ? overrideSprite_ : sprite_; }

void SpriteImage::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == overrideSprite_) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

std::shared_ptr<Sprite> SpriteImage::ActiveSprite() const {
    std::shared_ptr<Sprite> s = OverrideSprite();
    // OverrideSprite checks only the override, so a plain sprite that is no longer live is caught
    // here.
    return IsLive(s) ? s : nullptr;
}

void SpriteImage::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}
void SpriteImage::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}
void SpriteImage::SetFillAmount(float amount) {
    // NaN fails the comparison and so becomes 0, as negative amounts do.
    const float clamped = amount > 0 ? std::fmin(amount, 1.0f) : 0.0f;
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}
void SpriteImage::SetFillCenter(bool value) {
    if (value == fillCenter_) return;
    fillCenter_ = value;
    SetVerticesDirty();
}
void SpriteImage::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void SpriteImage::SetPreserveAspect(bool value) {
    if (value == preserveAspect_) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

bool SpriteImage::HasBorder() const {
    const auto s = ActiveSprite();
    return s && s->HasBorder();
}

float SpriteImage::PixelsPerUnit() const {
    const auto s = ActiveSprite();
    const float spritePpu = s ? s->PixelsPerUnit() : 100.0f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    // A sprite at 200 on a canvas with reference 100 gives 2, so 64 sprite pixels cover 32 units.
    return spritePpu / reference;
}

void SpriteImage::SetNativeSize() {
    const auto s = ActiveSprite();
    const float ppu = PixelsPerUnit();
    // Written as a negation so that NaN is refused along with zero and negative ratios before the
    // division.
    if (!s || !(ppu > 0)) return;
    UiRect& rect = GetUiRect();
    // Collapsing the anchors to one point first makes the size delta the full size, not an
    // addition to a stretched span.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(Vector2{s->GetRect().width, s->GetRect().height} / ppu);
}

std::shared_ptr<Texture> SpriteImage::MainTexture() const {
    // A sprite without a texture falls through to the material's texture, then to white.
    if (const auto s = ActiveSprite(); s && s->GetTexture()) return s->GetTexture();
    if (const auto m = GetMaterial(); m && m->MainTexture()) return m->MainTexture();
    return Texture::White();
}

bool SpriteImage::HitTest(Vector2, const Camera*) const { return true; }

float SpriteImage::PreferredWidth() const {
    const auto s = ActiveSprite();
    const float ppu = PixelsPerUnit();
    if (!s || !(ppu > 0)) return 0;
    // Sliced and tiled images ask only for room for their borders: 10 left and 10 right at a ratio
    // of 2 give 10, however wide the middle is.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().x + s->Border().z) / ppu;
    return s->GetRect().width / ppu;
}

float SpriteImage::PreferredHeight() const {
    const auto s = ActiveSprite();
    const float ppu = PixelsPerUnit();
    if (!s || !(ppu > 0)) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().y + s->Border().w) / ppu;
    return s->GetRect().height / ppu;
}

void SpriteImage::PopulateMesh(MeshBuilder& builder) {
    // The generators use the active sprite without a null test, so this case must leave first.
    if (!ActiveSprite()) {
        Graphic::PopulateMesh(builder);
        return;
    }
    switch (type_) {
        case Type::Simple:
            GenerateSimple(builder);
            break;
        case Type::Sliced:
        case Type::Tiled:
            GenerateSliced(builder);
            break;
        case Type::Filled:
            GenerateFilled(builder);
            break;
    }
}

Vector4 SpriteImage::DrawingDimensions() const {
    const auto s = ActiveSprite();
    Rect r = GetPixelAdjustedRect();
    Vector4 share{0, 0, 1, 1};
    Vector2 size;
    if (s) {
        size = {s->GetRect().width, s->GetRect().height};
        const float w = std::round(size.x);
        const float h = std::round(size.y);
        const Vector4 p = s->Padding();
        // Padding becomes a share of the sprite's size and so scales with the drawn area: 16 of 64
        // pixels on the left starts the quad a quarter of the way in. A size that rounds to 0
        // keeps the full area.
        if (w > 0 && h > 0) share = {p.x / w, p.y / h, (w - p.z) / w, (h - p.w) / h};
    }
    if (preserveAspect_ && size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
        const float spriteRatio = size.x / size.y;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = GetUiRect().Pivot();
        // A sprite relatively wider than the rectangle keeps the width and gives up height. Ratio
        // 2 in 100 by 100 gives 100 by 50, and a pivot of 0.5 moves y by 25, which leaves the
        // pivot point where it was.
        if (spriteRatio > rectRatio) {
            const float old = r.height;
            r.height = r.width / spriteRatio;
            r.y += (old - r.height) * pivot.y;
        } else {
            const float old = r.width;
            r.width = r.height * spriteRatio;
            r.x += (old - r.width) * pivot.x;
        }
    }
    // Shares are applied last, so padding is measured on the area left by the aspect step.
    return {r.x + r.width * share.x, r.y + r.height * share.y, r.x + r.width * share.z, r.y + r.height * share.w};
}

void SpriteImage::GenerateSimple(MeshBuilder& builder) const {
    const Vector4 v = DrawingDimensions();
    const Vector4 uv = ActiveSprite()->OuterUV();
    AddImageQuad(builder, {v.x, v.y}, {v.z, v.w}, ToColor32(GetColor()), {uv.x, uv.y}, {uv.z, uv.w});
}

void SpriteImage::GenerateSliced(MeshBuilder& builder) const {
    // Without a border there is nothing to slice. This path also honours the aspect setting, which
    // the nine-slice code below does not read.
    if (!HasBorder()) {
        GenerateSimple(builder);
        return;
    }
    const auto s = ActiveSprite();
    const Vector4 outer = s->OuterUV();
    const Vector4 inner = s->InnerUV();
    const float ppu = PixelsPerUnit();
    if (!(ppu > 0)) return;
    const Vector4 padding = s->Padding() * (1 / ppu);
    const Rect rect = GetPixelAdjustedRect();
    // Converted to rectangle units first, then fitted, so that in a small rectangle opposite
    // borders meet instead of crossing.
    const Vector4 border = AdjustedBorders(s->Border() * (1 / ppu), rect, GetUiRect().GetRect());
    // Cut lines measured from the rectangle's corner. Width 100 with borders of 10 and no padding
    // gives x at 0, 10, 90 and 100.
    Vector2 pos[4] = {{padding.x, padding.y},
                      {border.x, border.y},
                      {rect.width - border.z, rect.height - border.w},
                      {rect.width - padding.z, rect.height - padding.w}};
    for (Vector2& p : pos) p += Vector2{rect.x, rect.y};
    const Vector2 uv[4] = {{outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
    const Color32 c = ToColor32(GetColor());
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Cell (1, 1) is the middle one; leaving it out draws a frame of eight quads.
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Each axis indexes the lines on its own, and positions and UVs use the same indices,
            // so each cell shows its own part of the sprite.
            AddImageQuad(builder, {pos[x].x, pos[y].y}, {pos[x + 1].x, pos[y + 1].y}, c, {uv[x].x, uv[y].y},
                         {uv[x + 1].x, uv[y + 1].y});
        }
}

void SpriteImage::GenerateFilled(MeshBuilder& builder) const {
    // Applies to every fill method: a nearly empty image adds no vertices.
    if (fillAmount_ < 0.001f) return;
    Vector4 v = DrawingDimensions();
    Vector4 uv = ActiveSprite()->OuterUV();
    if (fillMethod_ == FillMethod::Horizontal) {
        // Only origin 1 fills from the far edge; other values fill from the near one. Position and
        // UV are cut by the same share, so the sprite is cropped and not squeezed: at 0.25, x from
        // 0 to 100 starts at 75 and u from 0 to 1 at 0.75.
        if (fillOrigin_ == 1) {
            v.x = v.z - (v.z - v.x) * fillAmount_;
            uv.x = uv.z - (uv.z - uv.x) * fillAmount_;
        } else {
            v.z = v.x + (v.z - v.x) * fillAmount_;
            uv.z = uv.x + (uv.z - uv.x) * fillAmount_;
        }
    } else if (fillMethod_ == FillMethod::Vertical) {
        if (fillOrigin_ == 1) {
            v.y = v.w - (v.w - v.y) * fillAmount_;
            uv.y = uv.w - (uv.w - uv.y) * fillAmount_;
        } else {
            v.w = v.y + (v.w - v.y) * fillAmount_;
            uv.w = uv.y + (uv.w - uv.y) * fillAmount_;
        }
    }
    AddImageQuad(builder, {v.x, v.y}, {v.z, v.w}, ToColor32(GetColor()), {uv.x, uv.y}, {uv.z, uv.w});
}

}  // namespace engine
