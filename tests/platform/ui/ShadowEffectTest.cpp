/*
 * Rebuilds an image's mesh with a shadow effect on it and checks the position, order and colour of
 * the vertices. Each change is followed by RebuildNow before the mesh is read.
 */
#include "platform/ui/ShadowEffect.h"

#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "platform/ui/TextureImage.h"

using engine::Color32;
using engine::Vector3;

class ShadowEffectTest : public UiFixture {};

TEST_F(ShadowEffectTest, TheShadowCopyComesFirstMovedAndTinted) {
    auto* image = MakeUi("Image", {0, 0}, {100, 50})->AddComponent<engine::TextureImage>();
    image->SetColor({1, 1, 1, 128 / 255.0f});
    auto* shadow = image->Owner().AddComponent<engine::ShadowEffect>();
    shadow->SetEffectColor({0, 0, 0, 200 / 255.0f});
    shadow->SetEffectDistance({2, -3});
    image->RebuildNow();
    const auto& mesh = image->GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 12u) << "two triangles of three, twice";
    // The corner (-50, -25) moved by (2, -3). The shadow fills vertices 0 to 5 and the original 6
    // to 11.
    EXPECT_EQ(mesh.GetVertex(0).position, (Vector3{-48, -28, 0}));
    // 25600 / 255 is about 100.4, cut to 100.
    EXPECT_EQ(mesh.GetVertex(0).color, (Color32{0, 0, 0, 100})) << "200 * 128 / 255 in integers";
    EXPECT_EQ(mesh.GetVertex(6).position, (Vector3{-50, -25, 0})) << "the original on top";
    EXPECT_EQ(mesh.GetVertex(6).color, (Color32{255, 255, 255, 128}));

    shadow->SetUseGraphicAlpha(false);
    image->RebuildNow();
    EXPECT_EQ(image->GetMesh().GetVertex(0).color.a, 200);
    shadow->SetEnabled(false);
    image->RebuildNow();
    // Without the effect the quad keeps its four shared vertices.
    EXPECT_EQ(image->GetMesh().VertexCount(), 4u);
}
