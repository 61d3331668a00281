// Gallery cases of the mesh effects: the shadow under images and text.

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/ShadowEffect.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"

namespace host {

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
}

}  // namespace host
