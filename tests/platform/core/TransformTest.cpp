#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    EXPECT_EQ(root->Find("Panel/"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndReparenting) {
    SceneObject* p = world.CreateObject("P");
    SceneObject* a = world.CreateObject("A", p);
    SceneObject* b = world.CreateObject("B", p);
    SceneObject* c = world.CreateObject("C", p);
    c->Transform().SetAsFirstSibling();
    EXPECT_EQ(&p->Transform().GetChild(0), &c->Transform());
    EXPECT_EQ(a->Transform().GetSiblingIndex(), 1u);
    a->Transform().SetSiblingIndex(99);
    EXPECT_EQ(a->Transform().GetSiblingIndex(), 2u);
    EXPECT_EQ(b->Transform().GetSiblingIndex(), 1u);
    EXPECT_THROW(p->Transform().GetChild(3), std::out_of_range);
    EXPECT_THROW(p->Transform().SetParent(&a->Transform()), std::logic_error);  // a cycle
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
    EXPECT_EQ(c->Transform().Position(), (Vector3{12, 2, 0}));
    c->Transform().SetPosition({14, 4, 0});
    EXPECT_EQ(c->Transform().LocalPosition(), (Vector3{2, 2, 0}));
    EXPECT_EQ(c->Transform().LossyScale(), (Vector3{2, 2, 2}));
}
