#pragma once
// Full-screen eye blink on a camera: every frame's picture is drawn through a material
// whose shader draws the blink, and a play animates the material's "_pointY" from x to y
// of AniValue along AniCur over DurationTime seconds of scaled frame time, then switches
// the component off. "_lineWidth" and "_waveScale" are written once per play.
//
// Without a material a play still runs and the pass copies the picture unchanged (rather
// than leaving the screen undrawn); without a curve the factor follows the straight line
// from (0, 0) to (1, 1), held at 1 past its end.

#include <memory>
#include <optional>

#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/ui/ImageEffect.h"
#include "platform/ui/Material.h"

class EyeBlinkEffect : public engine::Cloneable<EyeBlinkEffect, engine::ImageEffect> {
  public:
    static constexpr const char* kPointY = "_pointY";
    static constexpr const char* kLineWidth = "_lineWidth";
    static constexpr const char* kWaveScale = "_waveScale";

    EyeBlinkEffect() = default;
    // Copies the settings, not a running play.
    EyeBlinkEffect(const EyeBlinkEffect& other);

    // The material every frame is drawn through; shared, written in place.
    std::shared_ptr<engine::Material> _Material;
    float WaveScale = 1.65f;
    float LineWidth = 0.6f;
    // The value the pass writes to "_pointY"; keeps its last value after a play.
    float PointY = 1.2f;
    // Play each time the component is enabled.
    bool EnablePlay = false;
    float DurationTime = 4;
    // Maps the elapsed fraction (it may pass 1 in the last step) to the factor between x
    // and y of AniValue; unset: the line from (0, 0) to (1, 1).
    std::optional<engine::Curve> AniCur;
    engine::Vector2 AniValue{0, 0};

    // Writes "_lineWidth" and "_waveScale", puts PointY at x of AniValue and (re)starts
    // the blink routine, whose first step runs inside this call.
    void Play();
    // Takes AniCur, _Material, DurationTime and AniValue from origin.
    void Copy(const EyeBlinkEffect& origin);
    // The blink routine, not started: each step adds the frame time and sets PointY along
    // the curve; the first step that finds DurationTime elapsed (at once when it is 0 or
    // less) switches the component off and ends.
    engine::Routine DoBlinkAni();

    void OnRenderImage(const std::shared_ptr<const engine::Texture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;

  protected:
    void OnEnable() override;

  private:
    float Factor(float fraction) const;

    engine::RoutineHandle doBlinkAniCor;
};
