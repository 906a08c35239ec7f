// How a particle moves, grows, spins and changes colour, read back from what is drawn.
#include "ParticleFixture.h"

#include <algorithm>
#include <cmath>

using namespace loom;

namespace {

// Well away from the origin, so a particle drawn without its emitter's position shows up as a
// large offset.
const Vec2 kSource(360, 640);

class ParticleMotion : public ParticleFixture {
protected:
    // The emitter joins the scene before the caller has finished setting it up. That works because
    // nothing is emitted until the first step, so settings must be made before then.
    ParticleSystem* addEmitter(int total = 1) {
        ParticleSystem* ps = quietEmitter(total);
        ps->setPosition(kSource);
        scene->addChild(ps);
        return ps;
    }
    // Offset of the only particle from the source.
    Vec2 offset() {
        auto particles = drawn();
        // ASSERT cannot be used in a function that returns a value. The check records a failure
        // and goes on, and the next line keeps an empty list from being indexed.
        EXPECT_EQ(particles.size(), 1u);
        return particles.empty() ? Vec2() : particles[0].centre - kSource;
    }
};

struct Throw {
    float angle, speed;
    Vec2 gravity;
    int frames;
    Vec2 expected;  // from s = v t + g t^2 / 2
};

// One case per way of throwing a particle. Speed and angle give v, gravity gives g, and the life
// of 100 s keeps the particle from dying on the way.
class GravityMotion : public ParticleMotion, public ::testing::WithParamInterface<Throw> {};

TEST_P(GravityMotion, FollowsSpeedAngleAndGravity) {
    const Throw& t = GetParam();
    ParticleSystem* ps = addEmitter();
    ps->setAngle(t.angle);
    ps->setSpeed(t.speed);
    ps->setGravity(t.gravity);
    step(t.frames);
    Vec2 got = offset();
    // One frame of integration error at most.
    EXPECT_NEAR(got.x, t.expected.x, 2.0f);
    EXPECT_NEAR(got.y, t.expected.y, 2.0f);
}

// Angles run counter-clockwise from the right, so 90 is straight up. The first case moves 100 * 1
// across and -100 * 1 / 2 down; the third moves -50 + 20 / 2 = -40; the fourth has no speed, so
// its angle must not matter and it falls 200 * 0.25 / 2 = 25.
INSTANTIATE_TEST_SUITE_P(Throws, GravityMotion,
                         ::testing::Values(Throw{0, 100, {0, -100}, 60, {100, -50}},
                                           Throw{90, 200, {0, 0}, 30, {0, 100}},
                                           Throw{180, 50, {20, 0}, 60, {-40, 0}},
                                           Throw{45, 0, {0, -200}, 30, {0, -25}}));

TEST_F(ParticleMotion, RadialAccelerationPushesAwayFromTheSource) {
    ParticleSystem* ps = addEmitter();
    // At the source itself there is no direction away from it, so the particle is given a random
    // start to the left or right.
    ps->setPosVar({10, 0});
    ps->setRadialAccel(200);
    step();
    // The start is random, so the distance is measured after the first frame and the growth is
    // judged against it. The 59 frames that follow complete one second, and 200 * 1 / 2 adds 100.
    float r0 = offset().length();
    ASSERT_GT(r0, 0.01f);
    step(59);
    Vec2 o = offset();
    EXPECT_NEAR(o.length(), r0 + 100, 3.0f);  // a t^2 / 2 over one second
    EXPECT_NEAR(o.y, 0, 0.01f) << "straight out along the radius";
}

TEST_F(ParticleMotion, TangentialAccelerationTurnsCounterClockwise) {
    ParticleSystem* ps = addEmitter();
    ps->setPosVar({10, 0});
    ps->setTangentialAccel(100);
    // A start well away from the source, so that the short push below is nearly straight.
    float x0 = 0;
    // Seeds are tried in turn until the particle starts at least 5 from the source. The reset
    // removes the previous particle, and the seed is set before the step in which the new one is
    // born.
    for (uint32_t seed = 1; seed < 50 && std::fabs(x0) < 5; ++seed) {
        ps->resetSystem();
        ps->setRandomSeed(seed);
        step();
        x0 = offset().x;
    }
    ASSERT_GE(std::fabs(x0), 5);
    // With the frame already run in the loop this makes ten, a sixth of a second: 100 / 36 / 2 is
    // about 1.39.
    step(9);
    Vec2 o = offset();
    // A product above zero means that y has the sign of x, which covers a start on either side
    // with one check.
    EXPECT_GT(o.y * x0, 0) << "right of the source it moves up, left of it down";
    EXPECT_NEAR(std::fabs(o.y), 1.39f, 0.25f);  // a t^2 / 2 over a sixth of a second
}

// A particle on a circle around the source, with the offset it should have reached after the given
// frames.
struct Orbit {
    float startRadius, endRadius, life, degreesPerSecond;
    int frames;
    Vec2 expected;
};

class RadiusMotion : public ParticleMotion, public ::testing::WithParamInterface<Orbit> {};

// The angle is left at 0, so the particle starts to the right of the source. The radius runs
// evenly from start to end over the life, and positive degrees turn counter-clockwise.
TEST_P(RadiusMotion, CirclesTheSourceWhileTheRadiusChanges) {
    const Orbit& o = GetParam();
    ParticleSystem* ps = addEmitter();
    ps->setEmitterMode(EmitterMode::Radius);
    ps->setStartRadius(o.startRadius);
    ps->setEndRadius(o.endRadius);
    ps->setLife(o.life);
    ps->setRotatePerSecond(o.degreesPerSecond);
    step(o.frames);
    Vec2 got = offset();
    EXPECT_NEAR(got.x, o.expected.x, 1.0f);
    EXPECT_NEAR(got.y, o.expected.y, 1.0f);
}

// All three look after one second. In the second case that is half of the 2 s life, so the radius
// is halfway from 100 to 0.
INSTANTIATE_TEST_SUITE_P(Orbits, RadiusMotion,
                         ::testing::Values(Orbit{100, 100, 10, 90, 60, {0, 100}},     // a quarter turn
                                           Orbit{100, 0, 2, 0, 60, {50, 0}},           // halfway in
                                           Orbit{40, 40, 10, -180, 60, {-40, 0}}));    // half a turn back

TEST_F(ParticleMotion, ColourSizeAndSpinMoveFromStartToEndOverTheLife) {
    ParticleSystem* ps = addEmitter();
    ps->setLife(1);
    ps->setStartColor({1, 0, 0, 1});
    ps->setEndColor({0, 0, 1, 0});
    ps->setStartSize(10);
    ps->setEndSize(30);
    ps->setStartSpin(0);
    ps->setEndSpin(90);
    // 30 frames are half of the one-second life, so each value should be midway: colour 127.5 of
    // 255, size 20, rotation 45 degrees clockwise.
    step(30);
    auto particles = drawn();
    ASSERT_EQ(particles.size(), 1u);
    const DrawnParticle& p = particles[0];
    EXPECT_NEAR(p.color.r, 128, 2);
    EXPECT_EQ(p.color.g, 0);
    EXPECT_NEAR(p.color.b, 128, 2);
    EXPECT_NEAR(p.color.a, 128, 2);
    EXPECT_NEAR(p.size, 20, 0.5f);
    EXPECT_NEAR(p.rotation, 45, 1.0f);

    step(31);  // past its one second
    EXPECT_EQ(ps->getParticleCount(), 0);
}

// 1000 per second for 6 frames gives about 100 particles, within the pool of 200. The shortest
// life is 0.5 s, so none is lost before the measurement.
TEST_F(ParticleMotion, VariancesSpreadValuesWithinTheirBounds) {
    ParticleSystem* ps = addEmitter(200);
    ps->setEmissionRate(1000);
    ps->setLife(1);
    ps->setLifeVar(0.5f);
    ps->setStartSize(20);
    ps->setStartSizeVar(10);
    // With the end size tied to the start, a particle keeps its size, so the sizes drawn are the
    // ones chosen at birth: 20 plus or minus 10.
    ps->setEndSize(EmitterDefinition::kEndSizeEqualsStart);
    ps->setStartColor({0.5f, 0.5f, 0.5f, 1});
    ps->setStartColorVar({0.25f, 0, 0, 0});
    ps->setEndColor({0.5f, 0.5f, 0.5f, 1});
    ps->setEndColorVar({0.25f, 0, 0, 0});
    ps->setPosVar({30, 0});
    step(6);
    auto particles = drawn();
    ASSERT_GE(particles.size(), 90u);
    // The minima start high and the maxima low, so the first particle replaces them.
    float minSize = 1e9f, maxSize = 0, minX = 1e9f, maxX = -1e9f;
    int minRed = 255, maxRed = 0;
    for (const auto& p : particles) {
        minSize = std::min(minSize, p.size);
        maxSize = std::max(maxSize, p.size);
        minX = std::min(minX, p.centre.x - kSource.x);
        maxX = std::max(maxX, p.centre.x - kSource.x);
        minRed = std::min<int>(minRed, p.color.r);
        maxRed = std::max<int>(maxRed, p.color.r);
        // Height has no variance and the emitter has no speed, so the particles stay level with
        // the source. Green has no variance either.
        EXPECT_NEAR(p.centre.y, kSource.y, 0.01f);
        EXPECT_EQ(p.color.g, 128);
    }
    EXPECT_GE(minSize, 10 - 0.01f);
    EXPECT_LE(maxSize, 30 + 0.01f);
    // The bounds alone would also pass if the variances were ignored. The spreads are therefore
    // checked too, against about half the full width or less: 10 of 20 here, 30 of 60 for x.
    EXPECT_GT(maxSize - minSize, 10) << "the sizes vary";
    EXPECT_GE(minX, -30.01f);
    EXPECT_LE(maxX, 30.01f);
    EXPECT_GT(maxX - minX, 30);
    // Red lies between 0.25 and 0.75, which is 63.75 to 191.25 of 255. Start and end vary within
    // the same range, so a mix of the two cannot leave it.
    EXPECT_GE(minRed, 63);
    EXPECT_LE(maxRed, 192);
    EXPECT_GT(maxRed - minRed, 40);
}

} // namespace
