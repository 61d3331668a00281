#include "platform/core/FrameTimeSmoother.h"

#include "platform/core/WorldService.h"

namespace engine {

FrameTimeSmoother::FrameTimeSmoother(World& world) : world_(&world) {
    // Made in the middle of a frame: that frame's delta is the first one seen.
    if (world.FrameCount() > 0) Take(world.DeltaTime());
}

FrameTimeSmoother& FrameTimeSmoother::Of(World& world) { return WorldService<FrameTimeSmoother>(world); }

void FrameTimeSmoother::Step() { Take(world_->DeltaTime()); }

void FrameTimeSmoother::Take(float delta) {
    if (!seeded_) {
        value_ = delta;
        seeded_ = true;
        return;
    }
    value_ += (delta - value_) * Weight;
}

}  // namespace engine
