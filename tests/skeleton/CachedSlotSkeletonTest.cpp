#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/Skin.h"
#include "skeleton/CachedSlotSkeleton.h"

namespace SkeletalEx {
namespace {

namespace sk = engine::skeletal;

class CachedSlotSkeletonTest : public ::testing::Test {
  protected:
    CachedSlotSkeletonTest() {
        data_->AddSlot("body");
        data_->AddSlot("hat");
        auto defaultSkin = std::make_shared<sk::Skin>("default");
        defaultSkin->SetAttachment(1, "cap", plainCap_);
        defaultSkin->SetAttachment(1, "feather", feather_);
        data_->AddSkin(defaultSkin);
        redSkin_->SetAttachment(1, "cap", redCap_);
        data_->AddSkin(redSkin_);
    }

    std::shared_ptr<sk::Skeleton> NewSkeleton() const { return std::make_shared<sk::Skeleton>(data_); }

    // The message of the std::runtime_error that `f` raises.
    template <class F>
    static std::string ErrorOf(F&& f) {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(no error)";
    }

    std::shared_ptr<sk::SkeletonData> data_ = std::make_shared<sk::SkeletonData>();
    std::shared_ptr<sk::Skin> redSkin_ = std::make_shared<sk::Skin>("red");
    std::shared_ptr<sk::Attachment> plainCap_ = std::make_shared<sk::PointAttachment>("cap");
    std::shared_ptr<sk::Attachment> redCap_ = std::make_shared<sk::PointAttachment>("cap");
    std::shared_ptr<sk::Attachment> feather_ = std::make_shared<sk::PointAttachment>("feather");
    CachedSlotSkeleton cache_;
};

TEST_F(CachedSlotSkeletonTest, SetsFromTheCurrentSkinThenTheDefaultSkinAndClears) {
    auto skeleton = NewSkeleton();
    cache_.Initialize(skeleton);
    sk::Slot* hat = skeleton->FindSlot("hat");

    cache_.SetAttachment("hat", "cap");
    EXPECT_EQ(hat->GetAttachment(), plainCap_);
    skeleton->SetSkin(redSkin_);
    cache_.SetAttachment("hat", "cap");
    EXPECT_EQ(hat->GetAttachment(), redCap_);
    cache_.SetAttachment("hat", "feather");
    EXPECT_EQ(hat->GetAttachment(), feather_);
    EXPECT_EQ(cache_.CachedSlotCount(), 1u);

    // Clearing looks no attachment up: the body slot has none of any name, yet this works.
    skeleton->FindSlot("body")->SetAttachment(feather_);
    cache_.SetAttachment("body", "");
    EXPECT_EQ(skeleton->FindSlot("body")->GetAttachment(), nullptr);
    cache_.SetAttachment("hat", "");
    EXPECT_EQ(hat->GetAttachment(), nullptr);
}

TEST_F(CachedSlotSkeletonTest, MissingSlotsAndAttachmentsRaiseAndChangeNothing) {
    auto skeleton = NewSkeleton();
    cache_.Initialize(skeleton);

    for (int attempt = 0; attempt < 2; ++attempt) {  // a miss is not cached: the second try looks again
        EXPECT_EQ(ErrorOf([&] { cache_.SetAttachment("tail", "cap"); }), "Slot not found: tail");
        EXPECT_EQ(cache_.CachedSlotCount(), 0u);
    }

    cache_.SetAttachment("hat", "cap");
    EXPECT_EQ(ErrorOf([&] { cache_.SetAttachment("hat", "crown"); }),
              "Attachment not found: crown, for slot: hat");
    EXPECT_EQ(skeleton->FindSlot("hat")->GetAttachment(), plainCap_);  // keeps its previous attachment
    EXPECT_EQ(cache_.CachedSlotCount(), 1u);

    // Found in step one, then the attachment misses: the slot is cached all the same.
    EXPECT_EQ(ErrorOf([&] { cache_.SetAttachment("body", "cap"); }),
              "Attachment not found: cap, for slot: body");
    EXPECT_EQ(cache_.CachedSlotCount(), 2u);
}

TEST_F(CachedSlotSkeletonTest, ANewSkeletonEmptiesTheCacheAndTheSameOneKeepsIt) {
    auto first = NewSkeleton();
    cache_.Initialize(first);
    cache_.SetAttachment("hat", "cap");
    cache_.Initialize(first);
    EXPECT_EQ(cache_.CachedSlotCount(), 1u);

    // The old skeleton is let go everywhere but in the cache, then a new one is bound: the
    // cache held the old one, so the new one can't stand at its address and pass for it.
    std::weak_ptr<sk::Skeleton> old = first;
    first.reset();
    auto second = NewSkeleton();
    cache_.Initialize(second);
    EXPECT_EQ(cache_.CachedSlotCount(), 0u);
    EXPECT_TRUE(old.expired());
    cache_.SetAttachment("hat", "feather");
    EXPECT_EQ(second->FindSlot("hat")->GetAttachment(), feather_);
    EXPECT_EQ(cache_.Skeleton(), second);
}

TEST_F(CachedSlotSkeletonTest, WithoutASkeletonAnUncachedSlotIsAnError) {
    EXPECT_THROW(cache_.SetAttachment("hat", "cap"), std::logic_error);
    EXPECT_THROW(cache_.SetAttachment("hat", ""), std::logic_error);

    cache_.Initialize(NewSkeleton());
    cache_.SetAttachment("hat", "cap");
    cache_.Initialize(nullptr);  // another skeleton (none): the cache empties
    EXPECT_EQ(cache_.CachedSlotCount(), 0u);
    EXPECT_THROW(cache_.SetAttachment("hat", "cap"), std::logic_error);
}

}  // namespace
}  // namespace SkeletalEx
