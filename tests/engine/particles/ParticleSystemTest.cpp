/*
 * Runs particle systems built from YAML fields and compares counts and positions with values
 * worked out by hand or taken from a second system. RunFor moves the simulation on, and the tests
 * read the particles directly between runs. The systems stand at x = 10, so positions also show
 * that particles are placed in the world and not around the origin.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

class Particles : public Testing::EngineTest {
protected:
    Ref<ParticleSystem> System(const std::string& fields) {
        return Spawn("{position: [10, 0, 0], ParticleSystem: {" + fields + "}}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, EmittedByHandTheyCanBeWrittenAndDieOnTime) {
    const auto system = System("playsOnEnable: false, maxParticles: 3, lifetime: 1, speed: 2, spread: 0, gravity: 4");
    // The request for a billion is cut to maxParticles.
    system->Emit(1'000'000'000);
    ASSERT_EQ(system->ParticleCount(), 3);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_EQ(system->Particles()[0].remainingLifetime, system->StartLifetime());

    system->Particles()[1].position = {0, 5, 0};
    RunFor(0.5f);
    // After half a second the height is 2 * 0.5 - 4 * 0.5² / 2 = 0.5. The particle moved by hand
    // gains the same from its new height of 5.
    EXPECT_LT(glm::distance(system->Particles()[0].position, Vector3(10, 0.5f, 0)), 1e-3f);
    EXPECT_LT(glm::distance(system->Particles()[1].position, Vector3(0, 5.5f, 0)), 1e-3f);
    RunFor(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(Particles, AOneShotEmitsItsBurstAndRateOnceAndAgainWhenReused) {
    const auto system = System("loops: false, duration: 1, burst: 5, rate: 10, lifetime: 9");
    for (int use = 0; use < 2; ++use) {
        RunFor(3);
        // 5 from the burst and 10 from one second of rate make 15, and a lifetime of 9 keeps them
        // all. The second use gives 15 again, not 30, so the old ones must be gone.
        EXPECT_EQ(system->ParticleCount(), 15);
        EXPECT_FALSE(system->IsEmitting());
        system->GetSceneObject()->SetActive(false);
        system->GetSceneObject()->SetActive(true);
    }
}

TEST_F(Particles, ASystemGivenAnothersSeedAndTimeCarriesOnForIt) {
    const std::string fields = "rate: 7, lifetime: [1, 2], speed: [1, 3], spread: 90, drag: 1, gravity: 2";
    const auto first = System(fields);
    RunFor(5.25f);
    const auto second = System(fields);
    EXPECT_NE(second->Seed(), first->Seed());

    second->Stop();
    second->SetSeed(first->Seed());
    second->SetPlaybackTime(first->PlaybackTime());
    second->Play();
    RunFor(0.5f);
    ASSERT_GT(first->ParticleCount(), 5);
    ASSERT_EQ(second->ParticleCount(), first->ParticleCount());
    for (int i = 0; i < first->ParticleCount(); ++i) {
        EXPECT_LT(glm::distance(first->Particles()[i].position, second->Particles()[i].position), 1e-3f);
    }
}

}  // namespace
}  // namespace Engine
