/*
 * Forwards static time queries to the current world, so callers need no world pointer; reads fall
 * back to a constant when there is none, while the setter requires one.
 */
#include "platform/core/Time.h"

#include "platform/core/FrameTimeSmoother.h"
#include "platform/core/World.h"

namespace engine {

float Time::DeltaTime() { return World::Current() ? World::Current()->DeltaTime() : 0.0f; }
float Time::UnscaledDeltaTime() { return World::Current() ? World::Current()->UnscaledDeltaTime() : 0.0f; }
float Time::SmoothDeltaTime() {
    return World::Current() ? FrameTimeSmoother::Of(*World::Current()).Value() : 0.0f;
}
// Without a world the scale reads 1, not 0, as if time ran at normal speed; FixedDeltaTime
// likewise answers 0.02.
float Time::TimeScale() { return World::Current() ? World::Current()->TimeScale() : 1.0f; }
void Time::SetTimeScale(float scale) { World::Require().SetTimeScale(scale); }
long long Time::FrameCount() { return World::Current() ? World::Current()->FrameCount() : 0; }
double Time::TimeSinceStart() { return World::Current() ? World::Current()->TimeSinceStart() : 0.0; }
double Time::UnscaledTime() { return World::Current() ? World::Current()->UnscaledTime() : 0.0; }
float Time::FixedDeltaTime() { return World::Current() ? World::Current()->FixedDeltaTime() : 0.02f; }

}  // namespace engine
