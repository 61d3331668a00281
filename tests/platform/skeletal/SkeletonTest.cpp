/*
 * Pins how a Skeleton is built from SkeletonData and how it finds attachments. The data holds
 * slots and skins; the skeleton mirrors the slots in order and resolves an attachment by slot
 * index and name, first in the skin set on it, then in the data's default skin. The fixture fills
 * the data before each test, with "body" as slot 0 and "hat" as slot 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/Skin.h"

namespace engine::skeletal {
namespace {

class SkeletalSkeletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_->AddSlot("body");
        data_->AddSlot("hat");
        data_->AddSkin(defaultSkin_);
        data_->AddSkin(redSkin_);
    }

    std::shared_ptr<SkeletonData> data_ = std::make_shared<SkeletonData>();
    std::shared_ptr<Skin> defaultSkin_ = std::make_shared<Skin>("default");
    std::shared_ptr<Skin> redSkin_ = std::make_shared<Skin>("red");
};

TEST_F(SkeletalSkeletonTest, SlotsCopyTheDataInOrderAndStartEmpty) {
    Skeleton skeleton(data_);
    ASSERT_EQ(skeleton.Slots().size(), 2u);
    EXPECT_EQ(skeleton.FindSlot("hat")->Data().Index, 1);
    EXPECT_EQ(skeleton.FindSlot("body")->Data().Index, 0);
    // Slot names are case-sensitive, and an unknown name gives null instead of throwing.
    EXPECT_EQ(skeleton.FindSlot("Hat"), nullptr);
    EXPECT_EQ(skeleton.FindSlot("hat")->GetAttachment(), nullptr);
    EXPECT_EQ(data_->DefaultSkin(), defaultSkin_);
}

TEST_F(SkeletalSkeletonTest, AttachmentLookupTriesTheCurrentSkinThenTheDefaultSkin) {
    // Two attachments share the name "cap", so comparing pointers tells which skin answered.
    auto plain = std::make_shared<PointAttachment>("cap");
    auto red = std::make_shared<PointAttachment>("cap");
    auto only = std::make_shared<PointAttachment>("feather");
    defaultSkin_->SetAttachment(1, "cap", plain);
    defaultSkin_->SetAttachment(1, "feather", only);
    redSkin_->SetAttachment(1, "cap", red);

    Skeleton skeleton(data_);
    EXPECT_EQ(skeleton.GetAttachment(1, "cap"), plain);
    skeleton.SetSkin(redSkin_);
    EXPECT_EQ(skeleton.GetAttachment(1, "cap"), red);
    EXPECT_EQ(skeleton.GetAttachment(1, "feather"), only);
    EXPECT_EQ(skeleton.GetAttachment(0, "cap"), nullptr);  // filed under another slot
    EXPECT_EQ(skeleton.GetAttachment(1, "plume"), nullptr);

    // Filing null under a name takes the attachment away. The skeleton was built earlier, so its
    // lookup reads the skins live and not from a snapshot.
    defaultSkin_->SetAttachment(1, "feather", nullptr);
    EXPECT_EQ(skeleton.GetAttachment(1, "feather"), nullptr);
}

TEST_F(SkeletalSkeletonTest, DataWithoutDefaultSkinFindsOnlyTheCurrentSkin) {
    auto data = std::make_shared<SkeletonData>();
    data->AddSlot("body");
    auto skin = std::make_shared<Skin>("blue");
    auto coat = std::make_shared<PointAttachment>("coat");
    skin->SetAttachment(0, "coat", coat);
    data->AddSkin(skin);
    Skeleton skeleton(data);
    // "blue" is the first skin added and the only one, yet it does not serve as the default:
    // without SetSkin the lookup finds nothing.
    EXPECT_EQ(skeleton.GetAttachment(0, "coat"), nullptr);
    skeleton.SetSkin(skin);
    EXPECT_EQ(skeleton.GetAttachment(0, "coat"), coat);
}

TEST(SkeletalSkeletonNoDataTest, RefusesNoData) { EXPECT_THROW(Skeleton(nullptr), std::invalid_argument); }

}  // namespace
}  // namespace engine::skeletal
