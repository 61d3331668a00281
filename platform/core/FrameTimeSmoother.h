#pragma once
// The smoothed frame time of one world: an exponential average of the scaled frame deltas,
// so that a frame-rate display does not flicker with every frame. Made on first read; from
// then on it takes every frame's delta in the world's pre-update phase (after the clock has
// advanced). The first delta it sees is taken as it stands, so steady frames give exactly
// their delta. Main thread only.

namespace engine {

class World;

class FrameTimeSmoother {
  public:
    // Weight of the newest frame.
    static constexpr float Weight = 0.2f;

    explicit FrameTimeSmoother(World& world);
    static FrameTimeSmoother& Of(World& world);

    // Seconds; 0 until a frame has been stepped.
    float Value() const { return value_; }
    void Step();

  private:
    void Take(float delta);

    World* world_;
    float value_ = 0;
    bool seeded_ = false;
};

}  // namespace engine
