/*
 * Loads emitters from plist files and dictionaries and checks the definition, the picture and the
 * log lines that result. ParticleFixture points the resource root at the particle test data and
 * collects log output, so each test can tell a quiet default from a reported problem. Most tests
 * stop at the loaded definition; those for broken and flooding files also put the emitter in the
 * running scene and step it, to show that what was loaded can be run. Bad input is expected to
 * give a usable system, with values replaced by defaults or held to a cap, and not a null pointer.
 */
#include "ParticleFixture.h"

#include "render/Texture.h"

using namespace loom;

namespace {

using ParticleLoading = ParticleFixture;

TEST_F(ParticleLoading, ReadsEveryKeyOfAGravityEmitter) {
    ParticleSystem* ps = ParticleSystem::create("spark/spark.plist");
    ASSERT_NE(ps, nullptr);
    const EmitterDefinition& d = ps->getDefinition();
    EXPECT_EQ(d.totalParticles, 40);
    EXPECT_FLOAT_EQ(d.duration, 1.5f);
    EXPECT_EQ(d.mode, EmitterMode::Gravity);
    EXPECT_FLOAT_EQ(d.angle, 90);
    EXPECT_FLOAT_EQ(d.angleVar, 30);
    EXPECT_FLOAT_EQ(d.speed, 120);
    EXPECT_FLOAT_EQ(d.speedVar, 20);
    EXPECT_FLOAT_EQ(d.life, 0.8f);
    EXPECT_FLOAT_EQ(d.lifeVar, 0.2f);
    EXPECT_FLOAT_EQ(d.startSize, 24);
    EXPECT_FLOAT_EQ(d.startSizeVar, 4);
    EXPECT_FLOAT_EQ(d.endSize, 6);
    EXPECT_FLOAT_EQ(d.endSizeVar, 2);
    EXPECT_FLOAT_EQ(d.startSpinVar, 10);
    EXPECT_FLOAT_EQ(d.endSpin, 180);
    EXPECT_EQ(d.startColor, (Color4F{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(d.startColorVar, (Color4F{0, 0.1f, 0.1f, 0}));
    EXPECT_EQ(d.endColor, (Color4F{1, 0.2f, 0, 0}));
    EXPECT_EQ(d.gravity, Vec2(0, -300));
    EXPECT_FLOAT_EQ(d.tangentialAccel, 15);
    EXPECT_FLOAT_EQ(d.tangentialAccelVar, 5);
    EXPECT_EQ(d.posVar, Vec2(8, 3));
    EXPECT_TRUE(d.additive);
    EXPECT_EQ(d.positionType, PositionType::Free);
    // No emissionRate key: the pool of 40 refills once per 0.8 s lifespan.
    EXPECT_FLOAT_EQ(d.emissionRate, 50);
    // A loaded emitter is active at once, before it is added to a scene or stepped.
    EXPECT_TRUE(ps->isActive());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ParticleLoading, ReadsARadiusEmitter) {
    ParticleSystem* ps = ParticleSystem::create("ring/ring.plist");
    const EmitterDefinition& d = ps->getDefinition();
    EXPECT_EQ(d.mode, EmitterMode::Radius);
    EXPECT_FLOAT_EQ(d.startRadius, 90);  // maxRadius
    EXPECT_FLOAT_EQ(d.startRadiusVar, 5);
    EXPECT_FLOAT_EQ(d.endRadius, 10);    // minRadius
    EXPECT_FLOAT_EQ(d.rotatePerSecond, 180);
    EXPECT_FLOAT_EQ(d.endSize, EmitterDefinition::kEndSizeEqualsStart);
    EXPECT_FLOAT_EQ(d.duration, -1);
    EXPECT_FALSE(d.additive);  // blendFuncDestination 771
    EXPECT_EQ(d.positionType, PositionType::Grouped);
}

TEST_F(ParticleLoading, PictureComesFromBesideThePlist) {
    ParticleSystem* ps = ParticleSystem::create("spark/spark.plist");
    Texture* t = ps->getTexture();
    ASSERT_NE(t, nullptr);
    // The 6 by 4 size tells the file's own picture from the fallback dot, which is more than 8
    // pixels wide.
    EXPECT_EQ(t->getPixelsWide(), 6);
    EXPECT_EQ(t->getPixelsHigh(), 4);
    // Two emitters of one file share one decoded picture.
    EXPECT_EQ(ParticleSystem::create("spark/spark.plist")->getTexture(), t);
}

TEST_F(ParticleLoading, MissingPictureGivesASoftDotAndOneLogLine) {
    ParticleSystem* ps = ParticleSystem::create("ring/ring.plist");
    Texture* dot = ps->getTexture();
    ASSERT_NE(dot, nullptr);
    // The count is asserted before logLines[0] is read, as indexing an empty vector would be
    // undefined.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no-such-picture.png"), std::string::npos);

    const int w = dot->getPixelsWide(), h = dot->getPixelsHigh();
    // With more than 8 pixels across, w / 4 is at least 2, so the sample taken off centre below is
    // a different pixel from the middle one.
    ASSERT_GT(w, 8);
    EXPECT_GE(dot->pixelAt(w / 2, h / 2).a, 250) << "opaque in the middle";
    EXPECT_EQ(dot->pixelAt(0, 0).a, 0) << "clear in the corners";
    // The middles of the top and left edges lie equally far from the centre of a round picture, so
    // their alpha has to match.
    EXPECT_EQ(dot->pixelAt(w / 2, 0).a, dot->pixelAt(0, h / 2).a) << "round";
    // This pixel is three quarters of the way across, midway between the centre and the right
    // edge. A hard disc would give 0 or 255 here.
    uint8_t halfway = dot->pixelAt(w / 2 + w / 4, h / 2).a;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 255) << "soft, not a hard disc";
}

// A dictionary that names no picture is not an error, unlike one that names a missing file, so
// nothing is logged. The texture pointer equals that of an emitter made without any dictionary,
// which shows that the dot is shared and not built for each emitter.
TEST_F(ParticleLoading, DictionaryWithoutPictureUsesTheDotQuietly) {
    ValueMap dict{{"maxParticles", 5}, {"particleLifespan", 1.0}};
    ParticleSystem* ps = ParticleSystem::createWithDictionary(dict, "spark/");
    EXPECT_EQ(ps->getTotalParticles(), 5);
    EXPECT_EQ(ps->getTexture(), ParticleSystem::createWithTotalParticles(1)->getTexture());
    EXPECT_TRUE(logLines.empty());
}

// The base directory has no trailing slash here, so loading has to join the two parts into
// spark/spark.png itself.
TEST_F(ParticleLoading, DictionaryFindsItsPictureInBaseDir) {
    ValueMap dict{{"maxParticles", 5}, {"textureFileName", "spark.png"}};
    ParticleSystem* ps = ParticleSystem::createWithDictionary(dict, "spark");
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 6);
    EXPECT_TRUE(logLines.empty());
}

struct BadFile {
    const char* name;
    const char* file;
};

// ParticleFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class BrokenEmitterFile : public ParticleFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BrokenEmitterFile, GivesAnEmptySystemAndOneLogLine) {
    // The RefPtr keeps the system alive once the holder has dropped it. Without it, the particle
    // count read after the steps could touch a freed object.
    RefPtr<ParticleSystem> ps = ParticleSystem::create(GetParam().file);
    ASSERT_NE(ps.get(), nullptr);
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(ps->getTotalParticles(), 0);
    EXPECT_FALSE(ps->isActive());

    // It runs and draws like any emitter, showing nothing, and an effect that asked
    // for it to go away when done sees it go at once.
    Node* holder = Node::create();
    scene->addChild(holder);
    holder->addChild(ps);
    // With no particles to wait for, the system counts as finished on its own, and the empty
    // holder after the steps shows that it was removed.
    ps->setAutoRemoveOnFinish(true);
    step(3);
    EXPECT_EQ(ps->getParticleCount(), 0);
    // The renderer clears its calls at the start of each frame, so this speaks for the last of the
    // three frames.
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    // Still the one line from loading: running an empty system reports nothing more.
    EXPECT_EQ(logLines.size(), 1u);
}

// The files fail at different stages: opening, parsing, the type of the root, and a required key.
// All four must end in the same empty system.
INSTANTIATE_TEST_SUITE_P(Files, BrokenEmitterFile,
                         ::testing::Values(BadFile{"Missing", "nowhere/test1.plist"},
                                           BadFile{"NotWellFormed", "broken.plist"},
                                           BadFile{"ArrayAtTheRoot", "array-root.plist"},
                                           BadFile{"NoMaxParticles", "no-particles.plist"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Two billion still fits in a 32-bit int, so it is the cap that lowers the count here and not an
// overflow.
TEST_F(ParticleLoading, AbsurdParticleCountIsKeptToTheCap) {
    ValueMap dict{{"maxParticles", 2000000000}, {"particleLifespan", 1.0}};
    ParticleSystem* ps = ParticleSystem::createWithDictionary(dict, "");
    EXPECT_EQ(ps->getTotalParticles(), EmitterDefinition::kMaxParticles);
    EXPECT_EQ(logLines.size(), 1u);
    // The setter has a lower bound as well: a negative count becomes 0.
    ps->setTotalParticles(-5);
    EXPECT_EQ(ps->getTotalParticles(), 0);
}

// A file asking for a million particles, emitted at 1e30 a second and living for ever: the pool
// and the rate are kept to their caps with a line each, and the emitter fills its pool within two
// frames and then holds it there.
TEST_F(ParticleLoading, AFloodingEmitterFileIsKeptToThePoolAndRateCaps) {
    ParticleSystem* ps = ParticleSystem::create("flood.plist");
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), EmitterDefinition::kMaxParticles);
    EXPECT_EQ(ps->getEmissionRate(), EmitterDefinition::kMaxEmissionRate);
    // Each cap logs its own line, and the order matters below: the first has to name the file and
    // the second has to speak of the rate.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("flood.plist"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find("a second"), std::string::npos) << logLines[1];
    scene->addChild(ps);
    // Two frames are 1/30 s, so even the capped rate has to deliver kMaxParticles within that
    // time.
    step(2);
    EXPECT_EQ(ps->getParticleCount(), EmitterDefinition::kMaxParticles);
    step(3);
    EXPECT_EQ(ps->getParticleCount(), EmitterDefinition::kMaxParticles);
    // The caps are reported at loading and not again while the emitter runs.
    EXPECT_EQ(logLines.size(), 2u);
}

// The bad numbers are given as strings that a text-to-double conversion may accept as nan or
// infinity, so they have to be filtered after reading. Absent does not mean zero for every key:
// life and speed fall back to 0, but duration to -1.
TEST_F(ParticleLoading, NumbersThatAreNotFiniteReadAsAbsent) {
    ValueMap dict{{"maxParticles", 3}, {"particleLifespan", "nan"}, {"speed", "inf"}, {"duration", "nan"}};
    const EmitterDefinition& d = ParticleSystem::createWithDictionary(dict, "")->getDefinition();
    EXPECT_EQ(d.life, 0);
    EXPECT_EQ(d.speed, 0);
    EXPECT_EQ(d.duration, -1);
    // With no emissionRate key the rate is the pool divided by the lifespan, which would be 3 / 0
    // here. The expected 0 shows that this division is guarded.
    EXPECT_EQ(d.emissionRate, 0);
}

// A position type past int's range is no type the file could mean: particles stay free.
TEST_F(ParticleLoading, PositionTypeOutOfRangeIsFree) {
    // Converting a double outside int's range to int is undefined in C++, so the range has to be
    // checked before the cast, at both ends.
    for (double type : {1e30, -1e30}) {
        ValueMap dict{{"maxParticles", 3}, {"positionType", type}};
        EXPECT_EQ(ParticleSystem::createWithDictionary(dict, "")->getDefinition().positionType, PositionType::Free)
            << type;
    }
}

} // namespace
