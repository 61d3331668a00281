#include "host/gallery/Gallery.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/snapshot/PngFile.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Texture.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr float kStep = 0.0625f;

std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

PixelImage Gallery::Render(const GalleryCase& galleryCase, SnapshotOptions options, RasterStats* stats) {
    engine::World world;
    GalleryScene scene(world, galleryCase.size);
    galleryCase.build(scene);
    for (int i = 0; i < galleryCase.frames; ++i) world.Step(kStep);
    options.background = kBackground;
    options.wireframe = options.wireframe || scene.WireframeShown();
    options.hitGrid = options.hitGrid || scene.HitGridShown();
    PixelImage picture =
        UiSnapshot::Render(*scene.Canvas(), {0, 0, galleryCase.size.x, galleryCase.size.y}, options, stats);
    if (engine::Camera* camera = scene.ImagePassCamera()) picture = ThroughImagePass(*camera, picture);
    return picture;
}

PixelImage Gallery::ThroughImagePass(engine::Camera& camera, const PixelImage& picture) {
    // Both keep their rows from the top, so the texels are the pixels.
    auto frame = std::make_shared<engine::Texture>("GalleryFrame", picture.Width(), picture.Height());
    frame->SetTexels(picture.Pixels());
    camera.SetFrame(frame);
    camera.RenderImagePass();
    const std::shared_ptr<const engine::Texture> output = camera.OutputFrame();
    PixelImage result(picture.Width(), picture.Height(), {0, 0, 0, 255});  // an undrawn frame is black
    if (output->HasTexels() && output->Width() == picture.Width() && output->Height() == picture.Height())
        result.Pixels() = output->Texels();
    camera.SetFrame(nullptr);
    return result;
}

void Gallery::Write(const GalleryCases& cases, const std::string& folder,
                    const std::vector<std::string>& names, const GalleryOptions& options) {
    std::vector<const GalleryCase*> chosen;
    if (names.empty()) {
        for (const GalleryCase& c : cases.All()) chosen.push_back(&c);
    } else {
        for (const std::string& name : names) {
            const GalleryCase* c = cases.Find(name);
            if (!c) throw std::invalid_argument("no gallery case is named \"" + name + "\"");
            chosen.push_back(c);
        }
    }
    fs::create_directories(folder);
    for (const GalleryCase* c : chosen) {
        SnapshotOptions plain;
        plain.scale = options.scale;
        const std::string stem = (fs::path(folder) / c->name).string();
        PngFile::Write(stem + ".png", Render(*c, plain));
        if (options.overlays) {
            SnapshotOptions wire = plain;
            wire.wireframe = true;
            PngFile::Write(stem + ".wire.png", Render(*c, wire));
            SnapshotOptions hits = plain;
            hits.hitGrid = true;
            PngFile::Write(stem + ".hits.png", Render(*c, hits));
        }
    }
    const fs::path index = fs::path(folder) / "index.html";
    std::ofstream out(index, std::ios::binary | std::ios::trunc);
    out << IndexHtml(chosen, options);
    out.close();
    if (!out) throw std::runtime_error(index.string() + ": cannot be written");
}

std::string Gallery::IndexHtml(const std::vector<const GalleryCase*>& cases, const GalleryOptions& options) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>UI gallery</title>\n"
        "<style>\n"
        "body { font-family: sans-serif; background: #1e2025; color: #ddd; margin: 1.5em; }\n"
        "figure { display: inline-block; vertical-align: top; margin: 0 1.5em 1.5em 0; max-width: 32em; }\n"
        "img { image-rendering: pixelated; border: 1px solid #555; margin-right: 0.3em; }\n"
        "figcaption { margin-top: 0.3em; } code { color: #fff; font-weight: bold; }\n"
        "</style>\n</head>\n<body>\n<h1>UI gallery</h1>\n<p>" +
        std::to_string(cases.size()) + " cases" +
        (options.overlays ? "; each picture is followed by its wireframe and its hit grid" : "") + ".</p>\n";
    for (const GalleryCase* c : cases) {
        const std::string name = EscapeHtml(c->name);
        const std::string alt = EscapeHtml(c->description);
        const int w = static_cast<int>(c->size.x) * options.scale;
        const int h = static_cast<int>(c->size.y) * options.scale;
        const auto image = [&](const std::string& file) {
            return "<img src=\"" + file + "\" width=\"" + std::to_string(w) + "\" height=\"" +
                   std::to_string(h) + "\" alt=\"" + alt + "\">";
        };
        html += "<figure id=\"" + name + "\">\n" + image(name + ".png");
        if (options.overlays) html += image(name + ".wire.png") + image(name + ".hits.png");
        html += "\n<figcaption><code>" + name + "</code>: " + EscapeHtml(c->description) +
                "</figcaption>\n</figure>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace host
