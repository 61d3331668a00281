#pragma once
// The standard image drawn through a material of its own, made when the component is
// created from the shader "Unlit/CircleRect" with the floats "_RadiusScale" and
// "_RadiusRatio" (what the shader does with them is the shader asset's business).

#include "platform/ui/SpriteImage.h"

class CircleRectImage : public engine::SpriteImage {
  public:
    static constexpr const char* kShaderName = "Unlit/CircleRect";

    CircleRectImage() = default;
    CircleRectImage(const CircleRectImage&) = default;
    ENGINE_CLONEABLE(CircleRectImage)

    // Passed to the material once, when it is made (1 to 2 and 1 to 4 on templates); later
    // changes do not reach it.
    float RadiusScale = 0;
    float RadiusRatio = 0;
    // Kept with the component; nothing reads them.
    float mLastRadiusScale = 0;
    float mLastRadiusRatio = 0;
    // Set once the material has been made.
    bool mIsSetMat = false;

    // Makes a new material of the shader, assigns it and sets its two floats. Without the
    // shader it logs an error and keeps the material the image has.
    void SetRectMat();

  protected:
    // Makes the material when the image has one to draw with (its own or the default).
    void OnCreate() override;
};
