#pragma once
// Draws gallery cases and writes the gallery folder: one PNG per case and an index.html
// that shows each picture with its name and description.

#include <string>
#include <vector>

#include "host/gallery/GalleryCase.h"
#include "host/snapshot/PixelImage.h"
#include "host/snapshot/UiSnapshot.h"

namespace engine {
class Camera;
}

namespace host {

struct GalleryOptions {
    int scale = 1;          // picture pixels per canvas unit
    bool overlays = false;  // also write <name>.wire.png and <name>.hits.png
};

class Gallery {
  public:
    // The background every gallery picture starts from (probes compare against it).
    static constexpr engine::Color32 kBackground{40, 44, 52, 255};

    // Builds the case in a fresh world, steps it its frames, and draws its canvas. The
    // overlays in `options` are added to those the case asks for.
    static PixelImage Render(const GalleryCase& galleryCase, SnapshotOptions options = {},
                             RasterStats* stats = nullptr);
    // The picture as it leaves the camera's image pass (see GalleryScene::DrawThrough).
    static PixelImage ThroughImagePass(engine::Camera& camera, const PixelImage& picture);
    // Writes the pictures of the named cases (every case when names is empty) and
    // index.html into folder, creating it. An unknown name is std::invalid_argument before
    // anything is written; a file that cannot be written is a std::runtime_error.
    static void Write(const GalleryCases& cases, const std::string& folder,
                      const std::vector<std::string>& names, const GalleryOptions& options);
    // The index page for these cases.
    static std::string IndexHtml(const std::vector<const GalleryCase*>& cases, const GalleryOptions& options);
};

}  // namespace host
