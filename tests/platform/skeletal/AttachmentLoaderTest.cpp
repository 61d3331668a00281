/*
 * Follows a texture region from its name to the final vertex data. Sequence builds the frame
 * names, the loaders look them up in an atlas and attach the result, and UpdateRegion turns the
 * region into corner offsets and texture coordinates. UpdateRegion works from the fields as they
 * are when it is called, so the tests set those first and call it again after a change.
 */
#include "platform/skeletal/AtlasAttachmentLoader.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/skeletal/AttachmentLoader.h"
#include "platform/skeletal/Sequence.h"
#include "platform/skeletal/Skin.h"
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {
namespace {

// Builds a new atlas on each call, so tests share no regions. The numbers after a name are the u
// and v of one corner, the u and v of the opposite corner, and the size.
std::shared_ptr<TextureAtlas> MakeAtlas() {
    auto atlas = std::make_shared<TextureAtlas>();
    atlas->AddRegion({"arm", 0.5f, 0.25f, 1.0f, 0.75f, 64, 32});
    atlas->AddRegion({"fx/spark01", 0, 0, 0.5f, 0.5f, 8, 8});
    atlas->AddRegion({"fx/spark02", 0.5f, 0, 1, 0.5f, 8, 8});
    return atlas;
}

TEST(SequenceTest, FramePathsArePaddedFromStart) {
    Sequence sequence(3);
    // Without Digits the number is not padded: 0 + 0 gives "0".
    EXPECT_EQ(sequence.GetPath("fx/spark", 0), "fx/spark0");
    sequence.Start = 1;
    sequence.Digits = 2;
    EXPECT_EQ(sequence.GetPath("fx/spark", 0), "fx/spark01");
    EXPECT_EQ(sequence.GetPath("fx/spark", 1), "fx/spark02");
    sequence.Start = 100;
    // Digits is a minimum width, so 100 keeps its three digits although Digits is 2.
    EXPECT_EQ(sequence.GetPath("a", 0), "a100");
    sequence.Start = -3;
    // The sign stands outside the padding: 3 is padded to "03" and the minus goes in front.
    EXPECT_EQ(sequence.GetPath("a", 0), "a-03");
    EXPECT_THROW(Sequence(-1), std::invalid_argument);
    // A count of zero is a valid, empty sequence; only negative counts throw.
    EXPECT_EQ(Sequence(0).Count(), 0);
}

TEST(AtlasAttachmentLoaderTest, TexturedKindsGetTheirRegionOrNothing) {
    // A null atlas in the list is passed over, and "arm" is found in the second entry.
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
    EXPECT_EQ(mesh->Region, region->Region);

    EXPECT_EQ(loader.NewRegionAttachment(skin, "x", "leg", nullptr), nullptr);
    // A missing region gives a null result and no exception, so callers have to check for it.
    EXPECT_EQ(loader.NewMeshAttachment(skin, "x", "leg", nullptr), nullptr);
    EXPECT_EQ(skin.AttachmentCount(), 0u);  // loaders never file what they make
}

TEST(AtlasAttachmentLoaderTest, SequencesResolveEveryFrameAndShowTheSetupFrame) {
    AtlasAttachmentLoader loader({MakeAtlas()});
    Skin skin("default");
    auto sequence = std::make_shared<Sequence>(2);
    sequence->Start = 1;
    sequence->Digits = 2;
    sequence->SetupIndex = 1;
    // The loader fills the caller's sequence object, then takes the attachment's region from the
    // entry at SetupIndex.
    auto region = loader.NewRegionAttachment(skin, "spark", "fx/spark", sequence);
    ASSERT_NE(region, nullptr);
    ASSERT_EQ(sequence->Regions().size(), 2u);
    EXPECT_EQ(sequence->Regions()[0]->name, "fx/spark01");
    EXPECT_EQ(region->Region->name, "fx/spark02");

    auto tooLong = std::make_shared<Sequence>(3);  // fx/spark03 is missing
    tooLong->Start = 1;
    tooLong->Digits = 2;
    EXPECT_EQ(loader.NewMeshAttachment(skin, "spark", "fx/spark", tooLong), nullptr);
    // A failed lookup leaves the sequence as it was, without the two frames that do exist.
    EXPECT_TRUE(tooLong->Regions().empty());
}

TEST(NoRegionAttachmentLoaderTest, MakesEveryKindWithoutRegions) {
    NoRegionAttachmentLoader loader;
    Skin skin("default");
    auto sequence = std::make_shared<Sequence>(2);
    // A sequence passed here does not make the call fail, even though its frames cannot be found.
    auto region = loader.NewRegionAttachment(skin, "n", "p", sequence);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Path, "p");
    EXPECT_EQ(region->Region, nullptr);
    EXPECT_TRUE(sequence->Regions().empty());
    auto mesh = loader.NewMeshAttachment(skin, "n", "p", nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Region, nullptr);
    EXPECT_EQ(loader.NewBoundingBoxAttachment(skin, "b")->Name(), "b");
    EXPECT_EQ(loader.NewPathAttachment(skin, "p")->Name(), "p");
    EXPECT_TRUE(loader.NewPathAttachment(skin, "p")->ConstantSpeed);
    EXPECT_EQ(loader.NewPointAttachment(skin, "o")->Name(), "o");
    EXPECT_EQ(loader.NewClippingAttachment(skin, "c")->Name(), "c");
}

TEST(RegionUpdateTest, RegionAttachmentCornersAndUVs) {
    RegionAttachment region("r");
    region.X = 10;
    region.Y = 20;
    region.Width = 4;
    region.Height = 2;
    region.ScaleX = 2;
    region.Rotation = 90;
    region.Region = std::make_shared<TextureRegion>(TextureRegion{"r", 0.25f, 0.5f, 0.75f, 1.0f, 4, 2});
    region.UpdateRegion();
    // Half size 4 by 1 (scale 2 on x), turned a quarter: bottom-left (-4,-1) goes to (1,-4).
    const float expected[8] = {11, 16, 9, 16, 9, 24, 11, 24};
    // The pairs run bottom-left, top-left, top-right, bottom-right. Adding the position (10, 20)
    // to the turned corner (1, -4) gives (11, 16). The tolerance covers rounding in the sine and
    // cosine of 90 degrees.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(region.Offset[i], expected[i], 1e-5) << i;
    // Same corner order as the offsets. The bottom corners take the larger v, 1.0, so v grows
    // downwards in the region.
    const float uvs[8] = {0.25f, 1.0f, 0.25f, 0.5f, 0.75f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(region.UVs[i], uvs[i]) << i;
}

TEST(RegionUpdateTest, MeshUVsMapIntoTheRegion) {
    MeshAttachment mesh("m");
    mesh.RegionUVs = std::make_shared<const std::vector<float>>(std::vector<float>{0, 0, 1, 1, 0.5f, 0.5f});
    // With no region set, the mesh's own coordinates are copied unchanged.
    mesh.UpdateRegion();
    EXPECT_EQ(mesh.UVs, *mesh.RegionUVs);
    mesh.Region = std::make_shared<TextureRegion>(TextureRegion{"m", 0.5f, 0.25f, 1.0f, 0.75f, 8, 8});
    mesh.UpdateRegion();
    // Each coordinate is scaled to the region's extent and shifted to its start: (0.5, 0.5)
    // becomes 0.5 + 0.5 * 0.5 = 0.75 and 0.25 + 0.5 * 0.5 = 0.5.
    EXPECT_EQ(mesh.UVs, (std::vector<float>{0.5f, 0.25f, 1.0f, 0.75f, 0.75f, 0.5f}));
}

}  // namespace
}  // namespace engine::skeletal
