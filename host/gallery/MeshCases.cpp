// Gallery cases of the mesh-generating images: circle images (discs, sectors, rings and
// arcs, with their hit areas), the fill-change image's proportional nine cells, the guide
// highlight mask with its hole over an arrow, the clipped nine-slice of the extend image at
// several fill ends, radar charts, the base image's plain quad and the circle-rect image.

#include <memory>
#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/Shader.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiRect.h"
#include "ui/graphics/BaseImage.h"
#include "ui/graphics/CircleImage.h"
#include "ui/graphics/CircleRectImage.h"
#include "ui/graphics/ExtendImage.h"
#include "ui/graphics/FillChangeImage.h"
#include "ui/graphics/GuideHighlightMask.h"
#include "ui/graphics/RadarChart.h"

namespace host {

using T = GalleryTextures;

namespace {

// A 100 x 100 circle image in the picture's middle, drawing a solid sprite.
CircleImage* AddCircle(GalleryScene& scene, engine::Color32 color, bool fill, float fillPercent,
                       float thickness = 5) {
    // The size fixes the outer radius at 50, which the figures in the case descriptions build on.
    // Only the ring and arc cases pass a thickness of their own.
    auto* circle = scene.Add<CircleImage>("Circle", {0, 0}, {100, 100});
    circle->SetSprite(T::SpriteOf(T::Solid(color)));
    circle->fill = fill;
    circle->fillPercent = fillPercent;
    circle->thickness = thickness;
    return circle;
}

// Four different colours make a flipped or turned mapping visible, which a single colour would
// hide.
std::shared_ptr<engine::Sprite> QuadrantsSprite() {
    return T::SpriteOf(T::Quadrants(T::kRed, T::kGreen, T::kYellow, T::kBlue));
}

// The sprite's borders of 8 match the frame drawn in the texture, leaving 16 of the 32 for the
// middle; the two numbers have to change together.
std::shared_ptr<engine::Sprite> FrameSprite() { return T::SpriteOf(T::NineSlice(32, 8), {8, 8, 8, 8}); }

}  // namespace

// The cases that test hit areas call ShowHitGrid first and then build their image; the others show
// only what is drawn.
void AddMeshCases(GalleryCases& cases) {
    cases.Add({"mesh_circle_disc",
               "A full blue disc of 20 segments, radius 50, with its hit grid: points inside the "
               "polygon hit",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   // Each of the 20 segments spans 18 degrees, so the middle of an edge lies 50 *
                   // cos(9 degrees), about 49.4, from the centre. The thin slivers between the
                   // edges and the true circle are neither drawn nor hit.
                   AddCircle(scene, T::kBlue, true, 1);
               }});
    cases.Add({"mesh_circle_uv_grid",
               "A full disc of the UV grid: the sprite's UV rectangle is mapped onto the rectangle round "
               "the pivot",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* circle = scene.Add<CircleImage>("Circle", {0, 0}, {100, 100});
                   // Fill and fill percent are left at the component's defaults, so this case also
                   // shows that those give a full disc.
                   circle->SetSprite(T::SpriteOf(T::UvGrid(64)));
               }});
    cases.Add({"mesh_circle_sector",
               "A yellow half disc (10 points over 162 degrees); its hit area is the outer points closed "
               "by the chord, so the drawn part near the centre misses",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   // Half of 20 segments gives 10 points, and 10 points have 9 steps of 18 degrees
                   // between them, hence 162 and not 180. The closing chord passes 50 * cos(81
                   // degrees), about 7.8, from the centre, so what is drawn between it and the
                   // centre misses.
                   AddCircle(scene, T::kYellow, true, 0.5f);
               }});
    cases.Add({"mesh_circle_ring",
               "A full green ring 15 wide (radii 35 and 50): the hole misses",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   // The inner radius is the outer one less the thickness, 50 - 15 = 35.
                   AddCircle(scene, T::kGreen, false, 1, 15);
               }});
    cases.Add({"mesh_circle_arc",
               "A red arc 12 wide, three quarters (15 points over 252 degrees); its hit area is the "
               "even-odd of the two chord-closed edges, which also takes a wedge between the chords",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   // Three quarters of 20 gives 15 points and 14 steps, 252 degrees, between radii
                   // 38 and 50. Across the open 108 degrees the inner chord lies about 22 from the
                   // centre and the outer one about 29. A point between them is inside the outer
                   // outline but outside the inner one, so it hits although nothing is drawn
                   // there.
                   AddCircle(scene, T::kRed, false, 0.75f, 12);
               }});
    cases.Add({"mesh_fill_change",
               "Fill-change image, 120 x 80, of the 32 x 32 frame: columns of a quarter of the width and "
               "rows of a quarter of the height take the frame's borders; no centre cell",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* image = scene.Add<FillChangeImage>("Fill", {0, 0}, {120, 80});
                   image->SetSprite(FrameSprite());
                   // A quarter of 120 by 80 makes the corner cells 30 x 20, whatever the sprite's
                   // border of 8. The middle 60 x 40 stays empty.
                   image->XFillPercent = 0.25f;
                   image->YFillPercent = 0.25f;
               }});
    cases.Add({"mesh_guide_mask",
               "A half-black guide mask over a yellow image, its hole following a 50 x 40 arrow at "
               "(30, 10); the hit grid misses in the hole (the image beneath takes no raycasts here)",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   auto* beneath = scene.Add<engine::SpriteImage>("Beneath", {0, 0}, {160, 120});
                   beneath->SetColor(engine::ToColor(T::kYellow));
                   // If the image took raycasts, the grid would report hits in the hole from it,
                   // and the hole in the mask's own area could not be seen.
                   beneath->SetRaycastTarget(false);
                   // The arrow is a bare rectangle without a graphic, there only to place the
                   // hole: x from 5 to 55 and y from -10 to 30.
                   engine::SceneObject* arrow = scene.MakeUi("Arrow", {30, 10}, {50, 40});
                   auto* mask = scene.Add<GuideHighlightMask>("Mask", {0, 0}, {160, 120});
                   // Half transparent, so that the yellow shows dimmed under the mask and at full
                   // strength in the hole.
                   mask->SetColor({0, 0, 0, 0.5f});
                   mask->arrow = engine::MakeHandle(arrow->GetComponent<engine::UiRect>());
               }});
    cases.Add({"mesh_extend_fill_ends",
               "Extend images, 120 x 20, of the frame, filled horizontally to 0.05, 0.5, 0.95 and 1 (top to "
               "bottom): the end cells are cut with their texture, the middle one shrinks",
               {160, 120},
               [](GalleryScene& scene) {
                   // On a width of 120 these end at 6, 60, 114 and 120. With end cells 8 wide, 6
                   // cuts into the left cell, 60 leaves it whole with a middle of 52, 114 shows
                   // only 2 of the right cell, which starts at 112, and 120 shows everything.
                   const float amounts[4] = {0.05f, 0.5f, 0.95f, 1};
                   for (int i = 0; i < 4; ++i) {
                       // The y values are 42, 14, -14 and -42, which leaves gaps of 8 between the
                       // 20-high images.
                       auto* image = scene.Add<Scripting::Editor::Utils::ExtendImage>(
                           "Extend", {0, 42 - 28.0f * static_cast<float>(i)}, {120, 20});
                       image->SetSprite(FrameSprite());
                       image->SetType(engine::SpriteImage::Type::Filled);
                       image->SetFillMethod(engine::SpriteImage::FillMethod::Horizontal);
                       image->SetFillAmount(amounts[i]);
                       image->m_SlicedClipMode = true;
                   }
               }});
    cases.Add({"mesh_radar_filled",
               "A filled blue radar chart of five values (1, 0.6, 0.9, 0.4, 0.8) on 120 x 100, with white "
               "axis lines 1.5 wide over the whole axes",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* chart = scene.Add<RadarChart>("Radar", {0, 0}, {120, 100});
                   // One axis per value, each value being the fraction of its axis at which the
                   // point lies. All of them differ, so points in the wrong order would show.
                   chart->values = {1, 0.6f, 0.9f, 0.4f, 0.8f};
                   chart->isFill = true;
                   chart->SetColor(engine::ToColor(T::kBlue));
                   chart->useStateLine = true;
                   chart->lineWidth = 1.5f;
                   // A fraction of the axis and not of the value: the line of the 0.4 point runs
                   // on past it to the axis's end.
                   chart->lineLength = 1;
               }});
    cases.Add({"mesh_radar_band",
               "A green radar band of four full values on 140 x 100: a rhombus outline from 80 % of each "
               "point out to the point",
               {160, 120},
               [](GalleryScene& scene) {
                   auto* chart = scene.Add<RadarChart>("Radar", {0, 0}, {140, 100});
                   // Full values put the points at the half sizes, 70 across and 50 up and down;
                   // the band's inner edge at 80 % is then at 56 and 40. The fill flag is not set,
                   // which is what gives a band.
                   chart->values = {1, 1, 1, 1};
                   chart->SetColor(engine::ToColor(T::kGreen));
               }});
    cases.Add({"mesh_base_image",
               "A 100 x 80 base image of the quadrants sprite: its own plain quad maps the whole texture, "
               "a quadrant to each corner",
               {160, 120},
               [](GalleryScene& scene) {
                   // Each quadrant of the texture covers 50 x 40.
                   scene.Add<BaseImage>("Image", {0, 0}, {100, 80})->SetSprite(QuadrantsSprite());
               }});
    cases.Add({"mesh_circle_rect",
               "A sprite image (left) and a circle-rect image (right) of the quadrants, 70 x 70: the "
               "rounded corners come from its shader, which the rasteriser does not run, so both are square",
               {160, 120},
               [](GalleryScene& scene) {
                   // Two 70-wide images centred at -40 and 40 leave 10 between them. The plain
                   // sprite is the reference that the right-hand one should match here.
                   scene.Add<engine::SpriteImage>("Sprite", {-40, 0}, {70, 70})->SetSprite(QuadrantsSprite());
                   // The material needs the shader registered, as a package would.
                   engine::Shader::Register(CircleRectImage::kShaderName, {"_RadiusScale", "_RadiusRatio"});
                   auto* image = scene.Add<CircleRectImage>("CircleRect", {40, 0}, {70, 70});
                   image->SetSprite(QuadrantsSprite());
                   // Neither number changes the picture, as no shader runs; they only go through
                   // to the material.
                   image->RadiusScale = 1.5f;
                   image->RadiusRatio = 2;
                   // The floats reach only a material made after they are set.
                   image->SetRectMat();
               }});
}

}  // namespace host
