// Gallery cases of the toolkit's images: simple, sliced and filled sprite images, and the
// raw texture image.

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextureImage.h"

namespace host {

using engine::SpriteImage;
using T = GalleryTextures;

namespace {

// Four different colours make a flipped or swapped axis show at once: red and green on top, blue
// and yellow below.
std::shared_ptr<engine::Sprite> QuadrantSprite() {
    return T::SpriteOf(T::Quadrants(T::kRed, T::kGreen, T::kBlue, T::kYellow));
}

// The sprite's borders equal the 8 texels that NineSlice paints, so the slicing lines fall exactly
// where the colours change. Change one and the other must follow, or a slice would mix two
// colours.
std::shared_ptr<engine::Sprite> NineSliceSprite() { return T::SpriteOf(T::NineSlice(32, 8), {8, 8, 8, 8}); }

}  // namespace

// The sprites are made inside the build functions, so registering the cases creates no textures,
// and no two cases share one.
void AddImageCases(GalleryCases& cases) {
    cases.Add(
        {"image_simple",
         "Simple image, 80 x 60, of a 2 x 2 texture: red, green over blue, yellow (v = 0 at the bottom)",
         {160, 120},
         [](GalleryScene& scene) {
             scene.Add<SpriteImage>("Image", {0, 0}, {80, 60})->SetSprite(QuadrantSprite());
         }});
    cases.Add({"image_uv_grid",
               "Simple image, 96 x 96, of a 64 x 64 UV grid: red grows to the right, green upwards",
               {160, 120},
               [](GalleryScene& scene) {
                   // 96 units over 64 texels is 1.5 units per texel, so the dark lines, 8 texels
                   // apart, come 12 units apart.
                   scene.Add<SpriteImage>("Image", {0, 0}, {96, 96})->SetSprite(T::SpriteOf(T::UvGrid(64)));
               }});
    cases.Add(
        {"image_untextured",
         "Simple image of a 64 x 64 texture without texels: the checkerboard",
         {160, 120},
         [](GalleryScene& scene) {
             // The image is as large as the texture, one unit per texel.
             scene.Add<SpriteImage>("Image", {0, 0}, {64, 64})->SetSprite(T::SpriteOf(T::Untextured(64, 64)));
         }});
    cases.Add({"image_half_alpha",
               "A red image at half alpha over a blue one: blending in drawing order",
               {160, 120},
               [](GalleryScene& scene) {
                   // Blue is added first and so lies beneath. It covers x from -45 to 15 and red
                   // from -15 to 45, which leaves a strip 30 wide for the blend and plain colour
                   // on both sides.
                   scene.Add<SpriteImage>("Blue", {-15, 0}, {60, 60})->SetColor(engine::ToColor(T::kBlue));
                   // Half red over kBlue (50, 90, 230) comes to about (153, 45, 115).
                   scene.Add<SpriteImage>("Red", {15, 0}, {60, 60})->SetColor({1, 0, 0, 0.5f});
               }});
    cases.Add({"image_preserve_aspect",
               "A square sprite in a 120 x 60 image that preserves its aspect: 60 x 60, centred",
               {160, 120},
               [](GalleryScene& scene) {
                   // The height is the tighter side: a square sprite can be at most 60 wide here,
                   // which leaves 30 units of background on the left and on the right.
                   auto* image = scene.Add<SpriteImage>("Image", {0, 0}, {120, 60});
                   image->SetSprite(QuadrantSprite());
                   image->SetPreserveAspect(true);
               }});
    cases.Add({"image_sliced",
               "Sliced image, 120 x 80, of a 32 x 32 frame with 8-texel borders: corners keep their size",
               {160, 120},
               [](GalleryScene& scene) {
                   // Borders of 8 on each side leave a centre of 104 x 64 to be stretched, while
                   // the corners stay 8 x 8.
                   auto* image = scene.Add<SpriteImage>("Image", {0, 0}, {120, 80});
                   image->SetSprite(NineSliceSprite());
                   image->SetType(SpriteImage::Type::Sliced);
               }});
    cases.Add({"image_sliced_hollow",
               "The sliced frame without its centre (fill centre off)",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* image = scene.Add<SpriteImage>("Image", {0, 0}, {120, 80});
                   image->SetSprite(NineSliceSprite());
                   image->SetType(SpriteImage::Type::Sliced);
                   // The size is that of the case above, so the 104 x 64 inside the frame is where
                   // the background must show.
                   image->SetFillCenter(false);
               }});
    cases.Add({"image_sliced_small",
               "The sliced frame in 12 x 40: the left and right borders shrink until they meet",
               {160, 120},
               [](GalleryScene& scene) {
                   // The two side borders need 8 + 8 = 16 units but have 12, so each shrinks to 6
                   // and no centre column is left. The height of 40 has room for both of its
                   // borders.
                   auto* image = scene.Add<SpriteImage>("Image", {0, 0}, {12, 40});
                   image->SetSprite(NineSliceSprite());
                   image->SetType(SpriteImage::Type::Sliced);
               }});
    cases.Add({"image_filled_horizontal",
               "Filled image, horizontal from the left, amount 0.4: the left 40 of 100",
               {160, 120},
               [](GalleryScene& scene) {
                   // The image spans x from -50 to 50, so an amount of 0.4 ends the drawn part at
                   // x = -10. No origin is set, and the fill starts from the left.
                   auto* image = scene.Add<SpriteImage>("Image", {0, 0}, {100, 60});
                   image->SetSprite(QuadrantSprite());
                   image->SetType(SpriteImage::Type::Filled);
                   image->SetFillMethod(SpriteImage::FillMethod::Horizontal);
                   image->SetFillAmount(0.4f);
               }});
    cases.Add({"image_filled_vertical_top",
               "Filled image, vertical from the top, amount 0.25: the top 15 of 60",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* image = scene.Add<SpriteImage>("Image", {0, 0}, {100, 60});
                   image->SetSprite(QuadrantSprite());
                   image->SetType(SpriteImage::Type::Filled);
                   image->SetFillMethod(SpriteImage::FillMethod::Vertical);
                   // For a vertical fill, origin 1 is the top. The drawn part is 60 * 0.25 = 15
                   // high, from y = 15 to y = 30.
                   image->SetFillOrigin(1);
                   image->SetFillAmount(0.25f);
               }});
    cases.Add({"image_raw_uv_rect",
               "Raw texture image of the right half of the 2 x 2 texture (UV rectangle 0.5, 0, 0.5, 1)",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* image = scene.Add<engine::TextureImage>("Raw", {0, 0}, {60, 60});
                   image->SetTexture(T::Quadrants(T::kRed, T::kGreen, T::kBlue, T::kYellow));
                   // The rectangle is x, y, width, height: u runs from 0.5 to 1 and v over the
                   // full range, which picks the right column, green over yellow.
                   image->SetUvRect({0.5f, 0, 0.5f, 1});
               }});
}

}  // namespace host
