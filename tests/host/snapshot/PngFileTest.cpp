#include <gtest/gtest.h>

#include "fixtures/ScopedTempDir.h"
#include "host/snapshot/PngFile.h"

namespace {

using engine::Color32;
using host::PixelImage;
using host::PngError;
using host::PngFile;

TEST(PngFileTest, WrittenPicturesReadBackPixelForPixel) {
    ScopedTempDir dir("png");
    PixelImage picture(3, 2, {1, 2, 3, 4});
    picture.Set(2, 0, {255, 0, 128, 0});
    picture.Set(0, 1, {10, 200, 30, 255});
    PngFile::Write(dir / "p.png", picture);
    EXPECT_EQ(dir.Read("p.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    const PixelImage back = PngFile::Read(dir / "p.png");
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Pixels(), picture.Pixels());
}

TEST(PngFileTest, FailuresNameTheFile) {
    ScopedTempDir dir("png-bad");
    const auto message = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const PngError& e) {
            return e.what();
        }
        return "no error";
    };
    const std::string notPng = dir.Write("not.png", "GIF89a and then some");
    EXPECT_NE(message([&] { PngFile::Read(notPng); }).find("not.png"), std::string::npos);
    const std::string truncated = dir.Write("cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
    EXPECT_NE(message([&] { PngFile::Read(truncated); }).find("cut.png"), std::string::npos);
    EXPECT_NE(message([&] { PngFile::Read(dir / "missing.png"); }).find("missing.png"), std::string::npos);
    EXPECT_NE(message([&] { PngFile::Write(dir / "no/folder/x.png", PixelImage(1, 1)); }).find("x.png"),
              std::string::npos);
    EXPECT_NE(message([&] { PngFile::Write(dir / "empty.png", PixelImage()); }).find("empty"),
              std::string::npos);
}

TEST(PngFileTest, PixelAccessOutsideThePictureIsAnError) {
    PixelImage picture(2, 2);
    EXPECT_THROW(picture.At(2, 0), std::out_of_range);
    EXPECT_THROW(picture.Set(0, -1, {}), std::out_of_range);
    picture.Blend(5, 5, Color32::White());  // ignored
    EXPECT_EQ(PixelImage(-3, 4).Pixels().size(), 0u);
}

}  // namespace
