// Gallery cases of the mesh effects: the shadow under images and text, the eight-way
// outline on text and on an image (with its grown drop shadow), the text gradient, letter
// spacing and the mask image's second UVs.

#include <memory>
#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/ShadowEffect.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "ui/effects/MaskImage.h"
#include "ui/effects/OutlineEight.h"
#include "ui/effects/OutlineEightImage.h"
#include "ui/effects/TextGradient.h"
#include "ui/effects/TextSpacing.h"

namespace host {

namespace {

// Stands in for a material that reads a UV channel (this rasteriser only samples the first
// UVs): paints each vertex with its u as red and its v as green.
class UvAsColour : public engine::Cloneable<UvAsColour, engine::MeshEffect> {
  public:
    explicit UvAsColour(bool second) : second_(second) {}
    void ModifyMesh(engine::MeshBuilder& builder) override {
        for (std::size_t i = 0; i < builder.VertexCount(); ++i) {
            engine::UiVertex v = builder.GetVertex(i);
            const engine::Vector4 uv = second_ ? v.uv1 : v.uv0;
            v.color = engine::ToColor32({uv.x, uv.y, 0, 1});
            builder.SetVertex(i, v);
        }
    }

  private:
    bool second_;
};

// The middle half of a white 64 x 64 texture: UVs 0.25 to 0.75 on both axes.
std::shared_ptr<engine::Sprite> AtlasSprite() {
    auto texture = std::make_shared<engine::Texture>("Atlas", 64, 64);
    texture->SetTexels(std::vector<engine::Color32>(64 * 64, engine::Color32::White()));
    engine::Sprite::Settings settings;
    settings.rect = {16, 16, 32, 32};
    return std::make_shared<engine::Sprite>("AtlasPart", std::move(texture), settings);
}

}  // namespace

void AddEffectCases(GalleryCases& cases) {
    cases.Add({"effect_shadow_image",
               "A white image with a half-black shadow moved by (10, -10), drawn behind it",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* image = scene.Add<engine::SpriteImage>("Image", {-10, 8}, {60, 40});
                   auto* shadow = image->Owner().AddComponent<engine::ShadowEffect>();
                   shadow->SetEffectColor({0, 0, 0, 0.5f});
                   shadow->SetEffectDistance({10, -10});
               }});
    cases.Add({"effect_shadow_graphic_alpha",
               "A white image at half alpha with the same shadow: the shadow's alpha is scaled by the "
               "image's (0.25)",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* image = scene.Add<engine::SpriteImage>("Image", {-10, 8}, {60, 40});
                   image->SetColor({1, 1, 1, 0.5f});
                   auto* shadow = image->Owner().AddComponent<engine::ShadowEffect>();
                   shadow->SetEffectColor({0, 0, 0, 0.5f});
                   shadow->SetEffectDistance({10, -10});
               }});
    cases.Add({"effect_shadow_text",
               "\"Shadow\" at size 20 with a blue shadow moved by (3, -3)",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* label = scene.Add<engine::TextLabel>("Label", {0, 0}, {120, 40});
                   label->SetText("Shadow");
                   label->SetFontSize(20);
                   label->SetAlignment(engine::TextAlignment::MiddleCenter);
                   auto* shadow = label->Owner().AddComponent<engine::ShadowEffect>();
                   shadow->SetEffectColor(engine::ToColor(GalleryTextures::kBlue));
                   shadow->SetEffectDistance({3, -3});
               }});
    cases.Add({"effect_outline_text",
               "\"Ab\" at size 32 with a red eight-way outline at distance (3, 3): eight red copies "
               "behind each glyph, on the diagonals and the axes",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* label = scene.Add<engine::TextLabel>("Label", {0, 0}, {120, 60});
                   label->SetText("Ab");
                   label->SetFontSize(32);
                   label->SetAlignment(engine::TextAlignment::MiddleCenter);
                   auto* outline = label->Owner().AddComponent<OutlineEight>();
                   outline->SetEffectColor(engine::ToColor(GalleryTextures::kRed));
                   outline->SetEffectDistance({3, 3});
               }});
    cases.Add({"effect_outline_image",
               "A white 60 x 40 image with a blue eight-way outline at distance (3, 3) over a half-black "
               "drop shadow moved by (8, -8) and grown by 4 on every side",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* image = scene.Add<engine::SpriteImage>("Image", {0, 0}, {60, 40});
                   auto* outline = image->Owner().AddComponent<OutlineEightImage>();
                   outline->SetEffectColor(engine::ToColor(GalleryTextures::kBlue));
                   outline->SetEffectDistance({3, 3});
                   outline->AddShadow = true;
                   outline->ShadowColor = {0, 0, 0, 128};
                   outline->ShadowOffset = {8, -8};
                   outline->ShadowScale = 4;
               }});
    cases.Add({"effect_gradient_text",
               "\"Top\\nLow\" at size 32 with a gradient from blue at the bottom through the middle "
               "colour at half height to yellow at the top",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* label = scene.Add<engine::TextLabel>("Label", {0, 0}, {120, 80});
                   label->SetText("Top\nLow");
                   label->SetFontSize(32);
                   label->SetAlignment(engine::TextAlignment::MiddleCenter);
                   auto* gradient = label->Owner().AddComponent<TextGradient>();
                   gradient->topColor = GalleryTextures::kYellow;
                   gradient->bottomColor = GalleryTextures::kBlue;
               }});
    cases.Add({"effect_spacing_text",
               "\"Space\" at size 20, centred, with letter spacing 6: the middle glyph stays, the others "
               "move apart",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* label = scene.Add<engine::TextLabel>("Label", {0, 0}, {120, 40});
                   label->SetText("Space");
                   label->SetFontSize(20);
                   label->SetAlignment(engine::TextAlignment::MiddleCenter);
                   label->Owner().AddComponent<TextSpacing>()->Spacing = 6;
               }});
    cases.Add({"effect_mask_image",
               "An atlas sprite (the middle half of a white texture) with its UVs as red and green: left "
               "the first UVs (0.25 to 0.75), right the mask image's second UVs (0 to 1 over the sprite)",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* plain = scene.Add<engine::SpriteImage>("Plain", {-36, 0}, {64, 64});
                   plain->SetSprite(AtlasSprite());
                   plain->Owner().AddComponent<UvAsColour>(false);
                   auto* masked = scene.Add<engine::SpriteImage>("Masked", {36, 0}, {64, 64});
                   masked->SetSprite(AtlasSprite());
                   masked->Owner().AddComponent<MaskImage>();
                   masked->Owner().AddComponent<UvAsColour>(true);
               }});
}

}  // namespace host
