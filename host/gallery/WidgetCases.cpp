// Gallery cases of the small widgets: a fill-amount progress bar at three counts, digit
// rows and a centred damage number, with digit sprites drawn from a 3 x 5 texel font.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/SpriteImage.h"
#include "ui/controls/Part_DmgImageShow.h"
#include "ui/controls/Part_NumImageShow.h"
#include "ui/controls/ProgressScrollFilled.h"

namespace host {

using engine::SceneObject;
using engine::SpriteImage;
using T = GalleryTextures;

namespace {

// 3 x 5 glyphs, top row first; '#' is lit. Index 10 is the minus sign.
constexpr std::array<std::array<const char*, 5>, 11> kGlyphs = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
    {"...", "...", "###", "...", "..."},
}};

// Glyph texels at 25 pixels per unit: a native size of 12 x 20 (4 units per texel).
std::shared_ptr<engine::Sprite> GlyphSprite(int glyph, engine::Color32 lit) {
    auto texture = std::make_shared<engine::Texture>("Glyph" + std::to_string(glyph), 3, 5);
    std::vector<engine::Color32> texels;
    for (const char* row : kGlyphs[static_cast<std::size_t>(glyph)])
        for (int col = 0; col < 3; ++col)
            texels.push_back(row[col] == '#' ? lit : engine::Color32{0, 0, 0, 0});
    texture->SetTexels(std::move(texels));
    engine::Sprite::Settings settings;
    settings.pixelsPerUnit = 25;
    return std::make_shared<engine::Sprite>(std::to_string(glyph), texture, settings);
}

// The digits 0 to 9 in white, then the minus sign in red as the prefix sprite.
Part_NumImageShow::SpriteList DigitSprites() {
    Part_NumImageShow::SpriteList sprites;
    for (int i = 0; i < 10; ++i) sprites.push_back(GlyphSprite(i, T::kWhite));
    sprites.push_back(GlyphSprite(10, T::kRed));
    return sprites;
}

// Digit slots under row, 16 apart from firstX.
template <class Part>
Part* DigitRow(GalleryScene& scene, SceneObject* row, int slots, float firstX) {
    auto* part = row->AddComponent<Part>();
    for (int i = 0; i < slots; ++i) {
        auto* image =
            scene.Add<SpriteImage>("Digit" + std::to_string(i), {firstX + 16.0f * i, 0}, {4, 4}, row);
        part->m_ImageNumList.push_back(engine::MakeHandle(image));
    }
    return part;
}

}  // namespace

void AddWidgetCases(GalleryCases& cases) {
    cases.Add(
        {"widget_progress",
         "Progress bars (120 x 16, green fill over grey) fed the counts 0/4, 2/4 and 4/4, top to bottom",
         {160, 120},
         [](GalleryScene& scene) {
             const int counts[] = {0, 2, 4};
             for (int i = 0; i < 3; ++i) {
                 SceneObject* bar = scene.MakeUi("Bar", {0, 30.0f - 30.0f * i}, {120, 16});
                 bar->AddComponent<SpriteImage>()->SetSprite(T::SpriteOf(T::Solid(T::kGrey)));
                 auto* fill = scene.Add<SpriteImage>("Fill", {0, 0}, {120, 16}, bar);
                 fill->SetSprite(T::SpriteOf(T::Solid(T::kGreen)));
                 fill->SetType(SpriteImage::Type::Filled);
                 fill->SetFillMethod(SpriteImage::FillMethod::Horizontal);
                 auto* progress = bar->AddComponent<ProgressScrollFilled>();
                 progress->m_Handle = engine::MakeHandle(fill);
                 progress->Fresh(counts[i], 4, "");
             }
         }});
    cases.Add({"widget_digits",
               "Digit images in four slots 16 apart from x -24: 1234 above, 7 below (the other slots hidden)",
               {160, 120},
               [](GalleryScene& scene) {
                   const auto sprites = DigitSprites();
                   DigitRow<Part_NumImageShow>(scene, scene.MakeUi("Big", {0, 25}, {64, 20}), 4, -24)
                       ->Init(sprites, 1234, false);
                   DigitRow<Part_NumImageShow>(scene, scene.MakeUi("Small", {0, -25}, {64, 20}), 4, -24)
                       ->Init(sprites, 7, false);
               }});
    cases.Add({"widget_damage_centred",
               "Damage number -42: a red minus prefix at 0 and digit slots at 16, 32, 48, centred on the "
               "middle (minus at -16, 4 at 0, 2 at 16)",
               {160, 120},
               [](GalleryScene& scene) {
                   SceneObject* row = scene.MakeUi("Damage", {0, 0}, {64, 20});
                   auto* part = DigitRow<Part_DmgImageShow>(scene, row, 3, 16);
                   part->m_Image_PreText =
                       engine::MakeHandle(scene.Add<SpriteImage>("Prefix", {0, 0}, {4, 4}, row));
                   const auto sprites = DigitSprites();
                   part->Init(sprites, 42, false, sprites[10]);
               }});
}

}  // namespace host
