/*
 * Builds sprite images in each drawing type and compares the vertices with positions and UVs
 * worked out by hand. MakeSprite makes a sprite on a texture of the given size, MakeImage places
 * an image at the screen's centre, and Built rebuilds it and returns its mesh. Quads have four
 * vertices, of which number 0 is the bottom left corner and number 2 the top right, so these two
 * are enough to check a quad.
 */
#include "platform/ui/SpriteImage.h"

#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"

using engine::MeshBuilder;
using engine::Rect;
using engine::Sprite;
using engine::SpriteImage;
using engine::Texture;
using engine::UiRect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The x positions of the quads' left edges and their u, quad by quad.
std::vector<float> QuadLefts(const MeshBuilder& mesh) {
    std::vector<float> out;
    // Steps by four because each quad adds four vertices, the first of them on its left edge.
    for (std::size_t i = 0; i < mesh.VertexCount(); i += 4) out.push_back(mesh.GetVertex(i).position.x);
    return out;
}

// An empty rect stands for the whole texture, so tests name a rect only when they need a part of
// it.
Sprite::Settings Settings(Rect rect = {}, Vector4 border = {}, Vector4 padding = {}, float pixelsPerUnit = 100) {
    Sprite::Settings s;
    s.rect = rect;
    s.border = border;
    s.padding = padding;
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace

class SpriteImageTest : public UiFixture {
protected:
    SpriteImage* MakeImage(Vector2 size) { return MakeUi("Image", {0, 0}, size)->AddComponent<SpriteImage>(); }
    std::shared_ptr<Sprite> MakeSprite(Sprite::Settings settings, int texW = 100, int texH = 100) {
        return std::make_shared<Sprite>("s", std::make_shared<Texture>("t", texW, texH), settings);
    }
    // The result refers to the image's own mesh, so read it before the image is built again.
    const MeshBuilder& Built(SpriteImage* image) {
        image->RebuildNow();
        return image->GetMesh();
    }
    // Borders of 10 pixels on a 100 pixel texture: the inner cells run from 0.1 to 0.9 in UV.
    std::shared_ptr<Sprite> bordered = MakeSprite(Settings({}, {10, 10, 10, 10}));
};

TEST_F(SpriteImageTest, SimpleDrawsTheSpriteOverItsRectWithinPadding) {
    SpriteImage* image = MakeImage({200, 100});
    // The sprite is the right half of a 200 wide texture, so u runs from 0.5 to 1.
    image->SetSprite(MakeSprite(Settings({100, 0, 100, 100}), 200, 100));
    const MeshBuilder& mesh = Built(image);
    ASSERT_EQ(mesh.VertexCount(), 4u);
    EXPECT_EQ(mesh.GetVertex(0).position, (Vector3{-100, -50, 0}));
    EXPECT_EQ(mesh.GetVertex(2).position, (Vector3{100, 50, 0}));
    EXPECT_EQ(mesh.GetVertex(0).uv0, (Vector4{0.5f, 0, 0, 0})) << "the atlas sub-rectangle's UVs";
    EXPECT_EQ(mesh.GetVertex(2).uv0, (Vector4{1, 1, 0, 0}));

    // Padding is given as left, bottom, right, top. It scales with the image: 20 of 100 pixels are
    // 40 of 200 units across but 20 of 100 units down.
    image->SetSprite(MakeSprite(Settings({}, {}, {20, 0, 0, 20})));
    const MeshBuilder& padded = Built(image);
    EXPECT_EQ(padded.GetVertex(0).position, (Vector3{-100 + 40, -50, 0})) << "20 of 100 pixels over 200 units";
    EXPECT_EQ(padded.GetVertex(2).position, (Vector3{100, 50 - 20, 0}));
}

TEST_F(SpriteImageTest, SlicedDrawsNineCellsThatKeepTheirBorders) {
    SpriteImage* image = MakeImage({200, 100});
    image->SetSprite(bordered);
    image->SetType(SpriteImage::Type::Sliced);
    const MeshBuilder& mesh = Built(image);
    ASSERT_EQ(mesh.VertexCount(), 36u);
    EXPECT_EQ(mesh.IndexCount(), 54u);
    // The cells come column by column, three to each, which makes quad 4 the centre.
    EXPECT_EQ(QuadLefts(mesh), (std::vector<float>{-100, -100, -100, -90, -90, -90, 90, 90, 90}));
    EXPECT_EQ(mesh.GetVertex(4 * 4).position, (Vector3{-90, -40, 0})) << "the centre cell";
    EXPECT_EQ(mesh.GetVertex(4 * 4).uv0, (Vector4{0.1f, 0.1f, 0, 0}));
    EXPECT_EQ(mesh.GetVertex(4 * 4 + 2).uv0, (Vector4{0.9f, 0.9f, 0, 0}));

    image->SetFillCenter(false);
    // One quad fewer: 36 - 4 = 32.
    EXPECT_EQ(Built(image).VertexCount(), 32u);

    // Two borders of 10 do not fit into 15, so each shrinks to 7.5. The left one then ends at x 0,
    // where the right one begins.
    UiRect::Of(image->Owner())->SetSizeDelta({15, 100});
    const MeshBuilder& narrow = Built(image);
    EXPECT_EQ(narrow.GetVertex(3 * 4).position.x, -7.5f + 7.5f) << "borders shrink until they meet";
}

TEST_F(SpriteImageTest, SlicedWithoutBorderAndTiledFallBack) {
    SpriteImage* image = MakeImage({200, 100});
    image->SetSprite(MakeSprite(Settings()));
    image->SetType(SpriteImage::Type::Sliced);
    // With no border there is nothing to slice, and a single quad is drawn.
    EXPECT_EQ(Built(image).VertexCount(), 4u);
    image->SetSprite(bordered);
    image->SetType(SpriteImage::Type::Tiled);
    // A tiled image with a border gives the same nine quads as a sliced one.
    EXPECT_EQ(Built(image).VertexCount(), 36u);
}

TEST_F(SpriteImageTest, FilledCutsTheQuadAndItsUvsFromTheOrigin) {
    SpriteImage* image = MakeImage({200, 100});
    image->SetSprite(MakeSprite(Settings()));
    image->SetType(SpriteImage::Type::Filled);
    image->SetFillMethod(SpriteImage::FillMethod::Horizontal);
    // A quarter of the image is 50 units across or 25 units up. Origin 0 starts at the left or the
    // bottom, origin 1 at the right or the top.
    image->SetFillAmount(0.25f);
    struct Case {
        SpriteImage::FillMethod method;
        int origin;
        Vector3 bl, tr;
        Vector4 uvBl, uvTr;
    } cases[] = {
        {SpriteImage::FillMethod::Horizontal, 0, {-100, -50, 0}, {-50, 50, 0}, {0, 0, 0, 0}, {0.25f, 1, 0, 0}},
        {SpriteImage::FillMethod::Horizontal, 1, {50, -50, 0}, {100, 50, 0}, {0.75f, 0, 0, 0}, {1, 1, 0, 0}},
        {SpriteImage::FillMethod::Vertical, 0, {-100, -50, 0}, {100, -25, 0}, {0, 0, 0, 0}, {1, 0.25f, 0, 0}},
        {SpriteImage::FillMethod::Vertical, 1, {-100, 25, 0}, {100, 50, 0}, {0, 0.75f, 0, 0}, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        const MeshBuilder& mesh = Built(image);
        ASSERT_EQ(mesh.VertexCount(), 4u);
        EXPECT_EQ(mesh.GetVertex(0).position, c.bl);
        EXPECT_EQ(mesh.GetVertex(2).position, c.tr);
        // The UVs are cut by the same share as the quad, so the texture is cropped and not
        // squeezed: from the right, u starts at 0.75.
        EXPECT_EQ(mesh.GetVertex(0).uv0, c.uvBl);
        EXPECT_EQ(mesh.GetVertex(2).uv0, c.uvTr);
    }
    image->SetFillAmount(-3);
    EXPECT_EQ(image->FillAmount(), 0);
    // An amount of 0 draws no quad at all, not one of zero width.
    EXPECT_EQ(Built(image).VertexCount(), 0u);
    image->SetFillAmount(7);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(SpriteImageTest, NativeSizeAndPreferredSizesUseThePixelsPerUnit) {
    SpriteImage* image = MakeImage({10, 10});
    // Without a sprite there is no preferred size, and the ratio falls back to 1.
    EXPECT_EQ(image->PreferredWidth(), 0);
    EXPECT_EQ(image->PixelsPerUnit(), 1);
    image->SetSprite(MakeSprite(Settings({0, 0, 64, 32}, {}, {}, 200)));
    // The sprite's 200 pixels per unit divided by the canvas's reference of 100. The native size
    // is then 64 / 2 by 32 / 2.
    EXPECT_EQ(image->PixelsPerUnit(), 2);
    image->SetNativeSize();
    EXPECT_EQ(UiRect::Of(image->Owner())->SizeDelta(), (Vector2{32, 16}));
    EXPECT_EQ(image->PreferredWidth(), 32);
    EXPECT_EQ(image->PreferredHeight(), 16);
    // Halving the canvas's reference doubles the ratio: 200 / 50 = 4.
    canvas->SetReferencePixelsPerUnit(50);
    EXPECT_EQ(image->PixelsPerUnit(), 4);
}

TEST_F(SpriteImageTest, TheOverrideSpriteIsDrawnWhileItLives) {
    SpriteImage* image = MakeImage({10, 10});
    EXPECT_EQ(image->MainTexture(), Texture::White());
    auto plain = MakeSprite(Settings());
    auto over = MakeSprite(Settings());
    image->SetSprite(plain);
    image->SetOverrideSprite(over);
    EXPECT_EQ(image->OverrideSprite(), over);
    EXPECT_EQ(image->MainTexture(), over->GetTexture());
    // The test still holds both sprites through shared pointers, so it is Destroy, and not the
    // last reference going away, that makes the image drop them.
    over->Destroy();
    EXPECT_EQ(image->OverrideSprite(), plain) << "a destroyed override counts as absent";
    plain->Destroy();
    EXPECT_EQ(image->ActiveSprite(), nullptr);
    EXPECT_EQ(image->MainTexture(), Texture::White());
    EXPECT_EQ(Built(image).VertexCount(), 4u) << "without a sprite: the plain quad";
}
