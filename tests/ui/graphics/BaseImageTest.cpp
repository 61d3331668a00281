/*
 * Checks what BaseImage draws, measures and reports as dirty for its two sprite slots, the plain
 * sprite and the override. The override wins while it is alive, then the plain sprite, then a
 * white rectangle, and the texture and preferred size follow that choice. The pixel scale is the
 * exception, since it is read from the plain sprite and the canvas. The tests replace or destroy
 * sprites and read the image again, so they also show that a destroyed sprite behaves like a
 * missing one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/MeshFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "ui/graphics/BaseImage.h"

using engine::Sprite;
using engine::Texture;
using engine::Vector3;
using engine::Vector4;

namespace {

// Each call makes its own texture, so comparing textures is enough to tell which sprite is drawn.
// The rectangle starts at the texture's corner and has to fit into 256 by 256.
std::shared_ptr<Sprite> MakeSprite(float width, float height, float pixelsPerUnit = 100) {
    Sprite::Settings settings;
    settings.rect = {0, 0, width, height};
    settings.pixelsPerUnit = pixelsPerUnit;
    return std::make_shared<Sprite>("s", std::make_shared<Texture>("t", 256, 256), settings);
}

}  // namespace

class BaseImageTest : public MeshFixture {
  protected:
    // The 80 by 40 rectangle is centred on 0, so its corners lie at -40 and 40 across and at -20
    // and 20 up.
    BaseImage* MakeImage() { return MakeUi("Image", {0, 0}, {80, 40})->AddComponent<BaseImage>(); }
};

TEST_F(BaseImageTest, WithoutSpriteItIsAWhiteRectangleOfNoPreferredSize) {
    BaseImage* image = MakeImage();
    EXPECT_EQ(image->MainTexture(), Texture::White());
    EXPECT_EQ(image->PixelsPerUnit(), 1);
    EXPECT_EQ(image->PreferredWidth(), 0);
    EXPECT_EQ(image->PreferredHeight(), 0);
    EXPECT_EQ(image->MinWidth(), 0);
    EXPECT_EQ(image->FlexibleWidth(), -1);
    EXPECT_EQ(image->FlexibleHeight(), -1);
    EXPECT_EQ(image->LayoutPriority(), 0);
    image->SetColor({1, 0, 0, 1});
    const engine::MeshBuilder& mesh = Built(image);
    ASSERT_EQ(mesh.VertexCount(), 4u);
    EXPECT_EQ(mesh.GetVertex(0).position, (Vector3{-40, -20, 0}));
    EXPECT_EQ(mesh.GetVertex(2).position, (Vector3{40, 20, 0}));
    EXPECT_EQ(mesh.GetVertex(1).color, (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(TriangleCount(mesh), 2u);

    // Without a canvas both scales are 100.
    engine::SceneObject* loose = world.CreateObject("Loose");
    EXPECT_EQ(loose->AddComponent<BaseImage>()->PixelsPerUnit(), 1);
}

TEST_F(BaseImageTest, TheDrawnSpriteIsTheLiveOverrideElseTheSprite) {
    BaseImage* image = MakeImage();
    auto plain = MakeSprite(64, 32);
    auto over = MakeSprite(128, 16);
    image->SetSprite(plain);
    EXPECT_EQ(image->OverrideSprite(), plain);
    EXPECT_EQ(image->MainTexture(), plain->GetTexture());
    image->SetOverrideSprite(over);
    EXPECT_EQ(image->OverrideSprite(), over);
    EXPECT_EQ(image->MainTexture(), over->GetTexture());
    EXPECT_EQ(image->PreferredWidth(), 128);

    // The image and the test still hold pointers to the sprite, so a null check would not notice
    // this; the image has to ask whether the sprite is alive.
    over->Destroy();
    EXPECT_EQ(image->OverrideSprite(), plain) << "a destroyed override counts as absent";
    EXPECT_EQ(image->MainTexture(), plain->GetTexture());
    EXPECT_EQ(image->PreferredWidth(), 64);
    EXPECT_EQ(image->PreferredHeight(), 32);

    plain->Destroy();
    EXPECT_EQ(image->MainTexture(), Texture::White());
    EXPECT_EQ(image->PreferredWidth(), 0);
    EXPECT_EQ(image->PixelsPerUnit(), 1) << "a destroyed sprite scales like none";
}

// The scale is the plain sprite's pixels per unit over the canvas reference: 200 / 100 = 2 and 100
// / 50 = 2. The preferred width is the override's 200 pixels over that scale, so 200 / 2 = 100,
// whatever scale the override itself has. A scale of 0 must give the width 0 instead of dividing
// by it.
TEST_F(BaseImageTest, PixelsPerUnitReadsThePlainSpriteAndTheCanvas) {
    struct Case {
        const char* what;
        float plainScale;
        float overrideScale;
        float reference;
        float pixelsPerUnit;
        float preferredWidth;  // of the 200-pixel-wide override sprite
    } cases[] = {
        {"override at 200 over plain at 100", 100, 200, 100, 1, 200},
        {"plain at 200", 200, 100, 100, 2, 100},
        {"canvas reference 50", 100, 100, 50, 2, 100},
        {"plain sprite at 0: no size rather than infinity", 0, 100, 100, 0, 0},
        {"canvas reference 0: no size rather than zero", 100, 100, 0, INFINITY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas->SetReferencePixelsPerUnit(c.reference);
        BaseImage* image = MakeImage();
        image->SetSprite(MakeSprite(50, 50, c.plainScale));
        image->SetOverrideSprite(MakeSprite(200, 100, c.overrideScale));
        EXPECT_EQ(image->PixelsPerUnit(), c.pixelsPerUnit);
        EXPECT_EQ(image->PreferredWidth(), c.preferredWidth);
        // The override sprite is 200 by 100, so the height is half the width in each case, the two
        // zeros included.
        EXPECT_EQ(image->PreferredHeight(), c.preferredWidth / 2);
    }
}

TEST_F(BaseImageTest, SettingASpriteMarksEverythingDirtyOnlyOnAChange) {
    BaseImage* image = MakeImage();
    auto sprite = MakeSprite(10, 10);
    // Returns the counters by value, so a stored result keeps the earlier state for comparison.
    const auto counts = [&] { return image->GetDirtyCounts(); };
    const auto same = [](BaseImage::DirtyCounts a, BaseImage::DirtyCounts b) {
        return a.layout == b.layout && a.vertices == b.vertices && a.material == b.material;
    };

    auto before = counts();
    image->SetSprite(nullptr);
    image->SetOverrideSprite(nullptr);
    EXPECT_TRUE(same(before, counts())) << "null over null";

    image->SetSprite(sprite);
    auto after = counts();
    EXPECT_EQ(after.layout, before.layout + 1);
    EXPECT_EQ(after.vertices, before.vertices + 1);
    EXPECT_EQ(after.material, before.material + 1);

    before = counts();
    image->SetSprite(sprite);
    EXPECT_TRUE(same(before, counts())) << "the same sprite again";

    image->SetOverrideSprite(sprite);
    // The baseline is taken after the first assignment, so this checks the repeat alone and leaves
    // open what the first one marks.
    before = counts();
    image->SetOverrideSprite(sprite);
    EXPECT_TRUE(same(before, counts())) << "the same override sprite again";

    sprite->Destroy();
    before = counts();
    image->SetSprite(nullptr);
    // Null and a destroyed sprite both draw nothing, so going from one to the other must not cause
    // a rebuild.
    EXPECT_TRUE(same(before, counts())) << "null over a destroyed sprite";
    image->SetSprite(MakeSprite(10, 10));
    EXPECT_EQ(counts().vertices, before.vertices + 1);
}

TEST_F(BaseImageTest, EveryPointOfTheRectangleHitsAndACloneKeepsOnlyTheSprite) {
    BaseImage* image = MakeImage();
    auto plain = MakeSprite(10, 10);
    image->SetSprite(plain);
    image->SetOverrideSprite(MakeSprite(20, 20));
    EXPECT_TRUE(image->HitsScreenPoint(Screen({-39, 19}), nullptr));
    EXPECT_TRUE(image->HitsScreenPoint(Screen({0, 0}), nullptr));
    // The rectangle ends at 40, so 41 is just outside, while (-39, 19) above is just inside its
    // top left corner.
    EXPECT_FALSE(image->HitsScreenPoint(Screen({41, 0}), nullptr));

    engine::SceneObject* copy = world.Instantiate(image->Owner(), canvasObject);
    auto* cloned = copy->GetComponent<BaseImage>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetSprite(), plain);
    // With no override on the copy, the getter falls back to the plain sprite.
    EXPECT_EQ(cloned->OverrideSprite(), plain) << "the override sprite is set at run time, not stored";
}
