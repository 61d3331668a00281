/*
 * Rebuilds a sprite image that carries a stamping effect and then the mask, and reads the second
 * UV channel back from the finished mesh. With a usable sprite the mask replaces x and y by the
 * vertex's place inside the sprite's rectangle, 0 to 1 on both axes, and keeps z and w. With no
 * sprite, no texture or an image added too late, the stamped values must come through unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteImage.h"
#include "ui/effects/MaskImage.h"

using engine::Sprite;
using engine::SpriteImage;
using engine::Texture;
using engine::UiVertex;
using engine::Vector4;

namespace {

// Marks the second UV channel, so that what the mask keeps of it shows.
class StampUv1 : public engine::Cloneable<StampUv1, engine::MeshEffect> {
  public:
    // The vertex is changed in a local copy, so the stamp counts only once SetVertex writes it
    // back. 9 lies outside 0 to 1, so an x or y that the mask failed to replace fails the test.
    void ModifyMesh(engine::MeshBuilder& builder) override {
        for (std::size_t i = 0; i < builder.VertexCount(); ++i) {
            UiVertex v = builder.GetVertex(i);
            v.uv1 = {9, 9, 7, 8};
            builder.SetVertex(i, v);
        }
    }
};

}  // namespace

class MaskImageTest : public UiFixture {
  protected:
    SpriteImage* MakeImage() { return MakeUi("Image", {0, 0}, {64, 32})->AddComponent<SpriteImage>(); }

    // Both sides are powers of two, so fractions such as 64 / 256 = 0.25 are exact floats and the
    // UVs can be compared for equality.
    std::shared_ptr<Texture> atlas = std::make_shared<Texture>("atlas", 256, 128);
};

TEST_F(MaskImageTest, TheSecondUvSpansTheSpriteWithinItsAtlas) {
    struct Case {
        const char* what;
        engine::Rect rect;  // pixels of the atlas; empty for the whole texture
        bool asOverride;
    } cases[] = {
        {"sub-rect", {64, 32, 64, 32}, false},
        {"sub-rect as the override sprite", {128, 0, 32, 128}, true},
        {"whole texture", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteImage* image = MakeImage();
        Sprite::Settings settings;
        settings.rect = c.rect;
        auto sprite = std::make_shared<Sprite>("s", atlas, settings);
        if (c.asOverride) {
            // This sprite spans the whole atlas. Measured against it, the override's left and
            // right edges, 128 / 256 = 0.5 and 160 / 256 = 0.625, would stay as they are instead
            // of becoming 0 and 1.
            image->SetSprite(std::make_shared<Sprite>("other", atlas));
            image->SetOverrideSprite(sprite);
        } else {
            image->SetSprite(sprite);
        }
        // The stamp has to run before the mask; in the other order its 9s would overwrite the
        // mask's x and y.
        image->Owner().AddComponent<StampUv1>();
        image->Owner().AddComponent<MaskImage>();
        image->RebuildNow();
        const Vector4 outer = sprite->OuterUV();
        const std::vector<UiVertex>& vertices = image->GetMesh().Vertices();
        ASSERT_EQ(vertices.size(), 4u);
        for (const UiVertex& v : vertices) {
            // Corners of the sprite's rectangle map to 0 and 1 on both axes.
            EXPECT_EQ(v.uv1.x, v.uv0.x == outer.x ? 0.0f : 1.0f);
            EXPECT_EQ(v.uv1.y, v.uv0.y == outer.y ? 0.0f : 1.0f);
            EXPECT_EQ(v.uv1.z, 7);
            EXPECT_EQ(v.uv1.w, 8);
            if (c.rect.width == 0) {
                EXPECT_TRUE(v.uv1.x == v.uv0.x && v.uv1.y == v.uv0.y) << "a whole texture: the first UVs";
            }
        }
        image->Owner().SetActive(false);
    }
}

TEST_F(MaskImageTest, NoSpriteMeansNoChange) {
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> sprite;
        bool imageAfterMask;  // the image is looked up when the mask is created
    } cases[] = {
        {"no sprite", nullptr, false},
        {"a sprite without a texture", std::make_shared<Sprite>("empty", nullptr), false},
        {"an image added after the mask", std::make_shared<Sprite>("s", atlas), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* o = MakeUi("Image", {0, 0}, {64, 32});
        SpriteImage* image = nullptr;
        if (!c.imageAfterMask) image = o->AddComponent<SpriteImage>();
        o->AddComponent<StampUv1>();
        o->AddComponent<MaskImage>();
        // The mask found no image when it was created, and the sprite set below does not make it
        // look again.
        if (c.imageAfterMask) image = o->AddComponent<SpriteImage>();
        image->SetSprite(c.sprite);
        image->RebuildNow();
        for (const UiVertex& v : image->GetMesh().Vertices()) EXPECT_EQ(v.uv1, (Vector4{9, 9, 7, 8}));
        o->SetActive(false);
    }
}
