// Gallery cases of the UI particle system: scripted particles mid-life on a texture sheet
// of 4 x 2 coloured tiles, each showing the sheet frame of its life fraction.

#include <memory>
#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Material.h"
#include "platform/ui/Shader.h"
#include "platform/ui/Texture.h"
#include "ui/effects/UIParticleSystem.h"

namespace host {

namespace {

using T = GalleryTextures;

// The colours of sheet frames 0 to 7 (frame n: column n % 4, row n / 4 from the bottom).
constexpr engine::Color32 kFrameColours[8] = {
    T::kRed, T::kGreen, T::kBlue, T::kYellow, T::kWhite, T::kGrey, {40, 200, 220, 255}, {200, 60, 200, 255}};

// 8 x 4 texels, 2 x 2 per tile. Texels run from the top row, where the sheet's second row
// of frames (4 to 7) lies.
std::shared_ptr<engine::Texture> Sheet() {
    auto texture = std::make_shared<engine::Texture>("Sheet", 8, 4);
    std::vector<engine::Color32> texels;
    for (int row = 0; row < 4; ++row) {
        const int frameRow = row < 2 ? 1 : 0;
        for (int col = 0; col < 8; ++col) texels.push_back(kFrameColours[frameRow * 4 + col / 2]);
    }
    texture->SetTexels(std::move(texels));
    return texture;
}

}  // namespace

void AddParticleCases(GalleryCases& cases) {
    // Eight particles of size 28 in two rows of four (top row y 22, bottom row y -22, at x
    // -54, -18, 18, 54); particle k is at life fraction (k + 0.5) / 8 after the case's one
    // step, so with a linear frame-over-time it shows frame k. Particle 5 is turned 45
    // degrees clockwise.
    cases.Add(
        {"particle_sheet_frames",
         "Eight particles mid-life on a 4 x 2 texture sheet, each on the frame of its life: frames 0 to "
         "3 on the top row, 4 to 7 below; the sixth turned by 45 degrees",
         {160, 120},
         [](GalleryScene& scene) {
             engine::SceneObject* object = scene.MakeUi("Particles", {0, 0}, {160, 120});
             auto* system = object->AddComponent<engine::ParticleSystem>();
             system->Emission().enabled = false;
             auto& sheet = system->TextureSheetAnimation();
             sheet.enabled = true;
             sheet.numTilesX = 4;
             sheet.numTilesY = 2;
             auto* graphic = object->AddComponent<UIParticleSystem>();
             auto material =
                 std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kDefaultUiShader));
             material->SetMainTexture(Sheet());
             graphic->SetMaterial(material);  // taken up in the first step's late update

             std::vector<engine::Particle> particles;
             for (int k = 0; k < 8; ++k) {
                 engine::Particle p;
                 p.position = {-54.0f + 36.0f * static_cast<float>(k % 4), k < 4 ? 22.0f : -22.0f, 0};
                 p.startSize = 28;
                 p.rotation = k == 5 ? 45.0f : 0.0f;
                 p.startLifetime = 1;
                 // Life fraction (k + 0.5) / 8 once the step has aged it by 0.0625 s.
                 p.remainingLifetime = 1 - (static_cast<float>(k) + 0.5f) / 8 + 0.0625f;
                 particles.push_back(p);
             }
             system->SetParticles(particles);
         }});
}

}  // namespace host
