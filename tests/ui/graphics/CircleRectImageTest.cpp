/*
 * Checks that an image component makes a material of its own from a shader found by name, and that
 * it falls back to the default UI material when that name is not registered. The fixture fills the
 * shader registry before each test and empties it afterwards, so no test depends on what another
 * registered.
 */
#include <gtest/gtest.h>

#include "fixtures/MeshFixture.h"
#include "platform/ui/Material.h"
#include "platform/ui/Shader.h"
#include "ui/graphics/CircleRectImage.h"

class CircleRectImageTest : public MeshFixture {
  protected:
    void SetUp() override { engine::Shader::Register("Unlit/CircleRect", {"_RadiusScale", "_RadiusRatio"}); }
    void TearDown() override {
        engine::Shader::ResetForTest();
        MeshFixture::TearDown();
    }
};

TEST_F(CircleRectImageTest, EveryInstanceGetsAMaterialOfItsOwnWithTheTwoFloats) {
    engine::SceneObject* root = world.CreateTemplate("Rounded");
    root->AddComponent<engine::UiRect>();
    auto* templated = root->AddComponent<CircleRectImage>();
    templated->RadiusScale = 1.5f;
    templated->RadiusRatio = 3;

    // The floats are set on the template before cloning because a clone's material copies them
    // once, when it is made.
    auto* first = world.Instantiate(*root, canvasObject)->GetComponent<CircleRectImage>();
    auto* second = world.Instantiate(*root, canvasObject)->GetComponent<CircleRectImage>();
    for (CircleRectImage* image : {first, second}) {
        EXPECT_TRUE(image->mIsSetMat);
        const auto material = image->OwnMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->GetShader(), engine::Shader::Find("Unlit/CircleRect"));
        EXPECT_EQ(material->GetFloat("_RadiusScale"), 1.5f);
        EXPECT_EQ(material->GetFloat("_RadiusRatio"), 3);
    }
    EXPECT_NE(first->OwnMaterial(), second->OwnMaterial());
    EXPECT_EQ(Built(first).VertexCount(), 4u) << "drawn as the standard image";

    // The material is made once: later changes of the fields stay on the component.
    first->RadiusScale = 2;
    RunFrames(1);
    EXPECT_EQ(first->OwnMaterial()->GetFloat("_RadiusScale"), 1.5f);
    // Another call makes another material.
    const auto before = first->OwnMaterial();
    // Only this call reads the fields again, so the 2 written above reaches the shader float here.
    first->SetRectMat();
    EXPECT_NE(first->OwnMaterial(), before);
    EXPECT_EQ(first->OwnMaterial()->GetFloat("_RadiusScale"), 2);
}

TEST_F(CircleRectImageTest, WithoutTheShaderTheImageKeepsItsMaterialAndSaysWhy) {
    // Undoes the registration from SetUp, so the lookup by name fails when the component is added.
    engine::Shader::ResetForTest();
    auto* image = MakeUi("Rounded", {0, 0}, {50, 50})->AddComponent<CircleRectImage>();
    // The flag tells that the attempt was made, not that it succeeded: it is set although there is
    // no material.
    EXPECT_TRUE(image->mIsSetMat);
    EXPECT_EQ(image->OwnMaterial(), nullptr);
    EXPECT_EQ(image->GetMaterial(), engine::Material::DefaultUi());
    EXPECT_TRUE(log.Contains("\"Unlit/CircleRect\" not found"));
}
