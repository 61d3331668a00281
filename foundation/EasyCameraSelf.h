#pragma once
// Free-moving debug camera rig for developers testing a scene: the keyboard axes move it, a
// left-button drag pans it over the ground plane, the wheel zooms (the main camera's
// orthographic size, or the rig's height for a perspective camera), and three GUI buttons
// lower it, raise it and switch the ocean object. Nothing in the shell creates it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

class EasyCameraSelf : public engine::Cloneable<EasyCameraSelf> {
  public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    float speed = 0.01f;
    // Kept for scenes that set them; the rig does not rotate, so nothing reads them.
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    // Switched on and off by the third button; may stay unset.
    engine::Handle<engine::SceneObject> oceanObj;

    // Wheel steps: orthographic size per notch direction, and height for a perspective camera.
    static constexpr float OrthographicZoomStep = 4;
    static constexpr float HeightZoomStep = 22;
    // Height change of the "放大" / "缩小" buttons.
    static constexpr float ButtonHeightStep = 33;

  protected:
    void OnLateUpdate() override;
    void OnImmediateGui() override;
    // A copy has seen no frame yet: a drag under way belongs to the original.
    void OnCloned(const engine::CloneMap& map) override {
        oceanObj = map.Remap(oceanObj);
        mHaveDown = false;
        x = 0;
        y = 0;
    }

  private:
    void Move(engine::Vector3 delta);

    bool mHaveDown = false;  // the left button was already down in an earlier frame
    float x = 0;             // last drag step
    float y = 0;
};
