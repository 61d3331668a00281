// Gallery cases of canvas groups: group alpha over a subtree, and what the hit test takes
// (graphics that are not raycast targets, groups that do not block raycasts).

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiGroup.h"

namespace host {

using engine::SpriteImage;

void AddGroupCases(GalleryCases& cases) {
    cases.Add({"group_half_alpha",
               "A canvas group at alpha 0.5 over a white and a red image: both drawn at half alpha",
               {160, 120},
               [](GalleryScene& scene) {
                   // The group spans the whole picture and shares its centre, so offsets of its
                   // children are also offsets from the picture's centre.
                   engine::SceneObject* group = scene.MakeUi("Group", {0, 0}, {160, 120});
                   group->AddComponent<engine::UiGroup>()->SetAlpha(0.5f);
                   // White covers x from -50 to 10 and red from -10 to 50, so they overlap in a
                   // strip 20 wide where both blends can be seen.
                   scene.Add<SpriteImage>("White", {-20, 0}, {60, 60}, group);
                   // Red's own alpha stays 1, so the halving comes from the group alone.
                   scene.Add<SpriteImage>("Red", {20, 0}, {60, 60}, group)->SetColor({1, 0, 0, 1});
               }});
    cases.Add({"group_hit_grid",
               "Hit grid (green: hit, red: missed) over a raycast target, an image that is not one, and an "
               "image under a group that does not block raycasts",
               {160, 120},
               [](GalleryScene& scene) {
                   scene.ShowHitGrid();
                   const engine::Color slate{0.35f, 0.38f, 0.45f, 1};
                   // The three images cover x from -70 to -30, -20 to 20 and 30 to 70. The gaps of
                   // 10 show the background between them, and the shared colour leaves the hit
                   // grid as the only difference.
                   scene.Add<SpriteImage>("Target", {-50, 0}, {40, 80})->SetColor(slate);
                   auto* notTarget = scene.Add<SpriteImage>("NotTarget", {0, 0}, {40, 80});
                   notTarget->SetColor(slate);
                   notTarget->SetRaycastTarget(false);
                   engine::SceneObject* group = scene.MakeUi("Group", {50, 0}, {40, 80});
                   group->AddComponent<engine::UiGroup>()->SetBlocksRaycasts(false);
                   // The offset is zero because it counts from the group, which already stands at
                   // x = 50.
                   scene.Add<SpriteImage>("UnderGroup", {0, 0}, {40, 80}, group)->SetColor(slate);
               }});
}

}  // namespace host
