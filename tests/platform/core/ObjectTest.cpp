/*
 * Checks the text ObjectText builds for an object, its Transform and a component: the object's
 * name, then the dotted type name in brackets. A null pointer gives "null", which is also what an
 * emptied handle leads to.
 */
#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace objecttext {
// Lives in a named namespace so that the expected type name has a plain scope, "objecttext.Probe".
class Probe : public engine::Behaviour {};
}  // namespace objecttext

class ObjectTextTest : public WorldFixture {};

TEST_F(ObjectTextTest, NameAndTypeOrNull) {
    engine::SceneObject* grid = world.CreateObject("Grid");
    auto* probe = grid->AddComponent<objecttext::Probe>();
    EXPECT_EQ(engine::ObjectText(grid), "Grid (engine.SceneObject)");
    EXPECT_EQ(engine::ObjectText(&grid->Transform()), "Grid (engine.Transform)");
    EXPECT_EQ(engine::ObjectText(probe), "Grid (objecttext.Probe)");
    EXPECT_EQ(engine::ObjectText(nullptr), "null");

    engine::Handle<engine::SceneObject> handle = grid->GetHandle();
    world.Destroy(grid);
    EXPECT_EQ(engine::ObjectText(handle.Get()), "Grid (engine.SceneObject)");  // still there this frame
    RunFrames(1);
    EXPECT_EQ(engine::ObjectText(handle.Get()), "null");
}
