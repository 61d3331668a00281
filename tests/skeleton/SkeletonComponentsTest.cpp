// The two skeleton components with a slot cache behave alike; one typed suite covers both.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "fixtures/WorldFixture.h"
#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/Skin.h"
#include "skeleton/CanvasSkeletonComponent.h"
#include "skeleton/WorldSkeletonComponent.h"

namespace SkeletalEx {
namespace {

namespace sk = engine::skeletal;

// Calls each component's initialisation with the flags its base takes.
struct WorldKind {
    using Component = WorldSkeletonComponent;
    // The first flag is what the tests rely on: true replaces a skeleton that already exists,
    // false leaves it in place but still builds one when there is none.
    static void Rebuild(Component& c) { c.Initialize(true, false); }
    static void Keep(Component& c) { c.Initialize(false, true); }
};
struct CanvasKind {
    using Component = CanvasSkeletonComponent;
    static void Rebuild(Component& c) { c.Initialize(true); }
    static void Keep(Component& c) { c.Initialize(false); }
};

// Slots are numbered in the order they are added, so "body" is 0 and "hat" is 1, the slot the skin
// puts the attachment under. Swapping the two AddSlot calls would make a lookup of "cap" on "hat"
// fail.
std::shared_ptr<sk::SkeletonData> MakeData(const std::shared_ptr<sk::Attachment>& cap) {
    auto data = std::make_shared<sk::SkeletonData>();
    data->AddSlot("body");
    data->AddSlot("hat");
    auto skin = std::make_shared<sk::Skin>("default");
    skin->SetAttachment(1, "cap", cap);
    data->AddSkin(skin);
    return data;
}

template <class Kind>
class SkeletonComponentsTest : public WorldFixture {
  protected:
    using Component = typename Kind::Component;

    // Null data is allowed and gives a component without a skeleton.
    Component* Add(std::shared_ptr<sk::SkeletonData> data) {
        return world.CreateObject("skeleton")->AddComponent<Component>(std::move(data));
    }
    // The cast reaches Skeleton() and CachedSlotCount() on the concrete cache. As a reference
    // cast, it throws std::bad_cast for another cache type instead of yielding null.
    static CachedSlotSkeleton& Cache(Component& c) {
        return dynamic_cast<CachedSlotSkeleton&>(c.CachedSlotSkeleton());
    }

    // Compared by pointer in the tests, so another attachment with the same name does not pass for
    // it.
    std::shared_ptr<sk::Attachment> cap_ = std::make_shared<sk::PointAttachment>("cap");
};

using Kinds = ::testing::Types<WorldKind, CanvasKind>;
TYPED_TEST_SUITE(SkeletonComponentsTest, Kinds);

TYPED_TEST(SkeletonComponentsTest, CreationBindsTheCacheToTheComponentsSkeleton) {
    auto* component = this->Add(MakeData(this->cap_));
    ICachedSlotSkeletonComponent& asInterface = *component;
    ASSERT_NE(asInterface.GetSkeleton(), nullptr);
    EXPECT_EQ(this->Cache(*component).Skeleton(), asInterface.GetSkeleton());

    asInterface.CachedSlotSkeleton().SetAttachment("hat", "cap");
    EXPECT_EQ(component->GetSkeleton()->FindSlot("hat")->GetAttachment(), this->cap_);
}

TYPED_TEST(SkeletonComponentsTest, RebuildsEmptyTheCacheAndKeepingTheSkeletonKeepsIt) {
    auto* component = this->Add(MakeData(this->cap_));
    // Puts one slot into the cache, so the later counts, 1 after Keep and 0 after Rebuild, tell
    // the two calls apart.
    component->CachedSlotSkeleton().SetAttachment("hat", "cap");
    auto first = component->GetSkeleton();

    TypeParam::Keep(*component);
    EXPECT_EQ(component->GetSkeleton(), first);
    EXPECT_EQ(this->Cache(*component).CachedSlotCount(), 1u);

    // New skeleton data and a forced rebuild: the next call finds the slot in the new skeleton.
    auto otherCap = std::make_shared<sk::PointAttachment>("cap");
    // The new data uses the same slot and attachment names but another attachment object. A slot
    // left over from the old skeleton would therefore show up as a wrong pointer below, not as a
    // failed lookup.
    component->SetSkeletonData(MakeData(otherCap));
    TypeParam::Rebuild(*component);
    ASSERT_NE(component->GetSkeleton(), first);
    // Read before the next SetAttachment, which looks "hat" up again and would refill the cache.
    EXPECT_EQ(this->Cache(*component).CachedSlotCount(), 0u);
    component->CachedSlotSkeleton().SetAttachment("hat", "cap");
    EXPECT_EQ(component->GetSkeleton()->FindSlot("hat")->GetAttachment(), otherCap);
    EXPECT_EQ(first->FindSlot("hat")->GetAttachment(), this->cap_);  // the old skeleton is left alone
}

TYPED_TEST(SkeletonComponentsTest, WithoutSkeletonDataTheCacheHasNoSkeleton) {
    auto* component = this->Add(nullptr);
    EXPECT_EQ(component->GetSkeleton(), nullptr);
    // A missing skeleton is reported as std::logic_error, not ignored, and the component stays
    // usable: the steps below give it data and repeat the same call.
    EXPECT_THROW(component->CachedSlotSkeleton().SetAttachment("hat", "cap"), std::logic_error);

    component->SetSkeletonData(MakeData(this->cap_));
    TypeParam::Keep(*component);  // there was no skeleton, so this builds one and binds it
    component->CachedSlotSkeleton().SetAttachment("hat", "cap");
    EXPECT_EQ(component->GetSkeleton()->FindSlot("hat")->GetAttachment(), this->cap_);
}

TYPED_TEST(SkeletonComponentsTest, AnInstantiatedCopyHasItsOwnCacheAndSkeleton) {
    auto* original = this->Add(MakeData(this->cap_));
    original->CachedSlotSkeleton().SetAttachment("hat", "cap");
    auto* copy = this->world.Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetSkeleton(), nullptr);
    EXPECT_NE(copy->GetSkeleton(), original->GetSkeleton());
    EXPECT_NE(&copy->CachedSlotSkeleton(), &original->CachedSlotSkeleton());
    EXPECT_EQ(this->Cache(*copy).Skeleton(), copy->GetSkeleton());
    // The original's hat was set before copying, so an empty hat here shows that the copy starts
    // from its own fresh skeleton rather than from the original's current pose.
    EXPECT_EQ(copy->GetSkeleton()->FindSlot("hat")->GetAttachment(), nullptr);
}

}  // namespace
}  // namespace SkeletalEx
