// Gallery cases of the polygon hit areas: the hit grid over an image that takes hits only
// inside a saved convex path, over a zone image with a concave outline, and over an
// invisible hit target.

#include <vector>

#include "host/gallery/GalleryCase.h"
#include "platform/core/Math.h"
#include "platform/physics/PolygonCollider2D.h"
#include "ui/graphics/CustomTriggerImage.h"
#include "ui/graphics/CustomTriggerImageHelper.h"
#include "ui/graphics/Empty4Raycast.h"
#include "ui/graphics/WorldMapZoneImage.h"

namespace host {

namespace {

// Opaque, so that the drawn shape stays visible where the grid finds no hit.
constexpr engine::Color kSlate{0.35f, 0.38f, 0.45f, 1};

}  // namespace

void AddPolygonCases(GalleryCases& cases) {
    cases.Add({"polygon_hit_convex",
               "Hit grid over a 100 x 100 image whose area is a saved diamond path (the collider's "
               "overlap test): its corners are drawn but not hit",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   auto* image = scene.Add<CustomTriggerImage>("Diamond", {0, 0}, {100, 100});
                   image->SetColor(kSlate);
                   // The helper is fetched and not added, so the image must have brought one
                   // along. The points are relative to the image's centre and enclose |x| + |y| up
                   // to 50: (20, 20) hits, while (40, 40) is drawn but misses.
                   image->Owner().GetComponent<CustomTriggerImageHelper>()->SavePath(
                       "diamond", {{0, 50}, {50, 0}, {0, -50}, {-50, 0}});
                   // The area is chosen by name, so the path has to be saved under the same name
                   // first.
                   image->TrySetArea("diamond");
               }});
    cases.Add(
        {"polygon_hit_concave",
         "Hit grid over a 100 x 100 zone image whose collider outlines a U (taken on the first "
         "frame, tested by its even-odd crossing test): the notch is not hit",
         {160, 120},
         [](GalleryScene& scene) {
             scene.ShowHitGrid();
             auto* zone = scene.Add<WorldMapZoneImage>("Zone", {0, 0}, {100, 100});
             zone->SetColor(kSlate);
             // The points run round the outline in order, each joined to the next. A line going
             // right from (0, 20) in the notch crosses the edges at x 18 and 50, an even count, so
             // it misses; from (30, 20) in the right arm it crosses only x 50 and hits.
             zone->Owner().AddComponent<engine::PolygonCollider2D>()->SetPoints(
                 {{-50, -50}, {50, -50}, {50, 50}, {18, 50}, {18, -10}, {-18, -10}, {-18, 50}, {-50, 50}});
         }});
    cases.Add({"polygon_hit_empty",
               "Hit grid over an invisible 80 x 60 hit target: nothing is drawn, its rectangle is hit",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   // The target is smaller than the picture, so the grid also shows misses round
                   // the rectangle.
                   scene.Add<Empty4Raycast>("Blocker", {0, 0}, {80, 60});
               }});
}

}  // namespace host
