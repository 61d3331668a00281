#include "foundation/EasyCameraSelf.h"

#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Gui.h"

using engine::Vector3;

void EasyCameraSelf::Move(Vector3 delta) {
    engine::Transform& t = Transform();
    t.SetPosition(t.Position() + delta);
}

void EasyCameraSelf::OnLateUpdate() {
    engine::Transform& t = Transform();

    // Only the axes' signs count: one step of `speed` per frame either way.
    const float vertical = engine::Input::GetAxis("Vertical");
    if (vertical > 0)
        Move(Vector3::Cross(t.Forward(), t.Right()) * speed);
    else if (vertical < 0)
        Move(Vector3::Cross(t.Forward(), t.Right()) * -speed);

    const float horizontal = engine::Input::GetAxis("Horizontal");
    if (horizontal > 0)
        Move(t.Right() * speed);
    else if (horizontal < 0)
        Move(t.Right() * -speed);

    // The frame the button goes down only arms the drag: its movement is the jump to where
    // the press happened, not a drag. A press seen in this frame starts a new hold even when
    // the button was also released since the last frame.
    if (engine::Input::GetMouseButton(0)) {
        if (mHaveDown && !engine::Input::GetMouseButtonDown(0)) {
            x = engine::Input::GetAxis("Mouse X") * speed;
            y = engine::Input::GetAxis("Mouse Y") * speed;
            Move(Vector3{-x, 0, -y});
        }
        mHaveDown = true;
    } else {
        mHaveDown = false;
    }

    // Without a main camera the rig zooms by height, as for a perspective one.
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0) return;
    engine::Camera* camera = engine::Camera::Main();
    if (camera && camera->Orthographic()) {
        const float step = wheel < 0 ? OrthographicZoomStep : -OrthographicZoomStep;
        camera->SetOrthographicSize(camera->OrthographicSize() + step);
    } else {
        Move(Vector3::Up() * (wheel < 0 ? HeightZoomStep : -HeightZoomStep));
    }
}

void EasyCameraSelf::OnImmediateGui() {
    if (engine::Gui::Button({0, 0, 200, 100}, "放大")) Move(Vector3::Up() * -ButtonHeightStep);
    if (engine::Gui::Button({0, 150, 200, 100}, "缩小")) Move(Vector3::Up() * ButtonHeightStep);
    if (engine::Gui::Button({0, 300, 200, 100}, "关闭海水")) {
        if (engine::SceneObject* ocean = oceanObj.Get()) ocean->SetActive(!ocean->ActiveSelf());
    }
}
