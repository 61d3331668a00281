/*
 * Checks how a sort order is computed and when it reaches a renderer or a canvas. RenderSortCtrl
 * adds an offset to a band, keeps the result as a record, and from its first frame on also writes
 * it to the renderer on its own object. UIDepth applies its order once, on its first frame, either
 * to a canvas or to the renderers at and below its object. Tests therefore set fields first, then
 * call RunFrames, and compare the state before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures/WorldFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Renderer.h"
#include "ui/graphics/RenderSortCtrl.h"
#include "ui/graphics/UIDepth.h"

class RenderSortCtrlTest : public WorldFixture {};

TEST_F(RenderSortCtrlTest, GetSortByZMapsTheShareOfTheRangeTo0Through999) {
    // A NaN has no defined conversion to int in C++, so a calculation that ends in one has to be
    // caught before the cast; the table expects 0 for it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float big = std::numeric_limits<float>::max();
    // The share is (z - min) / (max - min), limited to 0..1 and multiplied by 999. Reversed bounds
    // work by the same formula: 75 in 100..0 is -25 / -100 = 0.25, and 249.75 is cut to 249. Equal
    // bounds need their own rule, because 4 / 0 for z = 7 in 3..3 would be infinite and end up at
    // 999 instead of 0.
    struct Case {
        float z, min, max;
        int expected;
    } cases[] = {
        {50, 0, 100, 499},  // 499.5 cut toward zero
        {100, 0, 100, 999}, {150, 0, 100, 999}, {-5, 0, 100, 0},   {7, 3, 3, 0},      {25, 0, 50, 499},
        {0, 100, 0, 999},   {100, 100, 0, 0},   {75, 100, 0, 249}, {0, 0, 100, 0},    {nan, 0, 100, 0},
        {50, nan, 100, 0},  {inf, 0, 100, 999}, {-inf, 0, 100, 0}, {0, -big, big, 0},  // the range overflows
                                                                                       // to infinity: share 0
        {inf, 0, inf, 0},                                                              // inf / inf is NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " in " << c.min << ".." << c.max);
        EXPECT_EQ(RenderSortCtrl::GetSortByZ(c.z, c.min, c.max), c.expected);
    }
    EXPECT_EQ(RenderSortCtrl::GetSortByZ(50), 499);  // default range 0..100
}

TEST_F(RenderSortCtrlTest, BandPlusOffsetSaturatesAtThe32BitRange) {
    // Signed overflow is undefined in C++, so a sum beyond these two limits has to stop at the
    // limit and must not wrap round.
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        SortOrderType band;
        int offset;
        int expected;
    } cases[] = {
        {SortOrderType::Role, 15, 10015},
        {SortOrderType::Ground, 0, 0},
        {SortOrderType::Upper, 10000, 30000},  // nothing bounds the offset to its band
        {SortOrderType::Overlay, -30001, -1},
        {SortOrderType::Overlay, kMax, kMax},
        {SortOrderType::UpperMax, kMax - 1, kMax},
        {SortOrderType::Ground, kMin, kMin},
        {static_cast<SortOrderType>(kMin), -1, kMin},
    };
    // The bands start at 0 for Ground, 10000 for Role, 20000 for Upper and 30000 for Overlay.
    // Overlay with -30001 thus gives -1: a negative result is allowed and is not raised to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.band) << " + " << c.offset);
        auto* ctrl = world.CreateObject("Sorted")->AddComponent<RenderSortCtrl>();
        ctrl->m_SortOrderType = c.band;
        ctrl->m_SortOffset = c.offset;
        EXPECT_EQ(ctrl->getRealSortOrder(), c.expected);
        // getRealSortOrder just computes the number, while Fresh stores it as the last sort. The
        // object has no renderer, and Fresh has to cope with that.
        ctrl->Fresh();
        EXPECT_EQ(ctrl->LastSort(), c.expected);
    }
}

TEST_F(RenderSortCtrlTest, TheFirstFrameTakesTheRendererAndLaterWritesApplyAtOnce) {
    engine::SceneObject* object = world.CreateObject("Fx");
    auto* renderer = object->AddComponent<engine::Renderer>();
    renderer->SetSortingOrder(7);
    auto* ctrl = object->AddComponent<RenderSortCtrl>();
    // The record starts at -999, which stands for nothing computed yet. Adding the component does
    // not compute an order.
    EXPECT_EQ(ctrl->LastSort(), -999);

    ctrl->setSortType(SortOrderType::Role);
    // The field already holds 15 when the setter is called with 15. The record still moves to
    // 10015, so the setter recomputes even if the value is unchanged.
    ctrl->m_SortOffset = 15;
    ctrl->setSortOffset(15);
    EXPECT_EQ(ctrl->LastSort(), 10015);
    EXPECT_EQ(renderer->SortingOrder(), 7);  // before the first frame only the record changes

    // The first frame finds the renderer and applies the order recorded so far, replacing the 7
    // that the renderer had before.
    RunFrames(1);
    EXPECT_EQ(renderer->SortingOrder(), 10015);
    ctrl->setSortOffset(20);
    // Called without an argument, the same name reads the value back; setSortType below works the
    // same way.
    EXPECT_EQ(ctrl->setSortOffset(), 20);
    EXPECT_EQ(renderer->SortingOrder(), 10020);
    ctrl->setSortType(SortOrderType::Overlay);
    EXPECT_EQ(ctrl->setSortType(), SortOrderType::Overlay);
    EXPECT_EQ(renderer->SortingOrder(), 30020);
}

TEST_F(RenderSortCtrlTest, ACloneTakesItsOwnRendererOnItsOwnFirstFrame) {
    engine::SceneObject* object = world.CreateObject("Fx");
    auto* renderer = object->AddComponent<engine::Renderer>();
    auto* ctrl = object->AddComponent<RenderSortCtrl>();
    ctrl->m_SortOrderType = SortOrderType::Role;
    ctrl->m_SortOffset = 5;
    RunFrames(1);
    // The original has run its first frame and holds its renderer by now. The copy is therefore
    // made from a component with live state, not from a fresh one.
    ASSERT_EQ(renderer->SortingOrder(), 10005);

    engine::SceneObject* copy = world.Instantiate(*object);
    auto* copyCtrl = copy->GetComponent<RenderSortCtrl>();
    auto* copyRenderer = copy->GetComponent<engine::Renderer>();
    // Band and offset are carried over to the copy, while the record and the renderer are not.
    EXPECT_EQ(copyCtrl->m_SortOrderType, SortOrderType::Role);
    EXPECT_EQ(copyCtrl->m_SortOffset, 5);
    EXPECT_EQ(copyCtrl->LastSort(), -999) << "nothing computed on the copy yet";
    // Had the copy kept the original's renderer, this call would move that renderer to 10009 at
    // once.
    copyCtrl->setSortOffset(9);  // before the copy's first frame: only its record
    EXPECT_EQ(renderer->SortingOrder(), 10005) << "the original's renderer is not the copy's";
    RunFrames(1);
    EXPECT_EQ(copyRenderer->SortingOrder(), 10009);
    EXPECT_EQ(renderer->SortingOrder(), 10005);
}

TEST_F(RenderSortCtrlTest, WithoutARendererOnlyTheRecordChanges) {
    engine::SceneObject* object = world.CreateObject("Bare");
    // A renderer on a child is within reach, so its order staying at 0 shows that the control does
    // not search below its own object.
    auto* childRenderer = world.CreateObject("Child", object)->AddComponent<engine::Renderer>();
    auto* ctrl = object->AddComponent<RenderSortCtrl>();
    ctrl->m_SortOrderType = SortOrderType::Upper;
    ctrl->m_SortOffset = 3;
    RunFrames(1);
    EXPECT_EQ(ctrl->LastSort(), 20003);
    // The setter must also work after a first frame that found no renderer: it updates the record
    // and has nothing to write to.
    ctrl->setSortOffset(4);
    EXPECT_EQ(ctrl->LastSort(), 20004);
    EXPECT_EQ(childRenderer->SortingOrder(), 0);  // only its own object's renderer is taken
}

TEST_F(RenderSortCtrlTest, UIDepthPutsItsOrderOnAnOverridingCanvasOnce) {
    engine::SceneObject* bare = world.CreateObject("Bare");
    auto* depth = bare->AddComponent<UIDepth>();
    // The order is set after the component was added. It still counts, because it is read on the
    // first frame.
    depth->m_Order = 42;
    // Adding UIDepth does not create a canvas at once; that too waits for the first frame.
    EXPECT_EQ(bare->GetComponent<engine::Canvas>(), nullptr);
    RunFrames(1);
    auto* added = bare->GetComponent<engine::Canvas>();
    ASSERT_NE(added, nullptr);
    // A nested canvas follows its parent's sorting unless it overrides it, so the order would have
    // no effect without this flag.
    EXPECT_TRUE(added->OverrideSorting());
    EXPECT_EQ(added->SortingOrder(), 42);

    // An existing canvas is used, not doubled; the order is fixed once.
    engine::SceneObject* withCanvas = world.CreateObject("Panel");
    auto* own = withCanvas->AddComponent<engine::Canvas>();
    auto* second = withCanvas->AddComponent<UIDepth>();
    second->m_Order = -5;
    RunFrames(1);
    EXPECT_EQ(withCanvas->GetComponents<engine::Canvas>().size(), 1u);
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingOrder(), -5);
    // The order was applied on the first frame, so a later change to the field is not picked up by
    // a further frame.
    second->m_Order = 9;
    RunFrames(1);
    EXPECT_EQ(own->SortingOrder(), -5);
}

TEST_F(RenderSortCtrlTest, UIDepthOnRenderersReachesActiveDescendantsOnly) {
    engine::SceneObject* root = world.CreateObject("Effect");
    auto* own = root->AddComponent<engine::Renderer>();
    engine::SceneObject* child = world.CreateObject("Child", root);
    auto* childRenderer = child->AddComponent<engine::Renderer>();
    auto* grandchild = world.CreateObject("Grandchild", child)->AddComponent<engine::Renderer>();
    engine::SceneObject* hidden = world.CreateObject("Hidden", root);
    auto* hiddenRenderer = hidden->AddComponent<engine::Renderer>();
    // The child has to be inactive before the first frame, since that is when the renderers are
    // collected.
    hidden->SetActive(false);
    auto* depth = root->AddComponent<UIDepth>();
    // With this flag off, the order goes straight to renderers: the one on the object itself, the
    // child's and the grandchild's. No canvas is added.
    depth->m_IsUI = false;
    depth->m_Order = 300;
    RunFrames(1);
    EXPECT_EQ(own->SortingOrder(), 300);
    EXPECT_EQ(childRenderer->SortingOrder(), 300);
    EXPECT_EQ(grandchild->SortingOrder(), 300);
    EXPECT_EQ(hiddenRenderer->SortingOrder(), 0);
    EXPECT_EQ(root->GetComponent<engine::Canvas>(), nullptr);
}
