// The board draws from lrand48 and a seeded level must replay the same whatever is on
// screen, so running effects must leave that generator (and rand) exactly where it was.
#include "ParticleFixture.h"

#include <cstdlib>

using namespace loom;

namespace {

using ParticleRandomness = ParticleFixture;

std::vector<long> lrandSequence(long seed, int n) {
    srand48(seed);
    std::vector<long> out;
    for (int i = 0; i < n; ++i) out.push_back(lrand48());
    return out;
}

std::vector<int> randSequence(unsigned seed, int n) {
    srand(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(rand());
    return out;
}

TEST_F(ParticleRandomness, EffectsLeaveTheBoardGeneratorsAlone) {
    const std::vector<long> expectedLrand = lrandSequence(20240611, 8);
    const std::vector<int> expectedRand = randSequence(77, 8);

    srand48(20240611);
    srand(77);
    // Every kind of randomness an emitter has: variances of all sorts, both modes.
    ParticleSystem* spark = ParticleSystem::create("spark/spark.plist");
    spark->setDuration(-1);
    spark->setPosition(200, 200);
    scene->addChild(spark);
    ParticleSystem* ring = ParticleSystem::create("ring/ring.plist");
    scene->addChild(ring);
    scene->addChild(spark->clone());
    step(120);
    ASSERT_GT(spark->getParticleCount(), 0);
    ASSERT_GT(ring->getParticleCount(), 0);

    std::vector<long> gotLrand;
    for (int i = 0; i < 8; ++i) gotLrand.push_back(lrand48());
    std::vector<int> gotRand;
    for (int i = 0; i < 8; ++i) gotRand.push_back(rand());
    EXPECT_EQ(gotLrand, expectedLrand);
    EXPECT_EQ(gotRand, expectedRand);
}

TEST_F(ParticleRandomness, ARunReplaysWhenEmittersAreMadeInTheSameOrder) {
    // Seeds come from a fixed sequence, so two emitters made one after the other differ,
    // and reseeding brings an emitter back to the very same sparks.
    ParticleSystem* ps = ParticleSystem::create("spark/spark.plist");
    ps->setRandomSeed(99);
    scene->addChild(ps);
    step(10);
    auto first = drawn();
    ps->resetSystem();
    ps->setRandomSeed(99);
    step(10);
    auto second = drawn();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].centre, second[i].centre);
}

} // namespace
