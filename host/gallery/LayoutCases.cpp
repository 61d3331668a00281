// Gallery cases of the layout groups: the on-demand grid with its start padding and
// content fit, and the circle layout's arcs.

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/SpriteImage.h"
#include "ui/layout/CircleLayoutGroup.h"
#include "ui/layout/MGridLayoutGroup.h"

namespace host {

namespace {

engine::Color ColorOf(engine::Color32 c) {
    return {static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255, static_cast<float>(c.b) / 255,
            static_cast<float>(c.a) / 255};
}

constexpr engine::Color kSlate{0.35f, 0.38f, 0.45f, 1};

// Five children on an arc of radius 80 around a point 40 below the centre, the middle one
// straight up; the first red, then yellow, green, white, blue.
void BuildArc(GalleryScene& scene, float angleDelta) {
    engine::SceneObject* ring = scene.MakeUi("Circle", {0, -40}, {10, 10});
    auto* circle = ring->AddComponent<CircleLayoutGroup>();
    circle->radius = 80;
    circle->angleDelta = angleDelta;
    circle->startDirection = 1;
    circle->childSize = {16, 16};
    const engine::Color32 colours[] = {GalleryTextures::kRed, GalleryTextures::kYellow,
                                       GalleryTextures::kGreen, GalleryTextures::kWhite,
                                       GalleryTextures::kBlue};
    for (const engine::Color32 colour : colours)
        scene.Add<engine::SpriteImage>("Child", {0, 0}, {4, 4}, ring)->SetColor(ColorOf(colour));
}

}  // namespace

void AddLayoutCases(GalleryCases& cases) {
    cases.Add({"layout_grid_7_in_3",
               "Grid of 7 cells (30 x 30, space 5) in 3 columns from the top left, padding left 5 and top 6, "
               "height fitted: 106, the bottom padding left out, so the last row meets the bottom edge",
               {160, 120},
               [](GalleryScene& scene) {
                   engine::SceneObject* groupObject = scene.MakeUi("Grid", {0, 0}, {120, 40});
                   groupObject->AddComponent<engine::SpriteImage>()->SetColor(kSlate);
                   auto* grid = groupObject->AddComponent<MGridLayoutGroup>();
                   grid->SetCellSize({30, 30});
                   grid->SetSpace({5, 5});
                   grid->SetFixedCount(3);
                   grid->SetPadding({5, 5, 6, 6});
                   grid->IsContentSizeFitV = true;
                   const engine::Color32 colours[] = {GalleryTextures::kRed, GalleryTextures::kGreen,
                                                      GalleryTextures::kBlue};
                   for (int i = 0; i < 7; ++i)
                       scene.Add<engine::SpriteImage>("Cell", {0, 0}, {10, 10}, groupObject)
                           ->SetColor(ColorOf(colours[i % 3]));
                   grid->Rebuild();
               }});
    cases.Add({"layout_circle_arc_120",
               "Circle layout, five children 30 degrees apart around a point below the centre: an arc of 120 "
               "degrees from 150 to 30, the first (red) leftmost",
               {160, 120},
               [](GalleryScene& scene) { BuildArc(scene, 30); }});
    cases.Add(
        {"layout_circle_arc_60",
         "Circle layout, five children 15 degrees apart: an arc of 60 degrees from 120 to 60, the first "
         "(red) leftmost",
         {160, 120},
         [](GalleryScene& scene) { BuildArc(scene, 15); }});
}

}  // namespace host
