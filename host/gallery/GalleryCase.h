#pragma once
// The UI gallery: named cases, each building a small UI on an overlay canvas whose screen
// is the case's picture (origin bottom-left, one unit per pixel at scale 1). The
// `ui_snapshot gallery DIR` command draws every case into DIR/<name>.png and lists them
// in DIR/index.html with their descriptions.
//
// How to add cases for a component family:
//  1. Write host/gallery/<Family>Cases.cpp defining `void Add<Family>Cases(GalleryCases&)`
//     (in namespace host), which calls cases.Add({...}) once per case, e.g.
//
//        cases.Add({"image_simple", "A simple image: the four texels of a 2 x 2 texture",
//                   {160, 120}, [](GalleryScene& scene) {
//                       auto* image = scene.Add<engine::SpriteImage>("Image", {0, 0}, {80, 60});
//                       image->SetSprite(...);
//                   }});
//
//     Names are lower case, digits, '_' and '-', unique, and prefixed with the family
//     (they become file names). Build with GalleryScene's helpers; GalleryTextures gives
//     textures with texels. Keep pictures small (the default size is 160 x 120).
//  2. Add one line GALLERY_FAMILY(<Family>) to host/gallery/GalleryFamilies.inc, in
//     alphabetical order (the gallery shows families in that order). Nothing else: the
//     build picks up every .cpp in host/gallery.
//  3. Probe its pictures in tests/host/gallery/<Family>CasesTest.cpp with GalleryProbe
//     (tests/fixtures/GalleryProbe.h): it runs the real gallery command for the case and
//     reads the PNG back; probe a few points (a colour inside, the background outside, a
//     blend), never whole images.

#include <functional>
#include <string>
#include <vector>

#include "host/gallery/GalleryScene.h"
#include "platform/core/Math.h"

namespace host {

struct GalleryCase {
    std::string name;                          // file name without ".png"
    std::string description;                   // one line under the picture in the index
    engine::Vector2 size{160, 120};            // picture size (canvas units = pixels at scale 1)
    std::function<void(GalleryScene&)> build;  // makes the UI under scene.Canvas()
    int frames = 1;                            // world steps (0.0625 s each) before drawing
};

// The cases in registration order.
class GalleryCases {
  public:
    // Refuses (std::invalid_argument) a bad or repeated name, a size that is not positive
    // and whole, or a case without a build function: registration mistakes.
    void Add(GalleryCase galleryCase);
    const std::vector<GalleryCase>& All() const { return cases_; }
    // nullptr when there is no case of that name.
    const GalleryCase* Find(const std::string& name) const;

    // Every family's cases, in the order of GalleryFamilies.inc.
    static GalleryCases Everything();

  private:
    std::vector<GalleryCase> cases_;
};

// The family functions, one per line of GalleryFamilies.inc.
#define GALLERY_FAMILY(Family) void Add##Family##Cases(GalleryCases& cases);
#include "host/gallery/GalleryFamilies.inc"
#undef GALLERY_FAMILY

}  // namespace host
