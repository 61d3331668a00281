// Gallery cases of the eye-blink screen effect: a picture of four coloured quadrants drawn
// through the blink at three points of a one-second play from closed (0) to open (1.2).
//
// The blink's shader is an asset outside the shell; the gallery's stand-in draws two
// eyelids: at u (0 to 1 across the picture) the eye is open for |v - 0.5| below
// h = _pointY / 2 * (1 - (2u - 1)^2 / _waveScale), black beyond h, with a soft edge of
// _lineWidth / 10 inside it (the picture fades to black across it).

#include <algorithm>
#include <memory>
#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/core/Curve.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Material.h"
#include "platform/ui/Shader.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/Texture.h"
#include "ui/effects/EyeBlinkEffect.h"

namespace host {

namespace {

void DrawEyelids(const engine::Texture&, engine::Texture& destination, const engine::Material& material) {
    const float pointY = material.GetFloat(EyeBlinkEffect::kPointY);
    const float waveScale = material.GetFloat(EyeBlinkEffect::kWaveScale);
    const float edge = material.GetFloat(EyeBlinkEffect::kLineWidth) / 10;
    const int width = destination.Width();
    const int height = destination.Height();
    std::vector<engine::Color32> texels = destination.Texels();
    for (int row = 0; row < height; ++row) {
        const float v = 1 - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int col = 0; col < width; ++col) {
            const float u = (static_cast<float>(col) + 0.5f) / static_cast<float>(width);
            const float across = 2 * u - 1;
            const float open = pointY / 2 * (1 - across * across / (waveScale > 0 ? waveScale : 1));
            const float inside = open - std::abs(v - 0.5f);  // distance inside the lid's line
            const float keep = edge > 0 ? std::clamp(inside / edge, 0.0f, 1.0f) : (inside > 0 ? 1.0f : 0.0f);
            engine::Color32& c = texels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(col)];
            c = engine::ToColor32(
                {c.r / 255.0f * keep, c.g / 255.0f * keep, c.b / 255.0f * keep, c.a / 255.0f});
        }
    }
    destination.SetTexels(std::move(texels));
}

// The quadrants picture under a camera whose blink has played `frames` steps of a 1 s play.
void BuildBlink(GalleryScene& scene) {
    auto* image = scene.Add<engine::SpriteImage>("Picture", {0, 0}, scene.Size());
    image->SetSprite(GalleryTextures::SpriteOf(GalleryTextures::Quadrants(
        GalleryTextures::kRed, GalleryTextures::kGreen, GalleryTextures::kYellow, GalleryTextures::kBlue)));

    auto shader = engine::Shader::Register(
        "Gallery/EyeBlink",
        {EyeBlinkEffect::kPointY, EyeBlinkEffect::kLineWidth, EyeBlinkEffect::kWaveScale});
    shader->SetImageProgram(DrawEyelids);
    auto* camera = scene.GetWorld().CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->SetPixelSize(scene.Size());
    auto* blink = camera->Owner().AddComponent<EyeBlinkEffect>();
    blink->_Material = std::make_shared<engine::Material>(shader);
    blink->AniCur = engine::Curve::Linear(0, 0, 1, 1);
    blink->AniValue = {0, 1.2f};
    blink->DurationTime = 1;
    blink->Play();  // before the first step: the first step adds no time
    scene.DrawThrough(camera);
}

}  // namespace

void AddBlinkCases(GalleryCases& cases) {
    // After n steps the play has run n x 0.0625 s: "_pointY" = 1.2 x n / 16.
    cases.Add(
        {"blink_start",
         "The eye-blink over four quadrants after 2 of 16 steps (_pointY 0.15): a slit along the middle",
         {160, 120},
         BuildBlink,
         2});
    cases.Add({"blink_middle",
               "The same after 8 steps (_pointY 0.6): half open, the lids curving in towards the sides",
               {160, 120},
               BuildBlink,
               8});
    cases.Add({"blink_end",
               "The same after 16 steps (_pointY 1.2): open in the middle, only the corners still shut",
               {160, 120},
               BuildBlink,
               16});
}

}  // namespace host
