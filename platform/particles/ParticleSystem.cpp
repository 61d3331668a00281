/*
 * Advances particles by explicit time steps. Simulate splits the requested time into substeps, and
 * Step ages and moves the live particles, drops the dead ones and then lets Emit append new ones.
 * The particle vector stays in emission order, while the fractional emission credit and the
 * emitted count persist between calls, so a run continues where the last one stopped unless it is
 * restarted.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

namespace {

constexpr int kMaxSubSteps = 1000;
constexpr double kGoldenAngleDegrees = 137.50776;

void SimulateChildren(const engine::Transform& transform, float t, bool restart, bool fixedTimeStep) {
    for (engine::Transform* child : transform.Children())
        for (ParticleSystem* system : child->Owner().GetComponents<ParticleSystem>())
            system->Simulate(t, true, restart, fixedTimeStep);
}

}  // namespace

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    if (restart) {
        particles_.clear();
        time_ = 0;
        emitCredit_ = 0;
        emitted_ = 0;
    }
    // With restart set, a t of 0 still leaves the system emptied; a NaN fails the first
    // comparison.
    if (t > 0 && std::isfinite(t)) {
        int steps = 1;
        if (fixedTimeStep) {
            const World* world = World::Current();
            const float fixed = world ? world->FixedDeltaTime() : 0.02f;
            // The cap is applied in double, before the cast, because a huge quotient would not fit
            // an int. A t of 0.05 with a fixed delta of 0.02 gives ceil(2.5) = 3 steps of about
            // 0.0167 s.
            steps =
                static_cast<int>(std::min<double>(kMaxSubSteps, std::ceil(static_cast<double>(t) / fixed)));
            steps = std::max(steps, 1);
        }
        const float dt = t / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) Step(dt);
        time_ += t;
    }
    if (withChildren) SimulateChildren(Transform(), t, restart, fixedTimeStep);
}

void ParticleSystem::Step(float dt) {
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // The negated test also removes a particle whose lifetime is NaN.
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0); });
    // A lowered maximum takes effect at the next step.
    if (static_cast<int>(particles_.size()) > MaxParticles())
        particles_.resize(static_cast<std::size_t>(MaxParticles()));
    if (!emission_.enabled || !(emission_.rateOverTime > 0)) return;
    emitCredit_ += static_cast<double>(emission_.rateOverTime) * dt;
    // Credit is spent even when the system is full, so no backlog bursts out once room appears. At
    // rate 10 and dt 0.25 the credit reaches 2.5: two particles leave and 0.5 carries over. They
    // first move in the next step.
    while (emitCredit_ >= 1) {
        emitCredit_ -= 1;
        if (static_cast<int>(particles_.size()) < MaxParticles()) Emit();
    }
}

void ParticleSystem::Emit() {
    // The first particle has count 0, hence 90 degrees, straight up; the second leaves at about
    // 227.5.
    const double radians =
        (90 + kGoldenAngleDegrees * static_cast<double>(emitted_++)) * 3.14159265358979323846 / 180;
    const Vector3 direction{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)), 0};
    Particle p;
    p.position =
        main_.simulationSpace == ParticleSimulationSpace::Local ? Vector3::Zero() : Transform().Position();
    p.velocity = direction * main_.startSpeed;
    p.rotation = main_.startRotation;
    p.startSize = main_.startSize;
    p.startColor = ToColor32(main_.startColor);
    p.startLifetime = main_.startLifetime;
    p.remainingLifetime = main_.startLifetime;
    particles_.push_back(p);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), count, out.begin());
    return static_cast<int>(count);
}

// Emission credit and count are kept, so later emissions continue the same sequence of directions.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    const std::size_t count = std::min(particles.size(), static_cast<std::size_t>(MaxParticles()));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace engine
