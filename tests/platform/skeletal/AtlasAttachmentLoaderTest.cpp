/*
 * Checks how attachment loaders turn a path into a texture region. The atlas loader searches its
 * atlases by region name and returns null when a name or a sequence frame is not found; the other
 * loader makes attachments with no region. A skin is passed to each call but stays empty, so
 * adding the result to it is left to the caller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/skeletal/AtlasAttachmentLoader.h"
#include "platform/skeletal/AttachmentLoader.h"
#include "platform/skeletal/Sequence.h"
#include "platform/skeletal/Skin.h"
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {
namespace {

// The spark names end in two-digit numbers from 01, so a sequence finds them only with Start = 1
// and Digits = 2.
std::shared_ptr<TextureAtlas> MakeAtlas() {
    auto atlas = std::make_shared<TextureAtlas>();
    atlas->AddRegion({"arm", 0.5f, 0.25f, 1.0f, 0.75f, 64, 32});
    atlas->AddRegion({"fx/spark01", 0, 0, 0.5f, 0.5f, 8, 8});
    atlas->AddRegion({"fx/spark02", 0.5f, 0, 1, 0.5f, 8, 8});
    return atlas;
}

TEST(AtlasAttachmentLoaderTest, TexturedKindsGetTheirRegionOrNothing) {
    // The null entry comes first to show that the search skips it and goes on to the next atlas.
    AtlasAttachmentLoader loader({nullptr, MakeAtlas()});
    Skin skin("default");

    auto region = loader.NewRegionAttachment(skin, "left", "arm", nullptr);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Name(), "left");
    EXPECT_EQ(region->Path, "arm");
    ASSERT_NE(region->Region, nullptr);
    EXPECT_EQ(region->Region->name, "arm");
    auto mesh = loader.NewMeshAttachment(skin, "m", "arm", nullptr);
    ASSERT_NE(mesh, nullptr);
    // Compares pointers: both attachments share the one region object held by the atlas.
    EXPECT_EQ(mesh->Region, region->Region);

    EXPECT_EQ(loader.NewRegionAttachment(skin, "x", "leg", nullptr), nullptr);
    EXPECT_EQ(loader.NewMeshAttachment(skin, "x", "leg", nullptr), nullptr);
    EXPECT_EQ(skin.AttachmentCount(), 0u);  // loaders never file what they make
}

TEST(AtlasAttachmentLoaderTest, SequencesResolveEveryFrameAndShowTheSetupFrame) {
    AtlasAttachmentLoader loader({MakeAtlas()});
    Skin skin("default");
    auto sequence = std::make_shared<Sequence>(2);
    sequence->Start = 1;
    sequence->Digits = 2;
    // Index 1 counts from 0, so the attachment shows the second frame: Start 1 + 1 = 2, padded to
    // "fx/spark02".
    sequence->SetupIndex = 1;
    auto region = loader.NewRegionAttachment(skin, "spark", "fx/spark", sequence);
    ASSERT_NE(region, nullptr);
    ASSERT_EQ(sequence->Regions().size(), 2u);
    EXPECT_EQ(sequence->Regions()[0]->name, "fx/spark01");
    EXPECT_EQ(region->Region->name, "fx/spark02");

    auto tooLong = std::make_shared<Sequence>(3);  // fx/spark03 is missing
    tooLong->Start = 1;
    tooLong->Digits = 2;
    EXPECT_EQ(loader.NewMeshAttachment(skin, "spark", "fx/spark", tooLong), nullptr);
    // Two of the three frames exist, yet none is stored: a sequence gets its regions all together
    // or not at all.
    EXPECT_TRUE(tooLong->Regions().empty());
}

TEST(NoRegionAttachmentLoaderTest, MakesEveryKindWithoutRegions) {
    NoRegionAttachmentLoader loader;
    Skin skin("default");
    auto sequence = std::make_shared<Sequence>(2);
    auto region = loader.NewRegionAttachment(skin, "n", "p", sequence);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Path, "p");
    EXPECT_EQ(region->Region, nullptr);
    // The sequence is left unresolved, because this loader has no atlas to look its frames up in.
    EXPECT_TRUE(sequence->Regions().empty());
    auto mesh = loader.NewMeshAttachment(skin, "n", "p", nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Region, nullptr);
    EXPECT_EQ(loader.NewBoundingBoxAttachment(skin, "b")->Name(), "b");
    EXPECT_EQ(loader.NewPathAttachment(skin, "p")->Name(), "p");
    // Path attachments start with constant speed on.
    EXPECT_TRUE(loader.NewPathAttachment(skin, "p")->ConstantSpeed);
    EXPECT_EQ(loader.NewPointAttachment(skin, "o")->Name(), "o");
    EXPECT_EQ(loader.NewClippingAttachment(skin, "c")->Name(), "c");
}

}  // namespace
}  // namespace engine::skeletal
