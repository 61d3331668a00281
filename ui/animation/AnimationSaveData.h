#pragma once
// The values a tween controller's target had before its entries first touched them, each
// captured once (a field still holding its ClassBaseUtils marker was never captured).

#include "platform/core/Math.h"
#include "ui/animation/ClassBaseUtils.h"

class AnimationSaveData {
  public:
    engine::Vector3 m_LocalPos = ClassBaseUtils::NullVector3;
    engine::Vector3 m_LocalRotate = ClassBaseUtils::NullVector3;  // Euler degrees, each 0..360
    engine::Vector3 m_LocalScale = ClassBaseUtils::NullVector3;
    // The graphic's colour (Color, Alpha on a graphic); for Alpha on a canvas group, white
    // with the group's alpha.
    engine::Color m_Color = ClassBaseUtils::NullColor;
    engine::Vector2 m_WidthAndHeight = static_cast<engine::Vector2>(ClassBaseUtils::NullVector2);
    engine::Vector3 m_WorldPos = ClassBaseUtils::NullVector3;
    float m_ShaderParam = ClassBaseUtils::NullFloat;
    // The anchored position, in a slot of its own: on a UI object the local position and the
    // anchored position move together, so sharing m_LocalPos would let one kind's reset
    // write the other's value.
    engine::Vector2 m_AnchoredPos = static_cast<engine::Vector2>(ClassBaseUtils::NullVector2);
};
