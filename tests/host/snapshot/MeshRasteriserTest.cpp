#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "host/snapshot/MeshRasteriser.h"

namespace {

using engine::Color32;
using engine::UiVertex;
using host::MeshRasteriser;
using host::PixelImage;

constexpr Color32 kBackground{0, 0, 0, 255};

UiVertex Vert(float x, float y, Color32 color = Color32::White(), float u = 0, float v = 0) {
    UiVertex vertex;
    vertex.position = {x, y, 0};
    vertex.color = color;
    vertex.uv0 = {u, v, 0, 0};
    return vertex;
}

// A 16 x 16 picture showing the world square (0, 0)..(16, 16), y up.
struct Canvas16 {
    PixelImage picture{16, 16, kBackground};
    MeshRasteriser raster{picture, {{0, 0, 16, 16}, 1}};

    int CountNot(Color32 c) const {
        int n = 0;
        for (Color32 p : picture.Pixels()) n += !(p == c);
        return n;
    }
};

TEST(MeshRasteriserTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    // Quads at odd positions, split along a diagonal, drawn at half alpha: a pixel covered
    // twice would be brighter than the rest.
    for (const float offset : {0.0f, 0.3f, 0.5f, 0.71f}) {
        SCOPED_TRACE(offset);
        Canvas16 c;
        const Color32 half{255, 255, 255, 128};
        const std::vector<UiVertex> v = {
            Vert(1 + offset, 2 + offset, half), Vert(1 + offset, 13.4f + offset, half),
            Vert(12.6f + offset, 13.4f + offset, half), Vert(12.6f + offset, 2 + offset, half)};
        const std::vector<std::uint32_t> quad = {0, 1, 2, 2, 3, 0};
        c.raster.DrawTriangles(v, quad, nullptr);
        const Color32 once = PixelImage::BlendOver(kBackground, half);
        for (Color32 p : c.picture.Pixels()) EXPECT_TRUE(p == kBackground || p == once);
        EXPECT_EQ(c.raster.Stats().drawn, 2);
    }
}

TEST(MeshRasteriserTest, PixelCentresOnTopAndLeftEdgesAreFilledOthersNot) {
    // The square's edges pass through pixel centres: 4 x 4 pixels, not 5 x 5.
    Canvas16 c;
    const std::vector<UiVertex> v = {Vert(0.5f, 0.5f), Vert(0.5f, 4.5f), Vert(4.5f, 4.5f), Vert(4.5f, 0.5f)};
    c.raster.DrawTriangles(v, std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}, nullptr);
    EXPECT_EQ(c.CountNot(kBackground), 16);
    // Picture rows run down: the square covers rows 11 (its top edge, world y 4.5) to 14.
    EXPECT_EQ(c.picture.At(0, 11), Color32::White());  // top-left pixel: on the top and left edges
    EXPECT_EQ(c.picture.At(3, 14), Color32::White());
    EXPECT_EQ(c.picture.At(4, 11), kBackground);  // on the right edge
    EXPECT_EQ(c.picture.At(0, 15), kBackground);  // on the bottom edge
}

TEST(MeshRasteriserTest, BothWindingsFillTheSamePixels) {
    Canvas16 clockwise, counter;
    const std::vector<UiVertex> v = {Vert(1, 1), Vert(3, 14), Vert(14, 6)};
    clockwise.raster.DrawTriangles(v, std::vector<std::uint32_t>{0, 1, 2}, nullptr);
    counter.raster.DrawTriangles(v, std::vector<std::uint32_t>{0, 2, 1}, nullptr);
    EXPECT_GT(clockwise.CountNot(kBackground), 40);
    EXPECT_EQ(clockwise.picture.Pixels(), counter.picture.Pixels());
}

