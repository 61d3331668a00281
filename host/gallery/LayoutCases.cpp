// Gallery cases of the layout groups: the on-demand grid with its start padding and
// content fit, the circle layout's arcs, and the components that resize or rescale what
// is drawn (an image fitted around its text, a grid scaled to its parent, a parent sized
// to its grid's content), with a gesture button whose disabling takes its image out of
// the hit test.

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/GridGroup.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/controls/TriggerButton.h"
#include "ui/layout/CircleLayoutGroup.h"
#include "ui/layout/ContentParentSizeFit.h"
#include "ui/layout/GridScaleFit.h"
#include "ui/layout/ImageFitterText.h"
#include "ui/layout/MGridLayoutGroup.h"

namespace host {

namespace {

// Maps 0 to 255 onto 0 to 1, so 255 gives exactly 1 and 128 about 0.502.
engine::Color ColorOf(engine::Color32 c) {
    return {static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255, static_cast<float>(c.b) / 255,
            static_cast<float>(c.a) / 255};
}

constexpr engine::Color kSlate{0.35f, 0.38f, 0.45f, 1};

// Five children on an arc of radius 80 around a point 40 below the centre, the middle one
// straight up; the first red, then yellow, green, white, blue.
void BuildArc(GalleryScene& scene, float angleDelta) {
    // With the ring at y = -40 and a radius of 80, the middle child stands at y = 40. At 30
    // degrees a step the outer ones stand at x = -69 and 69, y = 0, so that their 16 x 16 squares
    // just stay inside a picture 160 wide.
    engine::SceneObject* ring = scene.MakeUi("Circle", {0, -40}, {10, 10});
    auto* circle = ring->AddComponent<CircleLayoutGroup>();
    circle->radius = 80;
    circle->angleDelta = angleDelta;
    circle->startDirection = 1;
    circle->childSize = {16, 16};
    const engine::Color32 colours[] = {GalleryTextures::kRed, GalleryTextures::kYellow,
                                       GalleryTextures::kGreen, GalleryTextures::kWhite,
                                       GalleryTextures::kBlue};
    // The children all start at the ring's centre, so their spread in the picture is the layout's
    // work. Their order in the array is their order along the arc.
    for (const engine::Color32 colour : colours)
        scene.Add<engine::SpriteImage>("Child", {0, 0}, {4, 4}, ring)->SetColor(ColorOf(colour));
}

// A slate background starting at 10 x 10 with a yellow size-16 label centred on it; the
// fitter sizes the background to the text plus 16 x 8 on its first frame.
void BuildFittedLabel(GalleryScene& scene, engine::Vector2 at, const std::string& text) {
    // The start size is smaller than either fitted size, so a background still at 10 x 10 shows
    // that the fitter has not run.
    engine::SceneObject* back = scene.MakeUi("Back", at, {10, 10});
    back->AddComponent<engine::SpriteImage>()->SetColor(kSlate);
    auto* label = scene.Add<engine::TextLabel>("Label", {0, 0}, {100, 20}, back);
    label->SetText(text);
    label->SetFontSize(16);
    // Without wrapping the text stays on one line, so the label's own width of 100 does not shape
    // what the fitter measures.
    label->SetWrapLines(false);
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
    label->SetColor(ColorOf(GalleryTextures::kYellow));
    auto* fitter = back->AddComponent<ImageFitterText>();
    // The fitter resizes the object it sits on: the rectangle is that of back, which MakeUi has
    // already given it.
    fitter->imageRectTrans = engine::MakeHandle(engine::UiRect::Of(*back));
    fitter->targetText = engine::MakeHandle(label);
    // Added to the text's size: "OK" measures 16 x 16 and becomes 32 x 24, "Cancel" measures 48 x
    // 16 and becomes 64 x 24.
    fitter->sizeOffset = {16, 8};
    fitter->widthFitter = true;
}

// A slate 60 x 60 image carrying a gesture button, enabled or not.
void BuildTriggerButton(GalleryScene& scene, const std::string& name, engine::Vector2 at, bool enabled) {
    engine::SceneObject* object = scene.MakeUi(name, at, {60, 60});
    object->AddComponent<engine::SpriteImage>()->SetColor(kSlate);
    // Only the button is switched; the image's raycast target is not touched here, so a lost hit
    // is the button's doing.
    object->AddComponent<TriggerButton>()->SetEnabled(enabled);
}

}  // namespace

void AddLayoutCases(GalleryCases& cases) {
    cases.Add({"layout_grid_7_in_3",
               "Grid of 7 cells (30 x 30, space 5) in 3 columns from the top left, padding left 5 and top 6, "
               "height fitted: 106, the bottom padding left out, so the last row meets the bottom edge",
               {160, 120},
               [](GalleryScene& scene) {
                   // The height of 40 is only a start. Seven cells in 3 columns need 3 rows, and
                   // the fit makes the height 6 + 3 * 30 + 2 * 5 = 106. The width of 120 stays, as
                   // the columns need just 5 + 3 * 30 + 2 * 5 = 105 of it.
                   engine::SceneObject* groupObject = scene.MakeUi("Grid", {0, 0}, {120, 40});
                   groupObject->AddComponent<engine::SpriteImage>()->SetColor(kSlate);
                   auto* grid = groupObject->AddComponent<MGridLayoutGroup>();
                   grid->SetCellSize({30, 30});
                   grid->SetSpace({5, 5});
                   grid->SetFixedCount(3);
                   // The sides come as left, right, top, bottom; the last 6 is the one the fitted
                   // height leaves out.
                   grid->SetPadding({5, 5, 6, 6});
                   grid->IsContentSizeFitV = true;
                   const engine::Color32 colours[] = {GalleryTextures::kRed, GalleryTextures::kGreen,
                                                      GalleryTextures::kBlue};
                   // With 3 columns, i % 3 is the column, so each column has one colour and the
                   // seventh cell stands alone as a red one in the last row.
                   for (int i = 0; i < 7; ++i)
                       scene.Add<engine::SpriteImage>("Cell", {0, 0}, {10, 10}, groupObject)
                           ->SetColor(ColorOf(colours[i % 3]));
                   // This grid lays out on demand, so Rebuild has to follow both the settings and
                   // the cells; cells added after it would not be placed by this call.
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
    cases.Add({"layout_image_fitter_text",
               "Backgrounds fitted around their labels (text plus 16 x 8): \"OK\" gets 32 x 24, \"Cancel\" "
               "64 x 24, both grown from 10 x 10",
               {200, 100},
               [](GalleryScene& scene) {
                   // The first background covers x from -66 to -34 once fitted and the second from
                   // 8 to 72, so they stay apart in the picture, which is 200 wide for this case.
                   BuildFittedLabel(scene, {-50, 0}, "OK");
                   BuildFittedLabel(scene, {40, 0}, "Cancel");
               }});
    cases.Add(
        {"layout_grid_scale_fit",
         "A 160 x 120 grid of 12 cells (30 x 30, space 10, padding 5) scaled by half to fit its 80 x 60 "
         "slate parent: cells of 15, nothing where the unscaled grid would reach",
         {160, 120},
         [](GalleryScene& scene) {
             engine::SceneObject* panel = scene.MakeUi("Panel", {0, 0}, {80, 60});
             panel->AddComponent<engine::SpriteImage>()->SetColor(kSlate);
             // The grid is larger than its panel on purpose. Four columns take 5 + 4 * 30 + 3 * 10
             // + 5 = 160 and three rows 5 + 3 * 30 + 2 * 10 + 5 = 120, so the 12 cells fill it
             // exactly.
             engine::SceneObject* gridObject = scene.MakeUi("Grid", {0, 0}, {160, 120}, panel);
             auto* grid = gridObject->AddComponent<engine::GridGroup>();
             grid->SetCellSize({30, 30});
             grid->SetSpacing({10, 10});
             grid->SetPadding({5, 5, 5, 5});
             // One colour per column, so a column out of place shows.
             const engine::Color32 colours[] = {GalleryTextures::kRed, GalleryTextures::kGreen,
                                                GalleryTextures::kBlue, GalleryTextures::kYellow};
             for (int i = 0; i < 12; ++i)
                 scene.Add<engine::SpriteImage>("Cell", {0, 0}, {10, 10}, gridObject)
                     ->SetColor(ColorOf(colours[i % 4]));
             auto* fit = gridObject->AddComponent<GridScaleFit>();
             fit->TargetRect = engine::MakeHandle(engine::UiRect::Of(*panel));
             // The width at which the grid has scale 1. The panel is 80 wide, so the scale is 80 /
             // 160 = 0.5, which also halves the gaps to 5. Keep it equal to the grid's width
             // above.
             fit->OriginalWidth = 160;
         }});
    cases.Add(
        {"layout_content_parent_size_fit",
         "A slate parent, 40 wide at first, sized to its grid's four active 20 x 20 cells (space 5) plus "
         "10: 105 wide; the fifth cell is inactive and not counted",
         {160, 120},
         [](GalleryScene& scene) {
             engine::SceneObject* panel = scene.MakeUi("Panel", {0, 0}, {40, 30});
             panel->AddComponent<engine::SpriteImage>()->SetColor(kSlate);
             // The grid is as wide as its four active cells need: 4 * 20 + 3 * 5 = 95.
             engine::SceneObject* gridObject = scene.MakeUi("Grid", {0, 0}, {95, 20}, panel);
             auto* grid = gridObject->AddComponent<engine::GridGroup>();
             grid->SetCellSize({20, 20});
             grid->SetSpacing({5, 5});
             const engine::Color32 colours[] = {GalleryTextures::kRed, GalleryTextures::kGreen,
                                                GalleryTextures::kBlue, GalleryTextures::kYellow,
                                                GalleryTextures::kWhite};
             // After the loop this points at the fifth cell, the white one.
             engine::SceneObject* last = nullptr;
             for (const engine::Color32 colour : colours) {
                 last = scene.MakeUi("Cell", {0, 0}, {10, 10}, gridObject);
                 last->AddComponent<engine::SpriteImage>()->SetColor(ColorOf(colour));
             }
             // Must come before ResetSize below. With five cells counted the content would be 5 *
             // 20 + 4 * 5 = 120 and the panel 130 wide instead of 105.
             last->SetActive(false);
             auto* fit = panel->AddComponent<ContentParentSizeFit>();
             fit->SortType = ContentParentSizeFit::LayoutType::Horizontal;
             // The fixed part added to the content: 95 + 10 = 105.
             fit->OriginValue = 10;
             fit->ListenerTrans = engine::MakeHandle(engine::UiRect::Of(*gridObject));
             // The owner resizes after changing the grid's content; here, once built.
             fit->ResetSize();
         }});
    cases.Add(
        {"layout_trigger_button_disabled",
         "Hit grid over two gesture buttons (green: hit, red: missed): the enabled one on the left takes "
         "hits, the disabled one on the right is drawn but its image no longer takes them",
         {160, 120},
         [](GalleryScene& scene) {
             scene.ShowHitGrid();
             // The buttons cover x from -70 to -10 and from 10 to 70, so the hit grid also has
             // background to sample between them.
             BuildTriggerButton(scene, "Enabled", {-40, 0}, true);
             BuildTriggerButton(scene, "Disabled", {40, 0}, false);
         }});
}

}  // namespace host
