#pragma once
// One live particle of a particle system: where it is, how it moves and turns, its size,
// colour and lifetime. Plain data, read and written by tests and by code that draws the
// particles itself.

#include "platform/core/Math.h"
#include "platform/ui/UiVertex.h"

namespace engine {

struct Particle {
    // In world space, or relative to the system's transform when it simulates in local space.
    Vector3 position;
    // Units per second, in the same space as the position.
    Vector3 velocity;
    // Clockwise degrees about the view axis.
    float rotation = 0;
    // Degrees per second.
    float angularVelocity = 0;
    float startSize = 1;
    Color32 startColor = Color32::White();
    // Seconds it lives in all, and seconds it has left (it dies when they reach 0).
    float startLifetime = 1;
    float remainingLifetime = 1;

    // There are no over-lifetime modules here: the current size and colour are the start ones.
    float CurrentSize() const { return startSize; }
    Color32 CurrentColor() const { return startColor; }
};

}  // namespace engine