TEST(MeshRasteriserTest, TrianglesThatCannotBeDrawnAreSkippedAndCounted) {
    Canvas16 c;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<UiVertex> v = {Vert(1, 1),   Vert(5, 5),     Vert(9, 9),
                                     Vert(nan, 2), Vert(1e30f, 3), Vert(2, 12)};
    // A line (no area), a NaN vertex, a vertex far away, an index past the end, and two
    // trailing indices.
    c.raster.DrawTriangles(v, std::vector<std::uint32_t>{0, 1, 2, 0, 3, 5, 0, 4, 5, 0, 9, 5, 0, 1}, nullptr);
    EXPECT_EQ(c.raster.Stats().drawn, 0);
    EXPECT_EQ(c.raster.Stats().skippedEmpty, 1);
    EXPECT_EQ(c.raster.Stats().skippedInvalid, 2);
    EXPECT_EQ(c.raster.Stats().skippedBadIndex, 2);
    EXPECT_EQ(c.CountNot(kBackground), 0);
}

TEST(MeshRasteriserTest, ColoursAndUvsAreInterpolatedAndMultiplied) {
    Canvas16 c;
    auto texture = std::make_shared<engine::Texture>("t", 2, 1);
    texture->SetTexels({{255, 255, 255, 255}, {255, 0, 0, 255}});  // left white, right red
    const Color32 blue{0, 0, 255, 255};
    const std::vector<UiVertex> v = {Vert(0, 0, blue, 0, 0), Vert(0, 16, blue, 0, 1),
                                     Vert(16, 16, Color32::White(), 1, 1),
                                     Vert(16, 0, Color32::White(), 1, 0)};
    c.raster.DrawTriangles(v, std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}, texture.get());
    // Left edge: white texel times nearly blue; right edge: red texel times nearly white.
    const Color32 left = c.picture.At(0, 8), right = c.picture.At(15, 8);
    EXPECT_EQ(left.r, 8);  // 255 * 0.5 / 16
    EXPECT_EQ(left.b, 255);
    EXPECT_EQ(right.r, 247);
    EXPECT_EQ(right.g, 0);
}

TEST(MeshRasteriserTest, SamplingIsNearestClampedWithVZeroAtTheBottom) {
    auto quadrants = std::make_shared<engine::Texture>("q", 2, 2);
    const Color32 tl{1, 0, 0, 255}, tr{2, 0, 0, 255}, bl{3, 0, 0, 255}, br{4, 0, 0, 255};
    quadrants->SetTexels({tl, tr, bl, br});
    struct Case {
        float u, v;
        Color32 expected;
    };
    for (const Case& k : {Case{0.25f, 0.75f, tl}, Case{0.75f, 0.75f, tr}, Case{0.25f, 0.25f, bl},
                          Case{0.75f, 0.25f, br}, Case{-3, 9, tl}, Case{1, 0, br}, Case{NAN, NAN, bl}})
        EXPECT_EQ(MeshRasteriser::Sample(quadrants.get(), k.u, k.v), k.expected) << k.u << ", " << k.v;
    EXPECT_EQ(MeshRasteriser::Sample(nullptr, 0.5f, 0.5f), Color32::White());
    EXPECT_EQ(MeshRasteriser::Sample(engine::Texture::White().get(), 0.5f, 0.5f), Color32::White());
    // Without texels: eight cells along the shorter side, light at the bottom-left.
    const engine::Texture bare("bare", 64, 32);
    EXPECT_EQ(MeshRasteriser::Sample(&bare, 0.01f, 0.01f), (Color32{235, 235, 235, 255}));
    EXPECT_EQ(MeshRasteriser::Sample(&bare, 0.07f, 0.01f),
              (Color32{150, 150, 150, 255}));  // texel 4: next cell
}

TEST(MeshRasteriserTest, TexelListsMustMatchTheTextureSize) {
    engine::Texture t("t", 2, 2);
    EXPECT_THROW(t.SetTexels({Color32::White()}), std::invalid_argument);
    EXPECT_FALSE(t.HasTexels());
    t.SetTexels(std::vector<Color32>(4));
    EXPECT_TRUE(t.HasTexels());
}

TEST(MeshRasteriserTest, BlendingIsStraightAlphaSourceOver) {
    EXPECT_EQ(PixelImage::BlendOver({40, 44, 52, 255}, {255, 0, 0, 128}), (Color32{148, 22, 26, 255}));
    EXPECT_EQ(PixelImage::BlendOver({10, 20, 30, 255}, {255, 255, 255, 0}), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(PixelImage::BlendOver({0, 0, 0, 0}, {200, 100, 50, 128}), (Color32{200, 100, 50, 128}));
}

}  // namespace
