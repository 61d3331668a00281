/*
 * Checks the defaults of a new renderer and that cloning it through the world keeps its settings,
 * with original and copy pointing to one material.
 */
#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"
#include "platform/ui/Renderer.h"

class RendererTest : public WorldFixture {};

TEST_F(RendererTest, DefaultsAndClonesKeepTheSettingsAndShareTheMaterial) {
    engine::SceneObject* object = world.CreateObject("Fx");
    auto* renderer = object->AddComponent<engine::Renderer>();
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_EQ(renderer->GetMaterial(), nullptr);
    EXPECT_EQ(renderer->SortingLayerName(), "Default");
    EXPECT_EQ(renderer->SortingOrder(), 0);

    auto material = std::make_shared<engine::Material>(nullptr);
    // All four settings move off their defaults first; otherwise a clone that came out freshly
    // initialised would pass as well.
    renderer->SetMaterial(material);
    renderer->SetSortingLayerName("Effects");
    renderer->SetSortingOrder(10015);
    renderer->SetEnabled(false);
    auto* copy = world.Instantiate(*renderer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMaterial(), material);
    EXPECT_EQ(copy->SortingLayerName(), "Effects");
    EXPECT_EQ(copy->SortingOrder(), 10015);
    EXPECT_FALSE(copy->IsEnabled());
}
