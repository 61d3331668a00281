// The UI snapshot tool: "gallery DIR" draws the gallery's cases into DIR (one PNG each and
// an index.html), "case NAME --out FILE" draws one case with optional overlays, "list"
// prints the cases.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "host/gallery/Gallery.h"
#include "host/gallery/GalleryCase.h"
#include "host/snapshot/PngFile.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws what the UI components draw into PNG pictures"};
    app.require_subcommand(1);

    std::string folder;
    std::vector<std::string> names;
    host::GalleryOptions galleryOptions;
    CLI::App* gallery =
        app.add_subcommand("gallery", "Writes one PNG per case and an index.html into a folder");
    gallery->add_option("folder", folder, "Output folder (made when missing)")->required();
    gallery->add_option("--case", names, "Only this case (repeatable)");
    gallery->add_option("--scale", galleryOptions.scale, "Picture pixels per canvas unit")
        ->capture_default_str()
        ->check(CLI::Range(1, 16));
    gallery->add_flag("--overlays", galleryOptions.overlays, "Also write each case's wireframe and hit grid");

    std::string caseName, outFile;
    host::SnapshotOptions caseOptions;
    CLI::App* one = app.add_subcommand("case", "Writes one case's picture");
    one->add_option("name", caseName, "The case")->required();
    one->add_option("--out", outFile, "The PNG file to write")->required();
    one->add_option("--scale", caseOptions.scale, "Picture pixels per canvas unit")
        ->capture_default_str()
        ->check(CLI::Range(1, 16));
    one->add_flag("--wireframe", caseOptions.wireframe, "Draw every triangle's edges");
    one->add_flag("--hits", caseOptions.hitGrid, "Draw a grid of points through the graphics' hit tests");

    CLI::App* list = app.add_subcommand("list", "Prints the cases: name, size and description");

    CLI11_PARSE(app, argc, argv);
    try {
        const host::GalleryCases cases = host::GalleryCases::Everything();
        if (*gallery) {
            host::Gallery::Write(cases, folder, names, galleryOptions);
            std::printf("%s/index.html\n", folder.c_str());
        } else if (*one) {
            const host::GalleryCase* c = cases.Find(caseName);
            if (!c) {
                std::fprintf(stderr, "ui_snapshot: no gallery case is named \"%s\"\n", caseName.c_str());
                return 2;
            }
            host::RasterStats stats;
            host::PngFile::Write(outFile, host::Gallery::Render(*c, caseOptions, &stats));
            std::printf("%s: %d triangles drawn, %d without area, %d invalid, %d with bad indices\n",
                        outFile.c_str(), stats.drawn, stats.skippedEmpty, stats.skippedInvalid,
                        stats.skippedBadIndex);
        } else if (*list) {
            for (const host::GalleryCase& c : cases.All())
                std::printf("%s\t%dx%d\t%s\n", c.name.c_str(), static_cast<int>(c.size.x),
                            static_cast<int>(c.size.y), c.description.c_str());
        }
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "ui_snapshot: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui_snapshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
