#pragma once
// One tween entry of a UI tween controller, as edited on a template: what it animates,
// along which curve, for how long, after which delay, and its start and end values.

#include <cstdint>
#include <string>

#include "platform/core/Curve.h"
#include "platform/core/Math.h"

// What an entry animates on the controller's target.
enum class AnimationType : std::int32_t {
    LocalPosition = 0,
    LocalRotation = 1,  // Euler angles in degrees
    LocalScale = 2,
    Color = 3,           // colour of the UI graphic
    WidthAndHeight = 4,  // size delta of the UI rectangle
    WorldPosition = 5,
    ShaderAniParam = 6,    // a float parameter of the graphic's material
    AnchoredPosition = 7,  // anchored position of the UI rectangle
    Alpha = 8,             // alpha of the graphic's colour, else of the object's canvas group
};

class AnimationData {
  public:
    AnimationType m_AniType = AnimationType::LocalPosition;
    // At the end of each pass, set the start value instead of the end value.
    bool m_IsEndSetToStart = false;
    // Start and end are offsets from the property's value at the start of each pass (only
    // the transform kinds and AnchoredPosition).
    bool m_IsOffsetValue = false;
    // Maps the elapsed fraction of a pass to the interpolation factor (not clamped).
    engine::Curve m_AniCurve = engine::Curve::Linear(0, 0, 1, 1);
    float m_Delay = 0;  // seconds before the first pass, once per play
    std::string m_ShaderParam;
    bool m_Loop = false;
    float m_Duration = 0;  // seconds per pass; 0 or less plays as 0.01 s
    engine::Vector3 m_Start{0, 0, 0};
    engine::Color m_StartColor = engine::Color::White();
    engine::Vector3 m_End{0, 0, 0};
    engine::Color m_EndColor = engine::Color::White();
};
