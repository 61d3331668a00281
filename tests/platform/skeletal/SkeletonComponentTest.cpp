/*
 * Pins when skeletal components build their Skeleton, and from which data. Components are added to
 * objects in the fixture's world, where creation runs the virtual Initialize; later rebuilds are
 * asked for by calling Initialize again. SkeletonData is shared by pointer between components and
 * instantiated copies, while the skeletons built from it are separate. The two recording
 * subclasses note the arguments they receive and then pass the call on, so the real building still
 * happens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "platform/skeletal/AnimatedSkeleton.h"
#include "platform/skeletal/CanvasSkeleton.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonData.h"

namespace engine::skeletal {
namespace {

std::shared_ptr<SkeletonData> MakeData() {
    auto data = std::make_shared<SkeletonData>();
    data->AddSlot("body");
    return data;
}

// Records which initialisation the runtime called, to show that OnCreate reaches an override.
class RecordingAnimated : public AnimatedSkeleton {
  public:
    using AnimatedSkeleton::AnimatedSkeleton;
    void Initialize(bool overwrite, bool quiet) override {
        // Noted before the base call, so an entry shows the order of arrival even if the base
        // builds nothing.
        calls.push_back({overwrite, quiet});
        AnimatedSkeleton::Initialize(overwrite, quiet);
    }
    std::vector<std::pair<bool, bool>> calls;
};

class RecordingCanvas : public CanvasSkeleton {
  public:
    using CanvasSkeleton::CanvasSkeleton;
    void Initialize(bool overwrite) override {
        calls.push_back(overwrite);
        CanvasSkeleton::Initialize(overwrite);
    }
    std::vector<bool> calls;
};

using SkeletalComponentTest = WorldFixture;

TEST_F(SkeletalComponentTest, CreationInitialisesThroughTheOverride) {
    auto data = MakeData();
    auto* animated = world.CreateObject("a")->AddComponent<RecordingAnimated>(data);
    // One entry means creation initialises once. Both flags are false: nothing is overwritten, and
    // missing data would be reported.
    EXPECT_EQ(animated->calls, (std::vector<std::pair<bool, bool>>{{false, false}}));
    ASSERT_NE(animated->GetSkeleton(), nullptr);
    EXPECT_EQ(animated->GetSkeleton()->Data(), data);
    EXPECT_EQ(animated->GetSkeletonData(), data);

    auto* canvas = world.CreateObject("c")->AddComponent<RecordingCanvas>(data);
    EXPECT_EQ(canvas->calls, (std::vector<bool>{false}));
    EXPECT_NE(canvas->GetSkeleton(), nullptr);
    // Both components were given the same data, yet neither borrows the other's skeleton.
    EXPECT_NE(canvas->GetSkeleton(), animated->GetSkeleton());
}

TEST_F(SkeletalComponentTest, OnlyOverwriteOrAMissingSkeletonRebuilds) {
    auto* animated = world.CreateObject("a")->AddComponent<AnimatedSkeleton>(MakeData());
    auto first = animated->GetSkeleton();
    // A skeleton exists and overwrite is false, so the call leaves it in place.
    animated->Initialize(false);
    EXPECT_EQ(animated->GetSkeleton(), first);
    animated->Initialize(true);
    EXPECT_NE(animated->GetSkeleton(), first);
    ASSERT_NE(animated->GetSkeleton(), nullptr);

    auto other = MakeData();
    animated->SetSkeletonData(other);
    animated->Initialize(true);
    EXPECT_EQ(animated->GetSkeleton()->Data(), other);

    // With no data, an overwriting call drops the old skeleton instead of keeping one built from
    // data the component no longer holds.
    animated->SetSkeletonData(nullptr);
    animated->Initialize(true, true);
    EXPECT_EQ(animated->GetSkeleton(), nullptr);
    EXPECT_EQ(log.Count(LogKind::Warning), 0u);  // quiet
}

TEST_F(SkeletalComponentTest, MissingDataLeavesNoSkeletonAndWarnsUnlessQuiet) {
    auto* canvas = world.CreateObject("canvasObject")->AddComponent<CanvasSkeleton>();
    EXPECT_EQ(canvas->GetSkeleton(), nullptr);
    // The warning carries the owner object's name, which lets a reader of the log find the
    // component.
    EXPECT_TRUE(log.Contains("Missing skeleton data on canvasObject"));

    canvas->SetSkeletonData(MakeData());
    canvas->Initialize(false);  // no skeleton yet: built even without overwrite
    EXPECT_NE(canvas->GetSkeleton(), nullptr);
}

TEST_F(SkeletalComponentTest, InstantiatedCopiesShareDataAndBuildTheirOwnSkeleton) {
    auto data = MakeData();
    SceneObject* prefab = world.CreateTemplate("prefab");
    auto* templateComponent = prefab->AddComponent<AnimatedSkeleton>(data);
    EXPECT_EQ(templateComponent->GetSkeleton(), nullptr);  // templates get no hooks

    SceneObject* copy = world.Instantiate(*prefab);
    auto* animated = copy->GetComponent<AnimatedSkeleton>();
    // An ASSERT ends the test here, before the lines below would dereference a null pointer.
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->GetSkeletonData(), data);
    EXPECT_NE(animated->GetSkeleton(), nullptr);
}

}  // namespace
}  // namespace engine::skeletal
