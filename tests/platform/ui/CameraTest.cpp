/*
 * Pins which camera Camera::Main picks and when a screen point yields a ray. Main is looked up
 * afresh on each call, so disabling a camera or deactivating its object passes the role to the
 * next marked one, or to null.
 */
#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Camera.h"

namespace {

using engine::Camera;

class CameraTest : public WorldFixture {};

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Created before the others but never marked, so being first is not enough.
    auto* plain = world.CreateObject("Plain")->AddComponent<Camera>();
    auto* first = world.CreateObject("First")->AddComponent<Camera>();
    auto* second = world.CreateObject("Second")->AddComponent<Camera>();
    first->SetMainCamera(true);
    second->SetMainCamera(true);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FALSE(plain->IsMainCamera());
}

TEST_F(CameraTest, APerspectiveCameraGivesNoOrthographicRay) {
    auto* camera = world.CreateObject("Cam")->AddComponent<Camera>();
    engine::Vector3 origin, direction;
    EXPECT_TRUE(camera->Orthographic());
    // A new camera is orthographic, so the ray succeeds without any setup.
    EXPECT_TRUE(camera->ScreenPointToRay({540, 960}, origin, direction));
    camera->SetOrthographic(false);
    EXPECT_FALSE(camera->ScreenPointToRay({540, 960}, origin, direction));
}

}  // namespace
