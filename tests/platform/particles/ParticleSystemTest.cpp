/*
 * Steps particle systems by hand through Simulate and compares the particles read back with values
 * worked out from speed, rate and lifetime. Systems are created in the fixture's world with
 * emission off, so a test either hands in its own particles through SetParticles or turns emission
 * on itself. Settings go in before the Simulate call that is meant to use them. Many times are
 * binary fractions such as 0.125 and 0.25, which lets the checks compare floats exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/VectorExpect.h"
#include "fixtures/WorldFixture.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"

using engine::Particle;
using engine::ParticleSystem;

class ParticleSystemTest : public WorldFixture {
  protected:
    // Emission is switched off so that the particle count depends on what the test puts in. Tests
    // of the emitter assign Emission() again afterwards.
    ParticleSystem* MakeSystem(const char* name = "Fx", engine::SceneObject* parent = nullptr) {
        auto* system = world.CreateObject(name, parent)->AddComponent<ParticleSystem>();
        system->Emission().enabled = false;
        return system;
    }
    // The buffer must be sized first, because GetParticles writes no more than the span holds. The
    // second resize trims it to the number really written.
    static std::vector<Particle> Read(const ParticleSystem& system) {
        std::vector<Particle> out(static_cast<std::size_t>(system.ParticleCount()));
        out.resize(static_cast<std::size_t>(system.GetParticles(out)));
        return out;
    }
};

TEST_F(ParticleSystemTest, ScriptedParticlesAgeMoveTurnAndDie) {
    ParticleSystem* system = MakeSystem();
    Particle moving;
    moving.velocity = {8, -4, 0};
    moving.angularVelocity = 90;
    moving.remainingLifetime = 1;
    Particle dying;
    dying.remainingLifetime = 0.25f;
    const std::vector<Particle> script{moving, dying};
    system->SetParticles(script);

    // The flags after the time are: include children, restart first, split into fixed steps. In
    // 0.125 s the particle moves by (8, -4) * 0.125 = (1, -0.5) and turns by 90 * 0.125 = 11.25.
    system->Simulate(0.125f, false, false, false);
    std::vector<Particle> live = Read(*system);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].position, (engine::Vector3{1, -0.5f, 0}));
    EXPECT_EQ(live[0].rotation, 11.25f);
    EXPECT_EQ(live[0].remainingLifetime, 0.875f);

    system->Simulate(0.125f, false, false, false);  // the second reaches 0 and dies
    live = Read(*system);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].position, (engine::Vector3{2, -1, 0}));
    EXPECT_EQ(system->SimulatedTime(), 0.25);

    system->Simulate(0, false, true, false);  // restart with no time: empty
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_EQ(system->SimulatedTime(), 0);
}

TEST_F(ParticleSystemTest, TheOutputSpanAndTheMaximumBoundTheParticles) {
    ParticleSystem* system = MakeSystem();
    system->Main().maxParticles = 3;
    const std::vector<Particle> five(5);
    // SetParticles keeps three of the five, so the maximum has to be set before this call.
    system->SetParticles(five);
    EXPECT_EQ(system->ParticleCount(), 3);
    std::vector<Particle> two(2);
    EXPECT_EQ(system->GetParticles(two), 2);

    system->Main().maxParticles = -4;  // counts as 0, from the next step on
    // The step is far shorter than the lifetime of 1 that a default Particle has, so the count
    // falls to 0 through the maximum and not through ageing.
    system->Simulate(0.0625f, false, false, false);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, FixedStepsSplitTheTimeIntoEqualStepsNoLongerThanTheFixedDelta) {
    ParticleSystem* system = MakeSystem();
    world.SetFixedDeltaTime(0.25f);
    // Emission every half second: one step of 1.25 s emits twice, five steps of 0.25 s
    // twice as well, but the particles of the split run are aged in between.
    system->Emission() = {true, 2};
    system->Main().startLifetime = 10;
    // Steps end at 0.25, 0.5, 0.75, 1 and 1.25 s. The particle born at 0.5 is aged by three more
    // steps, 10 - 0.75 = 9.25, and the one born at 1 by a single step, 9.75.
    system->Simulate(1.25f, false, true, true);
    std::vector<Particle> live = Read(*system);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].remainingLifetime, 9.25f);  // born after the second step
    EXPECT_EQ(live[1].remainingLifetime, 9.75f);  // after the fourth

    // The restart drops the earlier two particles. One undivided step ages first and emits last,
    // so both new ones keep the full 10.
    system->Simulate(1.25f, false, true, false);
    live = Read(*system);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].remainingLifetime, 10);
}

TEST_F(ParticleSystemTest, TheEmitterIsDeterministicAndStopsAtTheMaximum) {
    ParticleSystem* system = MakeSystem();
    system->Emission() = {true, 4};
    system->Main().maxParticles = 3;
    system->Main().startSpeed = 2;
    system->Main().startSize = 6;
    system->Main().startRotation = 30;
    system->Main().startColor = {1, 0, 0, 1};
    system->Main().simulationSpace = engine::ParticleSimulationSpace::World;
    system->Transform().SetPosition({100, 50, 0});
    // Four particles are due in one second at rate 4, but the maximum of 3 stops the last one.
    system->Simulate(1, false, true, false);
    const std::vector<Particle> live = Read(*system);
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0].position, (engine::Vector3{100, 50, 0}));
    ExpectNear(live[0].velocity, {0, 2, 0});                // the first leaves along +y
    // +y is 90 degrees, so the second direction is 227.5 degrees: 2 * cos gives -1.351 and 2 * sin
    // gives -1.4746.
    ExpectNear(live[1].velocity, {-1.3511f, -1.4746f, 0});  // then 137.5 degrees further
    EXPECT_EQ(live[2].startSize, 6);
    EXPECT_EQ(live[2].rotation, 30);
    EXPECT_EQ(live[2].CurrentColor(), (engine::Color32{255, 0, 0, 255}));

    system->Main().simulationSpace = engine::ParticleSimulationSpace::Local;
    // A quarter second at rate 4 yields one particle, enough for index 0. In local space its
    // position leaves out the object's own (100, 50, 0).
    system->Simulate(0.25f, false, true, false);
    EXPECT_EQ(Read(*system)[0].position, engine::Vector3::Zero());
}

TEST_F(ParticleSystemTest, ChildrenAreSimulatedOnlyWhenAsked) {
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child", &parent->Owner());
    const std::vector<Particle> one(1);
    child->SetParticles(one);
    parent->Simulate(0.5f, false, false, false);
    EXPECT_EQ(Read(*child)[0].remainingLifetime, 1);
    parent->Simulate(0.5f, true, false, false);
    EXPECT_EQ(Read(*child)[0].remainingLifetime, 0.5f);
}
