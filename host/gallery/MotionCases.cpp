// Gallery cases of the effect objects that change over frames: frame-by-frame sprite
// playback and the after-image trail, each drawn after a few frames of 0.0625 s.

#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/gallery/GalleryTextures.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/SpriteImage.h"
#include "ui/effects/ImageGhost.h"
#include "ui/effects/PlayFrameEffect.h"

namespace host {

namespace {

// Moves another object along x every frame; kept on an object of its own so that the
// trail's copies (clones of the moving object) do not move too.
class GalleryMover : public engine::Cloneable<GalleryMover> {
  public:
    engine::Handle<engine::Transform> target;
    float step = 0;  // units per frame

  protected:
    void OnUpdate() override {
        if (engine::Transform* t = target.Get()) {
            engine::Vector3 p = t->LocalPosition();
            p.x += step;
            t->SetLocalPosition(p);
        }
    }
};

}  // namespace

void AddMotionCases(GalleryCases& cases) {
    // Four images play one four-frame sequence, one frame per step; each starts one step
    // after its right neighbour (by its play delay), so after three steps the strip shows
    // frames 0 to 3 from left to right.
    cases.Add({"motion_frame_strip",
               "One four-frame sequence (red, green, blue, yellow; one frame per 0.0625 s), each image "
               "started a step after its right neighbour: frames 0 to 3 left to right after three steps",
               {160, 60},
               [](GalleryScene& scene) {
                   const std::vector<engine::Color32> colours{GalleryTextures::kRed, GalleryTextures::kGreen,
                                                              GalleryTextures::kBlue,
                                                              GalleryTextures::kYellow};
                   for (int i = 0; i < 4; ++i) {
                       engine::SceneObject* cell = scene.MakeUi("Frame", {-54.0f + 36 * i, 0}, {30, 30});
                       cell->SetActive(false);  // playback starts at the enable, once it is set up
                       auto* image = cell->AddComponent<engine::SpriteImage>();
                       auto* fx = cell->AddComponent<PlayFrameEffect>();
                       fx->MyImage = engine::MakeHandle(image);
                       for (engine::Color32 c : colours)
                           fx->SpriteList.push_back(
                               {"frame", GalleryTextures::SpriteOf(GalleryTextures::Solid(c))});
                       fx->EndType = PlayFrameEndType::None;
                       fx->PlaySpd = 0.0625f;
                       fx->PlayDelay = 0.0625f * static_cast<float>(3 - i);
                       cell->SetActive(true);
                   }
               },
               3});
    // A blue square moving right by 24 per frame leaves a record at frames 2, 4, 5 and 7;
    // after eight frames their copies have faded to alpha 0.0625, 0.375, 0.53125 and 0.84375.
    cases.Add({"motion_ghost_trail",
               "A blue square moving right 24 units a frame with its after-image trail (a record every "
               "0.1 s fading over 0.4 s) after eight frames: copies at alpha 0.06, 0.38, 0.53 and 0.84",
               {200, 60},
               [](GalleryScene& scene) {
                   engine::SceneObject* driver = scene.GetWorld().CreateObject("Driver");
                   auto* image = scene.Add<engine::SpriteImage>("Square", {-122, 0}, {16, 16});
                   image->SetColor(engine::ToColor(GalleryTextures::kBlue));
                   image->Owner().AddComponent<ImageGhost>();
                   auto* mover = driver->AddComponent<GalleryMover>();
                   mover->target = engine::MakeHandle(&image->Transform());
                   mover->step = 24;
               },
               8});
}

}  // namespace host
