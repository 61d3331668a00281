/*
 * Checks Transform and the vector maths around it: path lookup, sibling order, reparenting, and
 * world placement worked out through the parent chain. Each test builds a small tree of its own,
 * so the expected values can be followed by hand. Positions chosen to be exact in float are
 * compared for equality; turned directions get a tolerance.
 */
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures/VectorExpect.h"
#include "fixtures/WorldFixture.h"

using engine::SceneObject;
using engine::Vector3;

class TransformTest : public WorldFixture {};

TEST_F(TransformTest, FindWalksRelativePathsIncludingInactiveChildren) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* panel = world.CreateObject("Panel", root);
    SceneObject* ok = world.CreateObject("OkBtn", panel);
    world.CreateObject("OkBtn", panel);  // a second of the same name: the first wins
    panel->SetActive(false);
    EXPECT_EQ(root->Find("Panel/OkBtn"), ok);
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("OkBtn"), nullptr);  // not a direct child
    // A trailing slash leaves an empty last name, which matches no child. The empty path finds
    // nothing either; it does not mean the object itself.
    EXPECT_EQ(root->Find("Panel/"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndReparenting) {
    SceneObject* p = world.CreateObject("P");
    SceneObject* a = world.CreateObject("A", p);
    SceneObject* b = world.CreateObject("B", p);
    SceneObject* c = world.CreateObject("C", p);
    // The order becomes C, A, B, so A moves from index 0 to 1.
    c->Transform().SetAsFirstSibling();
    EXPECT_EQ(&p->Transform().GetChild(0), &c->Transform());
    EXPECT_EQ(a->Transform().GetSiblingIndex(), 1u);
    // An index past the end is clamped to the last place, not refused: the order becomes C, B, A.
    a->Transform().SetSiblingIndex(99);
    EXPECT_EQ(a->Transform().GetSiblingIndex(), 2u);
    EXPECT_EQ(b->Transform().GetSiblingIndex(), 1u);
    // Reading is strict where moving is lenient: with three children, 3 is the first index that
    // throws.
    EXPECT_THROW(p->Transform().GetChild(3), std::out_of_range);
    EXPECT_THROW(p->Transform().SetParent(&a->Transform()), std::logic_error);  // a cycle
    // A template is refused as the parent of an object in the world, with the same error type as a
    // cycle.
    EXPECT_THROW(p->Transform().SetParent(&world.CreateTemplate("T")->Transform()), std::logic_error);
    b->Transform().SetParent(nullptr);
    EXPECT_EQ(p->Transform().ChildCount(), 2u);
    EXPECT_EQ(b->Transform().Parent(), nullptr);
}

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
    SceneObject* p = world.CreateObject("P");
    SceneObject* c = world.CreateObject("C", p);
    p->Transform().SetLocalPosition({10, 0, 0});
    p->Transform().SetLocalScale({2, 2, 2});
    c->Transform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies to the child's offset before its position is added: 10 + 2 * 1 =
    // 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(c->Transform().Position(), (Vector3{12, 2, 0}));
    c->Transform().SetPosition({14, 4, 0});
    // The same sum backwards: (14 - 10) / 2 = 2 and (4 - 0) / 2 = 2.
    EXPECT_EQ(c->Transform().LocalPosition(), (Vector3{2, 2, 0}));
    EXPECT_EQ(c->Transform().LossyScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformTest, WorldRotationAndDirectionsUnderATurnedParent) {
    using engine::Quaternion;
    SceneObject* p = world.CreateObject("P");
    SceneObject* c = world.CreateObject("C", p);
    p->Transform().SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Up()));
    // A quarter turn about up takes forward (+z) to right (+x) and right to back.
    ExpectNear(c->Transform().Forward(), {1, 0, 0}, 1e-5f);
    ExpectNear(c->Transform().Right(), {0, 0, -1}, 1e-5f);
    ExpectNear(c->Transform().Up(), {0, 1, 0}, 1e-5f);
    // Sets the world rotation, so the local one has to cancel the parent's quarter turn. Taken
    // alone it turns forward the other way, to -x, as the last check shows.
    c->Transform().SetRotation(Quaternion::Identity());
    ExpectNear(c->Transform().Forward(), {0, 0, 1}, 1e-5f);
    ExpectNear(c->Transform().LocalRotation() * Vector3::Forward(), {-1, 0, 0}, 1e-5f);
}

TEST(VectorAngleTest, DegreesBetweenDirections) {
    // Length plays no part, so (0, 0, 5) is at 0 degrees to (0, 0, 1). A zero vector has no
    // direction and gives 0 on either side, not NaN.
    const struct {
        Vector3 a, b;
        float degrees;
    } cases[] = {
        {{0, 0, 1}, {0, 0, 5}, 0},  {{0, 0, 1}, {3, 0, 0}, 90}, {{0, 0, 1}, {0, 0, -2}, 180},
        {{1, 0, 0}, {1, 1, 0}, 45}, {{0, 0, 0}, {1, 0, 0}, 0},  {{1, 0, 0}, {0, 0, 0}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-4f);
    // A zero axis can't be normalized, so the angle is ignored and the result is no rotation.
    EXPECT_EQ(engine::Quaternion::AngleAxis(30, Vector3::Zero()), engine::Quaternion::Identity());
}
