#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "fixtures/GalleryProbe.h"
#include "fixtures/ScopedTempDir.h"
#include "host/gallery/GalleryCase.h"

namespace {

TEST(GalleryCommandTest, WritesEveryCaseAndAnIndexThatShowsThem) {
    ScopedTempDir folder("gallery-all");
    const std::string out = folder / "out";  // made by the command
    ASSERT_EQ(RunUiSnapshot({"gallery", out}), 0);
    const std::string index = folder.Read("out/index.html");
    const host::GalleryCases cases = host::GalleryCases::Everything();
    ASSERT_FALSE(cases.All().empty());
    for (const host::GalleryCase& c : cases.All()) {
        SCOPED_TRACE(c.name);
        const host::PixelImage picture = host::PngFile::Read(out + "/" + c.name + ".png");
        EXPECT_EQ(picture.Width(), static_cast<int>(c.size.x));
        EXPECT_EQ(picture.Height(), static_cast<int>(c.size.y));
        EXPECT_NE(index.find("<img src=\"" + c.name + ".png\""), std::string::npos);
        EXPECT_NE(index.find("<code>" + c.name + "</code>"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(out + "/" + cases.All().front().name + ".wire.png"));
}

TEST(GalleryCommandTest, OverlaysAndScaleMakeMorePicturesOfTheSameCase) {
    ScopedTempDir folder("gallery-overlays");
    ASSERT_EQ(RunUiSnapshot({"gallery", folder.Path().string(), "--case", "image_simple", "--scale", "3",
                             "--overlays"}),
              0);
    const host::PixelImage plain = host::PngFile::Read(folder / "image_simple.png");
    const host::PixelImage wire = host::PngFile::Read(folder / "image_simple.wire.png");
    const host::PixelImage hits = host::PngFile::Read(folder / "image_simple.hits.png");
    EXPECT_EQ(plain.Width(), 480);
    EXPECT_EQ(plain.Height(), 360);
    // The quad's diagonal runs through its centre; the centre pixel of a grid cell is a hit dot.
    EXPECT_EQ(wire.At(240, 180), (engine::Color32{255, 0, 255, 255}));
    EXPECT_NE(plain.At(240, 180), wire.At(240, 180));
    EXPECT_EQ(hits.At(12 + 24 * 9, 12 + 24 * 7), (engine::Color32{0, 255, 64, 255}));
    const std::string index = folder.Read("index.html");
    EXPECT_NE(index.find("image_simple.wire.png"), std::string::npos);
    EXPECT_NE(index.find("width=\"480\""), std::string::npos);
}

TEST(GalleryCommandTest, UnknownCaseOrBadArgumentsFailWithoutWriting) {
    ScopedTempDir folder("gallery-bad");
    EXPECT_EQ(RunUiSnapshot({"gallery", folder / "out", "--case", "no_such_case"}), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
    EXPECT_NE(RunUiSnapshot({"gallery", folder / "out", "--scale", "0"}), 0);
    EXPECT_NE(RunUiSnapshot({"case", "no_such_case", "--out", folder / "x.png"}), 0);
    EXPECT_EQ(RunUiSnapshot({"case", "image_simple", "--out", folder / "x.png", "--wireframe", "--hits"}), 0);
    EXPECT_EQ(host::PngFile::Read(folder / "x.png").Width(), 160);
}

TEST(GalleryCasesTest, RegistrationRefusesMistakes) {
    host::GalleryCases cases;
    const auto build = [](host::GalleryScene&) {};
    cases.Add({"fine_case-1", "ok", {10, 10}, build});
    EXPECT_THROW(cases.Add({"fine_case-1", "again", {10, 10}, build}), std::invalid_argument);
    for (const char* name : {"", "Upper", "has space", "../up", "dot.png"})
        EXPECT_THROW(cases.Add({name, "bad name", {10, 10}, build}), std::invalid_argument) << name;
    EXPECT_THROW(cases.Add({"half_pixel", "", {10.5f, 10}, build}), std::invalid_argument);
    EXPECT_THROW(cases.Add({"empty", "", {0, 10}, build}), std::invalid_argument);
    EXPECT_THROW(cases.Add({"no_build", "", {10, 10}, nullptr}), std::invalid_argument);
    EXPECT_EQ(cases.All().size(), 1u);
    EXPECT_NE(cases.Find("fine_case-1"), nullptr);
    EXPECT_EQ(cases.Find("missing"), nullptr);
    // Every registered family is valid together (no repeated names across families).
    EXPECT_NO_THROW(host::GalleryCases::Everything());
}

TEST(GalleryCasesTest, IndexEscapesDescriptions) {
    host::GalleryCase c{"escape", "a <b> & \"c\"", {10, 10}, [](host::GalleryScene&) {}};
    const std::string html = host::Gallery::IndexHtml({&c}, {});
    EXPECT_NE(html.find("a &lt;b&gt; &amp; &quot;c&quot;"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
}

}  // namespace
