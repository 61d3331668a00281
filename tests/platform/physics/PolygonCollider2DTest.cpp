/*
 * Tests point queries against polygon colliders: which points hit, how the object's transform and
 * the collider's offset shift the shape, and how several paths combine. Each test creates an
 * object in the fixture's world, gives its collider points or keeps the default ones, and asks
 * OverlapPoint. Query points are in world space while path points are in the object's local space.
 * The borders count as inside, so many cases sit exactly on an edge or a corner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/WorldFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"

using engine::PolygonCollider2D;
using engine::Vector2;

class PolygonCollider2DTest : public WorldFixture {
  protected:
    // Replaces the default shape of a new collider. The points are taken by value, so passing the
    // fixture's u leaves u unchanged for later comparison.
    PolygonCollider2D* Make(std::vector<Vector2> points) {
        auto* collider = world.CreateObject("Zone")->AddComponent<PolygonCollider2D>();
        collider->SetPoints(std::move(points));
        return collider;
    }

    // A "U": the square 0..30 with the notch x 10..20, y 10..30 cut out of its top.
    const std::vector<Vector2> u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
};

TEST_F(PolygonCollider2DTest, OverlapOfConvexAndConcavePathsCountsEdgesAndVerticesAsInside) {
    struct Case {
        const char* what;
        Vector2 point;
        bool inside;
    } square[] = {
        {"centre", {5, 5}, true},
        {"left edge", {0, 5}, true},
        {"right edge", {10, 5}, true},
        {"top edge", {5, 10}, true},
        {"bottom edge", {5, 0}, true},
        {"corner", {10, 10}, true},
        {"right of it", {10.01f, 5}, false},
        {"below it", {5, -0.01f}, false},
        {"far away", {-50, 50}, false},
    };
    PolygonCollider2D* box = Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (const Case& c : square) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
    }

    // The last two cases lie level with corners and horizontal edges of the shape. A test that
    // counts edge crossings along y = 10 or y = 30 can easily count such a corner twice or not at
    // all.
    Case concave[] = {
        {"left arm", {5, 25}, true},
        {"right arm", {25, 25}, true},
        {"base", {15, 5}, true},
        {"in the notch", {15, 20}, false},
        {"notch floor", {15, 10}, true},
        {"notch wall", {10, 20}, true},
        {"level with the inner corners", {5, 10}, true},
        {"left of the arms, level with the tops", {-1, 30}, false},
    };
    PolygonCollider2D* shape = Make(u);
    for (const Case& c : concave) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shape->OverlapPoint(c.point), c.inside);
    }
}

TEST_F(PolygonCollider2DTest, ThePointIsTakenIntoTheObjectsSpaceScaledBy100) {
    // Unit-sized points on an object scaled by 100 and moved: the world square is 50..150.
    PolygonCollider2D* box = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    box->Transform().SetLocalPosition({50, 50, 0});
    box->Transform().SetLocalScale({100, 100, 1});
    // The point goes back through position and scale: (100 - 50) / 100 = 0.5 on both axes, the
    // middle of the unit square.
    EXPECT_TRUE(box->OverlapPoint({100, 100}));
    EXPECT_TRUE(box->OverlapPoint({150, 75}));  // on the right edge, after the scale
    // (151 - 50) / 100 = 1.01, just past the edge at 1.
    EXPECT_FALSE(box->OverlapPoint({151, 75}));
    EXPECT_FALSE(box->OverlapPoint({0.5f, 0.5f}));  // the unscaled square is not hit
    box->SetOffset({1, 0});                         // a local offset moves it by 100 units
    EXPECT_FALSE(box->OverlapPoint({100, 100}));
    // With the offset the square covers local x 1..2, which is world x 150..250. The point maps to
    // local (1.5, 0.5) and hits, while x = 100 maps to 0.5 and misses.
    EXPECT_TRUE(box->OverlapPoint({200, 100}));

    // A flattened object cannot take the point back: nothing overlaps.
    box->Transform().SetLocalScale({0, 100, 1});
    EXPECT_FALSE(box->OverlapPoint({100, 100}));
}

TEST_F(PolygonCollider2DTest, PathsCutHolesAndADisabledColliderOverlapsNothing) {
    PolygonCollider2D* ring = Make({{0, 0}, {30, 0}, {30, 30}, {0, 30}});
    // Setting index 1 on a collider with one path adds the second. Both paths run
    // counterclockwise, so a hole needs no reversed order: a point inside two paths counts as
    // outside.
    ring->SetPath(1, {{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    EXPECT_EQ(ring->PathCount(), 2u);
    EXPECT_TRUE(ring->OverlapPoint({5, 5}));
    EXPECT_FALSE(ring->OverlapPoint({15, 15}));  // inside the hole

    ring->SetEnabled(false);
    EXPECT_FALSE(ring->OverlapPoint({5, 5}));
    // Enabled again before the owner is deactivated, so that the next miss can come only from the
    // inactive object.
    ring->SetEnabled(true);
    ring->Owner().SetActive(false);
    EXPECT_FALSE(ring->OverlapPoint({5, 5}));
}

TEST_F(PolygonCollider2DTest, DefaultsAndDegeneratePaths) {
    // Created without Make, because SetPoints would overwrite the default path under test.
    auto* collider = world.CreateObject("C")->AddComponent<PolygonCollider2D>();
    EXPECT_FALSE(collider->IsTrigger());
    ASSERT_EQ(collider->PathCount(), 1u);
    EXPECT_TRUE(collider->OverlapPoint({0.25f, -0.25f}));  // the unit square around the origin
    EXPECT_THROW(collider->GetPath(3), std::out_of_range);

    collider->SetPoints({});
    EXPECT_FALSE(collider->OverlapPoint({0, 0}));
    collider->SetPoints({{1, 1}, {3, 3}});  // a segment: only its own points
    EXPECT_TRUE(collider->OverlapPoint({2, 2}));
    EXPECT_FALSE(collider->OverlapPoint({2, 2.5f}));
    collider->SetPathCount(0);
    // With no paths left, Points() gives an empty list, whereas GetPath throws for an index out of
    // range.
    EXPECT_TRUE(collider->Points().empty());
    EXPECT_FALSE(collider->OverlapPoint({2, 2}));
}

TEST_F(PolygonCollider2DTest, ClonesKeepPathsAndFlags) {
    PolygonCollider2D* source = Make(u);
    // A new collider is not a trigger, so the flag is set to true to show that the clone took it
    // from the source.
    source->SetIsTrigger(true);
    source->SetOffset({2, 3});
    auto* copy = world.Instantiate(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPath(0), u);
    EXPECT_TRUE(copy->IsTrigger());
    EXPECT_EQ(copy->Offset(), (Vector2{2, 3}));
}
