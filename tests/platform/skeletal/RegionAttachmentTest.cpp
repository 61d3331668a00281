/*
 * Checks the geometry that UpdateRegion derives for region and mesh attachments, without a loader
 * or an atlas: the regions are built by hand and assigned directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/skeletal/MeshAttachment.h"
#include "platform/skeletal/RegionAttachment.h"
#include "platform/skeletal/TextureAtlas.h"

namespace engine::skeletal {
namespace {

TEST(SkeletalRegionUpdateTest, RegionAttachmentCornersAndUVs) {
    RegionAttachment region("r");
    region.X = 10;
    region.Y = 20;
    region.Width = 4;
    region.Height = 2;
    region.ScaleX = 2;
    region.Rotation = 90;
    region.Region = std::make_shared<TextureRegion>(TextureRegion{"r", 0.25f, 0.5f, 0.75f, 1.0f, 4, 2});
    // Has to follow the assignments above, since Offset and UVs are computed from them here.
    region.UpdateRegion();
    // Half size 4 by 1 (scale 2 on x), turned a quarter: bottom-left (-4,-1) goes to (1,-4).
    const float expected[8] = {11, 16, 9, 16, 9, 24, 11, 24};
    // Top-right (4, 1) turns to (-1, 4) and moves to (9, 24), the third pair.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(region.Offset[i], expected[i], 1e-5) << i;
    const float uvs[8] = {0.25f, 1.0f, 0.25f, 0.5f, 0.75f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(region.UVs[i], uvs[i]) << i;
}

TEST(SkeletalRegionUpdateTest, MeshUVsMapIntoTheRegion) {
    MeshAttachment mesh("m");
    mesh.RegionUVs = std::make_shared<const std::vector<float>>(std::vector<float>{0, 0, 1, 1, 0.5f, 0.5f});
    mesh.UpdateRegion();
    EXPECT_EQ(mesh.UVs, *mesh.RegionUVs);
    mesh.Region = std::make_shared<TextureRegion>(TextureRegion{"m", 0.5f, 0.25f, 1.0f, 0.75f, 8, 8});
    mesh.UpdateRegion();
    // The corners (0, 0) and (1, 1) land on the region's own corners, (0.5, 0.25) and (1.0, 0.75).
    EXPECT_EQ(mesh.UVs, (std::vector<float>{0.5f, 0.25f, 1.0f, 0.75f, 0.75f, 0.5f}));
}

}  // namespace
}  // namespace engine::skeletal
