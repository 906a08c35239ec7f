// How many particles live, when emission stops, and when a finished emitter leaves.
#include "ParticleFixture.h"

using namespace loom;

namespace {

// One emitter set-up and the number of particles it should have after a given number of frames, at
// 60 frames per second.
struct Flow {
    const char* name;
    float rate;  // 0: from maxParticles / life
    int total;
    float life;
    float duration;
    int frames;
    int expected;  // particles alive then
};

class EmissionCount : public ParticleFixture, public ::testing::WithParamInterface<Flow> {};

TEST_P(EmissionCount, MatchesRateCapacityAndLife) {
    const Flow& f = GetParam();
    ValueMap dict{{"maxParticles", f.total}, {"particleLifespan", f.life}, {"duration", f.duration},
                  {"startParticleSize", 4.0}, {"startColorAlpha", 1.0}};
    // With a rate of 0 the key is left out altogether, so the loader has to work the rate out from
    // capacity and life.
    if (f.rate > 0) dict["emissionRate"] = f.rate;
    ParticleSystem* ps = ParticleSystem::createWithDictionary(dict, "");
    scene->addChild(ps);
    step(f.frames);
    // Births fall on whole frames, so the count may be one off at the moment of looking. The
    // capacity checked next has no such slack.
    EXPECT_NEAR(ps->getParticleCount(), f.expected, 1);
    EXPECT_LE(ps->getParticleCount(), f.total);
    EXPECT_EQ(static_cast<int>(drawn().size()), ps->getParticleCount());
}

// In order: 10 per second for 1 s is 10; 100 per second would pass 20 but the pool stops it; 10
// per second living 0.5 s settle at 5; 30 particles over 3 s of life give 10 per second; 20 per
// second for 0.5 s is 10, all alive at 2 s because they live for 5.
INSTANTIATE_TEST_SUITE_P(
    Flows, EmissionCount,
    ::testing::Values(Flow{"TenPerSecondForASecond", 10, 100, 5, -1, 60, 10},
                      Flow{"CappedByCapacity", 100, 20, 5, -1, 60, 20},
                      Flow{"SteadyStateIsRateTimesLife", 10, 100, 0.5f, -1, 120, 5},
                      Flow{"RateFromCapacityAndLife", 0, 30, 3, -1, 60, 10},
                      Flow{"StopsAtTheEndOfTheDuration", 20, 100, 5, 0.5f, 120, 10}),
    [](const auto& p) { return std::string(p.param.name); });

class EmitterLife : public ParticleFixture {
protected:
    // Emits for half a second; each particle lives a quarter.
    ParticleSystem* shortBurst() {
        // At 30 per second and a life of 0.25 s, seven or eight particles are alive at once, so
        // the pool of 50 does not limit the emission.
        ParticleSystem* ps = quietEmitter(50);
        ps->setEmissionRate(30);
        ps->setLife(0.25f);
        ps->setDuration(0.5f);
        return ps;
    }
};

TEST_F(EmitterLife, AutoRemoveWaitsForTheDurationAndTheLastParticle) {
    Node* holder = Node::create();
    scene->addChild(holder);
    ParticleSystem* ps = shortBurst();
    ps->setAutoRemoveOnFinish(true);
    holder->addChild(ps);
    // Holds the emitter after its parent lets go of it, so that it can still be asked about its
    // state. The count of 1 at the end is this reference.
    RefPtr<ParticleSystem> watch = ps;

    step(27);  // 0.45 s
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParent(), holder);
    // Particles born shortly before 0.5 s live until about 0.75 s, so at 0.6 s emission is over
    // while the emitter must still be in place to draw them.
    step(9);  // 0.6 s: no longer emitting, particles still alive
    EXPECT_FALSE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), holder);
    step(30);  // 1.1 s
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(watch->getReferenceCount(), 1u) << "nothing but this test holds it any more";
}

TEST_F(EmitterLife, WithoutAutoRemoveAFinishedEmitterStays) {
    ParticleSystem* ps = shortBurst();
    scene->addChild(ps);
    // 90 frames are 1.5 s, well past the 0.75 s at which the last particle dies.
    step(90);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), scene);
}

// Auto-removal is on, but a duration of -1 has no end to wait for. After 10 s, twenty times the
// usual burst, the emitter must still be there and emitting.
TEST_F(EmitterLife, ForeverMeansForever) {
    ParticleSystem* ps = shortBurst();
    ps->setDuration(-1);
    ps->setAutoRemoveOnFinish(true);
    scene->addChild(ps);
    step(600);
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParent(), scene);
    EXPECT_GT(ps->getParticleCount(), 0);
}

TEST_F(EmitterLife, StopLetsParticlesLiveOutAndResetStartsAfresh) {
    ParticleSystem* ps = shortBurst();
    ps->setDuration(-1);
    scene->addChild(ps);
    step(6);
    int before = ps->getParticleCount();
    ASSERT_GT(before, 0);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    // Nine frames in all are 0.15 s, less than the 0.25 s life, so even the oldest particle is
    // still alive.
    step(3);
    EXPECT_EQ(ps->getParticleCount(), before) << "no new ones, the old ones live on";
    // The youngest particle was born by 0.1 s and is gone by about 0.35 s. By now 29 frames, or
    // 0.48 s, have passed.
    step(20);
    EXPECT_EQ(ps->getParticleCount(), 0);

    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getElapsed(), 0);
    // The same six frames as the first run must give the same count, give or take one, with
    // nothing carried over from before the reset.
    step(6);
    EXPECT_NEAR(ps->getParticleCount(), before, 1);
}

// Time reaches an emitter through the scene it belongs to. One that is merely held by a reference
// can wait as a template without using up its duration.
TEST_F(EmitterLife, ATemplateOutsideTheSceneNeverRuns) {
    RefPtr<ParticleSystem> keep = shortBurst();
    step(60);
    EXPECT_EQ(keep->getParticleCount(), 0);
    EXPECT_TRUE(keep->isActive());
    EXPECT_EQ(keep->getElapsed(), 0);
}

TEST_F(EmitterLife, TakenOutOfTheSceneItPauses) {
    RefPtr<ParticleSystem> ps = shortBurst();
    ps->setDuration(-1);
    scene->addChild(ps);
    step(6);
    int count = ps->getParticleCount();
    // The reference keeps the emitter alive while it has no parent, and false takes it out without
    // the cleanup.
    ps->removeFromParentAndCleanup(false);
    step(60);
    // The particles live for a quarter of a second, so had time gone on during these 60 frames
    // none of the old ones would be left.
    EXPECT_EQ(ps->getParticleCount(), count);
    scene->addChild(ps);
    step(60);
    EXPECT_GT(ps->getParticleCount(), 0);
    // Six frames before and 60 after make 66. The 60 spent outside the scene are not counted.
    EXPECT_NEAR(ps->getElapsed(), 66 * kFrame, 0.001f) << "no time passed while it was out";
}

} // namespace
