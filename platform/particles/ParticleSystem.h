#pragma once
// Particle system stand-in: live particles with the modules UI code reads (main settings,
// emission, texture-sheet animation), advanced only by Simulate, so that every step is
// deterministic. There is no automatic per-frame play: whoever shows the particles steps
// them. Tests script particles with SetParticles and read them back with GetParticles.
//
// Simulation of one step of dt seconds: every particle ages by dt (it dies when its
// remaining lifetime reaches 0), moves by velocity * dt and turns by angular velocity * dt;
// then the emitter adds rateOverTime * dt particles (the fractions carry over), up to
// maxParticles. The n-th particle emitted since the start leaves the system's origin (its
// world position in world space, (0, 0, 0) in local space) at startSpeed along the
// direction n * 137.50776 degrees counter-clockwise from +y, with the main module's start
// values. Simulating in world space does not carry particles along when the object moves.

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/CurveOrConstant.h"
#include "platform/core/Math.h"
#include "platform/particles/Particle.h"

namespace engine {

enum class ParticleSimulationSpace { Local = 0, World = 1, Custom = 2 };
enum class ParticleScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };
enum class ParticleSheetAnimation { WholeSheet = 0, SingleRow = 1 };

class ParticleSystem : public Cloneable<ParticleSystem> {
  public:
    struct MainModule {
        // Upper bound of the live particles (negative counts as 0); a lowered bound drops
        // the newest particles beyond it at the next step.
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        ParticleScalingMode scalingMode = ParticleScalingMode::Local;
        // What the emitter gives each new particle.
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        float startRotation = 0;  // clockwise degrees
        Color startColor = Color::White();
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
    };
    // Which tile of a texture sheet each particle shows over its life. Tiles count from the
    // top-left tile, row by row.
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
        ParticleSheetAnimation animation = ParticleSheetAnimation::WholeSheet;
        int rowIndex = 0;  // the row of the single-row mode
        // Progress through the frames (0..1) over the particle's life fraction.
        CurveOrConstant frameOverTime = CurveOrConstant::FromCurve(Curve::Linear(0, 0, 1, 1));
        int cycleCount = 1;
    };

    MainModule& Main() { return main_; }
    const MainModule& Main() const { return main_; }
    EmissionModule& Emission() { return emission_; }
    const EmissionModule& Emission() const { return emission_; }
    TextureSheetAnimationModule& TextureSheetAnimation() { return textureSheet_; }
    const TextureSheetAnimationModule& TextureSheetAnimation() const { return textureSheet_; }

    // Advances the simulation by t seconds (nothing for t not above 0 or not finite).
    // restart: first clear every particle and the emitter's count and time. fixedTimeStep:
    // in equal steps no longer than the world's fixed delta (at most 1000 of them), else
    // in one step. withChildren: the particle systems of the descendant objects are
    // simulated alike.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Seconds simulated since the last restart.
    double SimulatedTime() const { return time_; }

    // Copies the live particles, in order, into out (as many as fit); returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles (beyond maxParticles they are dropped).
    void SetParticles(std::span<const Particle> particles);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    void Clear() { particles_.clear(); }

  private:
    void Step(float dt);
    void Emit();
    int MaxParticles() const { return main_.maxParticles > 0 ? main_.maxParticles : 0; }

    MainModule main_;
    EmissionModule emission_;
    TextureSheetAnimationModule textureSheet_;
    std::vector<Particle> particles_;
    double time_ = 0;
    double emitCredit_ = 0;
    long long emitted_ = 0;
};

}  // namespace engine
