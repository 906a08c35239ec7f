// Effects are shown as copies of emitters loaded once; a copy must carry every setting
// and read no file.
#include "ParticleFixture.h"
#include "support/TempFolder.h"

#include <filesystem>

using namespace loom;

namespace {

using ParticleClone = ParticleFixture;

// The settings are changed after loading, so a copy rebuilt from the plist would show the loaded
// values, such as a rate of 50 instead of 33, and fail.
TEST_F(ParticleClone, CarriesTheTemplatesSettingsIncludingChangedOnes) {
    RefPtr<ParticleSystem> tmpl = ParticleSystem::create("spark/spark.plist");
    tmpl->setStartColor({1, 0.502f, 0, 1});
    tmpl->setEndColor({0.753f, 0.251f, 0, 1});
    tmpl->setEmissionRate(33);
    tmpl->setPositionType(PositionType::Grouped);
    tmpl->setAutoRemoveOnFinish(true);

    ParticleSystem* copy = tmpl->clone();
    ASSERT_NE(copy, tmpl.get());
    // The definition also holds the end colour and the position type, which have no check of their
    // own here.
    EXPECT_EQ(copy->getDefinition(), tmpl->getDefinition());
    EXPECT_EQ(copy->getStartColor(), (Color4F{1, 0.502f, 0, 1}));
    EXPECT_EQ(copy->getEmissionRate(), 33);
    // Comparing pointers shows that the copy shares the template's texture and has not decoded a
    // second one.
    EXPECT_EQ(copy->getTexture(), tmpl->getTexture());
    EXPECT_TRUE(copy->isAutoRemoveOnFinish());
    EXPECT_TRUE(copy->isActive());

    // Changing the copy leaves the template alone.
    copy->setStartColor({0, 1, 0, 1});
    EXPECT_EQ(tmpl->getStartColor(), (Color4F{1, 0.502f, 0, 1}));
}

// The template is run for 20 frames, a third of a second, and then stopped, so it has live
// particles, elapsed time and an inactive state. None of the three may pass to the copy.
TEST_F(ParticleClone, StartsFreshWhateverTheTemplateDid) {
    ParticleSystem* tmpl = ParticleSystem::create("spark/spark.plist");
    tmpl->setDuration(-1);
    scene->addChild(tmpl);
    step(20);
    ASSERT_GT(tmpl->getParticleCount(), 0);
    tmpl->stopSystem();

    ParticleSystem* copy = tmpl->clone();
    EXPECT_EQ(copy->getParticleCount(), 0);
    EXPECT_EQ(copy->getElapsed(), 0);
    EXPECT_TRUE(copy->isActive());
}

TEST_F(ParticleClone, NeedsNoFile) {
    namespace fs = std::filesystem;
    // Declared outside the block so that the emitter outlives the folder its files came from.
    RefPtr<ParticleSystem> tmpl;
    {
        TempFolder dir;
        ASSERT_TRUE(dir.valid());
        fs::copy_file(fs::path(LOOM_TEST_DATA_DIR) / "particles/spark/spark.plist", dir.path() / "spark.plist");
        fs::copy_file(fs::path(LOOM_TEST_DATA_DIR) / "particles/spark/spark.png", dir.path() / "spark.png");
        tmpl = ParticleSystem::create(dir.file("spark.plist"));
    }  // the files are gone from here on

    ParticleSystem* copy = tmpl->clone();
    EXPECT_EQ(copy->getDefinition(), tmpl->getDefinition());
    // A width of 6 is that of spark.png. The soft dot used for a missing picture is wider than 8,
    // so a copy that had fallen back to it would be noticed.
    EXPECT_EQ(copy->getTexture()->getPixelsWide(), 6);
    scene->addChild(copy);
    step(10);
    EXPECT_GT(copy->getParticleCount(), 0);
    // A failed load writes a log line, so an empty log shows that the copy did not look for the
    // deleted files.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ParticleClone, CopiesMadeFromTheDefinitionAlsoMatch) {
    ParticleSystem* tmpl = ParticleSystem::create("ring/ring.plist");
    // Loading the ring logs its missing picture once. That line is dropped here so that the last
    // check sees only what createWithDefinition adds.
    logLines.clear();
    ParticleSystem* copy = ParticleSystem::createWithDefinition(tmpl->getDefinition(), tmpl->getTexture());
    EXPECT_EQ(copy->getDefinition(), tmpl->getDefinition());
    EXPECT_EQ(copy->getTexture(), tmpl->getTexture());
    EXPECT_TRUE(logLines.empty()) << "the missing picture is not looked for again";
}

// Two copies get seed 7 and the third keeps whatever seed it was given. All stand at the same
// position, so their particles can be compared by centre without taking out an offset.
TEST_F(ParticleClone, SameSeedSameSparksOtherwiseDifferent) {
    RefPtr<ParticleSystem> tmpl = ParticleSystem::create("spark/spark.plist");
    ParticleSystem* a = tmpl->clone();
    ParticleSystem* b = tmpl->clone();
    ParticleSystem* c = tmpl->clone();
    // The seed has to be set before the first step, because random values are drawn as particles
    // are born.
    a->setRandomSeed(7);
    b->setRandomSeed(7);
    for (ParticleSystem* ps : {a, b, c}) {
        ps->setPosition(360, 640);
        scene->addChild(ps);
    }
    step(15);
    ASSERT_EQ(renderer.calls.size(), 3u);
    // The copies were added in the order a, b, c, and their draw calls are taken to come in that
    // order.
    auto pa = drawn(0), pb = drawn(1), pc = drawn(2);
    ASSERT_EQ(pa.size(), pb.size());
    ASSERT_FALSE(pa.empty());
    // A different number of particles already proves a difference. Otherwise one unequal centre is
    // enough, and the index check in the loop keeps a shorter third list from being read past its
    // end.
    bool anyDifferent = pa.size() != pc.size();
    for (size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].centre, pb[i].centre);
        EXPECT_EQ(pa[i].size, pb[i].size);
        EXPECT_EQ(pa[i].color, pb[i].color);
        if (i < pc.size() && !(pa[i].centre == pc[i].centre)) anyDifferent = true;
    }
    EXPECT_TRUE(anyDifferent) << "two copies of one effect should not look identical";
}

} // namespace
