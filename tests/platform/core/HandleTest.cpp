/*
 * Checks that handles follow an object's life: they resolve until the frame that carries out a
 * deferred destroy, then compare as empty and throw on access. A second test looks up components
 * by type in a small tree, with and without inactive objects.
 */
#include "platform/core/Handle.h"

#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"

using engine::Behaviour;
using engine::Component;
using engine::Handle;
using engine::SceneObject;

namespace {
class Panel : public Behaviour {};
class Button : public Behaviour {};
}  // namespace

class HandleTest : public WorldFixture {};

TEST_F(HandleTest, ResolvesWhileAliveAndComparesAsEmptyAfterwards) {
    SceneObject* o = world.CreateObject("A");
    Panel* panel = o->AddComponent<Panel>();
    Handle<Panel> hp = engine::MakeHandle(panel);
    Handle<Component> base = hp;  // upcast
    Handle<Behaviour> same = engine::HandleCast<Behaviour>(base);
    EXPECT_TRUE(base == hp);
    EXPECT_TRUE(same == hp);
    // The component is a Panel, so a cast to the unrelated Button gives an empty handle, not a
    // wrongly typed one.
    EXPECT_FALSE(engine::HandleCast<Button>(base));
    EXPECT_TRUE(hp.Is(panel));
    EXPECT_FALSE(hp == nullptr);
    EXPECT_EQ(&o->Transform().Owner(), o);

    // Taken before the destroy, to show that the Transform's handle empties together with its
    // object.
    Handle<engine::Transform> ht = engine::MakeHandle(&o->Transform());
    world.Destroy(o);
    EXPECT_TRUE(hp);  // destroy is deferred
    RunFrames(1);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(ht);
    EXPECT_TRUE(hp == nullptr);
    EXPECT_TRUE(hp == Handle<Button>());  // every empty handle is equal
    EXPECT_THROW(hp->IsEnabled(), engine::EmptyHandleError);
}

TEST_F(HandleTest, ComponentLookupInTheTree) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* a = world.CreateObject("A", root);
    SceneObject* b = world.CreateObject("B", root);
    Button* hidden = a->AddComponent<Button>();
    Button* shown = b->AddComponent<Button>();
    Button* second = b->AddComponent<Button>();
    a->SetActive(false);
    // GetComponent looks at root alone, which has no Button of its own.
    EXPECT_EQ(root->GetComponent<Button>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Button>(), shown);
    // With true the inactive A is searched too, and as the first child it comes before B.
    EXPECT_EQ(root->GetComponentInChildren<Button>(true), hidden);
    EXPECT_EQ(root->GetComponentsInChildren<Button>(), (std::vector<Button*>{shown, second}));
    EXPECT_EQ(root->GetComponentsInChildren<Button>(true), (std::vector<Button*>{hidden, shown, second}));
    // Asking for a base type finds both Buttons on B.
    EXPECT_EQ(b->GetComponents<Behaviour>().size(), 2u);
}
