#pragma once
// An image whose hit area is either its rectangle or a named polygon path: the polygon is
// the 2D polygon collider on its object, tested at the world point under the pointer on
// the image's plane. Paths are kept by CustomTriggerImageData and CustomTriggerImageHelper
// on the same object (added with the image when missing, with the collider).

#include <string>

#include "platform/ui/SpriteImage.h"

class CustomTriggerImage : public engine::SpriteImage {
  public:
    CustomTriggerImage() = default;
    CustomTriggerImage(const CustomTriggerImage& other) : engine::SpriteImage(other) {}
    ENGINE_CLONEABLE(CustomTriggerImage)
    ENGINE_ONE_PER_OBJECT

    // The rectangle while the default area is in use (from creation on), else the
    // collider's overlap test. A point that does not reach the image's plane, or an object
    // that lost its collider, falls back to the image's own test.
    bool HitTest(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

    // Switches to the path saved under key (it becomes the collider's path 0); a missing
    // name, or a path without points, switches to the rectangle.
    void TrySetArea(const std::string& key);
    // Back to the rectangle; the saved paths stay.
    void EnableDefaultArea() { _useDefaultArea = true; }
    bool UsesDefaultArea() const { return _useDefaultArea; }

  protected:
    void OnCreate() override;

  private:
    // Not stored with the template: every copy starts on its rectangle.
    bool _useDefaultArea = true;
};
