// The particle effects: the 36 effects read once from the content (their emitter definitions
// at once or when first shown, leaving the seeds of later emitters alone), copies shown with their
// placement, delays, movement and candy colours, one-shot nodes leaving after 4 s, and broken
// or missing effect files giving empty effects.
#include "GameData/ParticleMgr.h"
#include "PlayGame/CandyTypes.h"
#include "support/TempFolder.h"

#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "particles/ParticleRandom.h"
#include "particles/ParticleSystem.h"
#include "render/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using loom::Color4F;
using loom::ParticleSystem;

// Fixed length of one simulated frame. The frame counts in the tests follow from it: 0.25 s is 15
// steps, 0.5 s is 30 and 4 s is 240.
constexpr float kFrame = 1.0f / 60;

// Turns 0..255 channels into the 0..1 floats Color4F holds, with full alpha: 128 becomes about
// 0.502. The f suffix matters, since an int division would give 0 for everything below 255.
Color4F rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Allows a small rounding difference per channel. EXPECT rather than ASSERT lets a failure report
// all the channels that differ, and `what` names the case inside a loop.
void expectColor(const Color4F& actual, const Color4F& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

// The emitters of an effect node, in the order they were added.
std::vector<ParticleSystem*> emittersOf(loom::Node* node) {
    // A snapshot of raw pointers the node keeps alive. Take it again after a step that adds a
    // delayed emitter or removes a finished one.
    std::vector<ParticleSystem*> out;
    for (loom::Node* child : node->getChildren()) {
        if (auto* emitter = dynamic_cast<ParticleSystem*>(child)) out.push_back(emitter);
    }
    return out;
}

// One emitter line of a data.xml: words 0..8.
struct Placement {
    // The initialisers are positional, so this order is the order of the words in the file. Words
    // left out keep their defaults: `{10}` changes the rate alone, and `{100, 1, 500}` adds a
    // delay of half a second.
    int rate = 100, additive = 1, delayMs = 0, rotation = 0, x = 0, y = 0, moveMs = 0, moveX = 0, moveY = 0;
};

// The root's attributes come in as ready text, so a test can rename, reorder or omit them. The
// words are written under the plain names a to i, in Placement's order.
std::string dataXml(const std::string& rootAttributes, const std::vector<Placement>& emitters) {
    std::string xml = "<?xml version=\"1.0\"?>\n<effect " + rootAttributes + ">\n";
    for (const Placement& p : emitters) {
        xml += "<emitter><a>" + std::to_string(p.rate) + "</a><b>" + std::to_string(p.additive) + "</b><c>" +
               std::to_string(p.delayMs) + "</c><d>" + std::to_string(p.rotation) + "</d><e>" + std::to_string(p.x) +
               "</e><f>" + std::to_string(p.y) + "</f><g>" + std::to_string(p.moveMs) + "</g><h>" +
               std::to_string(p.moveX) + "</h><i>" + std::to_string(p.moveY) + "</i></emitter>\n";
    }
    return xml + "</effect>\n";
}

// An emitter definition that emits for ever, in one colour that tells the emitters apart.
std::string emitterPlist(double red, int positionType = 0) {
    // The given red goes into both the start and the end colour, so a copy can be traced to its
    // file by either. Destination blend factor 1 makes the definition additive, which lets a test
    // see a placement with additive 0 switch it off.
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>20</integer>"
           "<key>duration</key><real>-1</real>"
           "<key>particleLifespan</key><real>0.5</real>"
           "<key>startParticleSize</key><real>8</real>"
           "<key>speed</key><real>40</real>"
           "<key>startColorRed</key><real>" + std::to_string(red) + "</real>"
           "<key>startColorGreen</key><real>0.25</real>"
           "<key>startColorBlue</key><real>0.75</real>"
           "<key>startColorAlpha</key><real>1</real>"
           "<key>finishColorRed</key><real>" + std::to_string(red) + "</real>"
           "<key>finishColorGreen</key><real>0.5</real>"
           "<key>finishColorBlue</key><real>0.5</real>"
           "<key>finishColorAlpha</key><real>0</real>"
           "<key>blendFuncDestination</key><integer>1</integer>"
           "<key>positionType</key><integer>" + std::to_string(positionType) + "</integer>"
           "</dict></plist>\n";
}

// Runs each test on the real content with a fresh manager and an empty running scene. A test that
// wants content of its own writes it to a TempFolder and calls useResources before it asks for the
// manager.
class ParticleMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = loom::FileUtils::getInstance();
        // FileUtils is shared by the whole process, so its root and search paths are kept here for
        // TearDown to put back.
        _oldRoot = files.getResourceRoot();
        _oldPaths = files.getSearchPaths();
        files.setResourceRoot(LOOM_RESOURCES_DIR);
        // With a search path left over from elsewhere, a file missing on purpose from a test's
        // folder could still be found.
        files.setSearchPaths({});
        loom::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        // A manager left by an earlier test would keep the effects it has read, whatever the root
        // is now, and the first loading test needs to see that none exists.
        ParticleMgr::purgeInstance();
        loom::Director::getInstance().reset();
        scene = loom::Scene::create();
        loom::Director::getInstance().runWithScene(scene);
        // The scene gets its first frame here, so the frames a test counts start with its own
        // steps.
        step();
    }

    void TearDown() override {
        // The director goes first, to let go of the scene and the effects shown in it before the
        // manager and the textures are dropped.
        loom::Director::getInstance().reset();
        ParticleMgr::purgeInstance();
        loom::TextureCache::getInstance().removeAllTextures();
        // The sink captures this fixture, so it must be gone before the fixture is destroyed; a
        // later log line would otherwise call into a dead object.
        loom::setLogSink(nullptr);
        auto& files = loom::FileUtils::getInstance();
        files.setResourceRoot(_oldRoot);
        files.setSearchPaths(_oldPaths);
    }

    static void step(int frames = 1) {
        // Time advances by kFrame whatever the machine's speed, so delays and lifetimes fall on
        // exact frame numbers.
        for (int i = 0; i < frames; ++i) loom::Director::getInstance().step(kFrame);
    }

    // Makes `folder` the resource root; the manager made next reads its effects from there.
    void useResources(const TempFolder& folder) {
        // An existing manager would go on showing the effects of the former root. The folder must
        // outlive the effects a test shows, because a definition may be read as late as its first
        // showing.
        ParticleMgr::purgeInstance();
        loom::FileUtils::getInstance().setResourceRoot(folder.path().string());
    }

    static void write(const TempFolder& root, const std::string& name, const std::string& text) {
        std::filesystem::path file = root.path() / name;
        // An output stream does not create directories, so the effect's folder has to exist first.
        // The stream below is a temporary: it is flushed and closed at the end of its statement,
        // before any manager reads the file.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // An effect folder below `root`: data.xml and one definition per placement.
    static void writeEffect(const TempFolder& root, const std::string& folder, const std::string& rootAttributes,
                            const std::vector<Placement>& emitters) {
        // Files count from 1 and emitters from 0: emitter 0 uses test1.plist with red 0.1, emitter
        // 1 uses test2.plist with red 0.2, and so on. That red is how the tests tell which
        // definition a copy came from.
        write(root, "particles/" + folder + "/data.xml", dataXml(rootAttributes, emitters));
        for (size_t j = 0; j < emitters.size(); ++j) {
            write(root, "particles/" + folder + "/test" + std::to_string(j + 1) + ".plist",
                  emitterPlist(0.1 * static_cast<double>(j + 1)));
        }
    }

    // Makes the manager when there is none, so the first call after a purge loads the effects as
    // well. The tests that check placement rely on the fixed position (100, 200).
    loom::Node* show(int id) { return ParticleMgr::getInstance()->displayParticleNode(id, scene, {100, 200}, 0, 0); }

    // Matches part of a line, so a shorter text also counts the lines of a longer one:
    // "initParticleEmitter error" includes those with "error = 0".
    size_t logCount(const std::string& text) const {
        return static_cast<size_t>(std::count_if(logLines.begin(), logLines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // Not owned by the fixture: the director runs it, and it must not be used after the director's
    // reset.
    loom::Scene* scene = nullptr;
    std::vector<std::string> logLines;

private:
    std::string _oldRoot;
    std::vector<std::string> _oldPaths;
};

// --- loading ---

struct ContentEffect {
    int id;
    const char* folder;
    int emitters;
    bool loop;
};

// Compares the manager with a table written out by hand: folder name, number of emitters, looping
// flag, and a template with room for at least one particle behind every emitter.
TEST_F(ParticleMgrTest, ReadsAllThirtySixEffectsOfTheContentOnce) {
    const ContentEffect effects[] = {
        {0, "Test", 1, false},           {1, "HeartLife", 2, false},       {2, "ConsumePower1", 2, false},
        {3, "ConsumePower2", 1, false},  {4, "NormalExchange", 1, false},  {5, "NormalDispel", 2, false},
        {6, "NewStripe", 2, false},      {7, "NewBomb", 2, false},         {8, "NewColor", 3, false},
        {9, "BreakLicorices", 2, false}, {10, "BreakCream", 2, false},     {11, "BreakLock", 2, false},
        {12, "BreakChocolate", 2, false}, {13, "BreakJelly1", 2, false},   {14, "BreakJelly2", 3, false},
        {15, "BreakExplosion", 3, false}, {16, "SpecialHorizon", 4, false}, {17, "SpecialVertical", 4, false},
        {18, "SpecialBomb", 3, false},   {19, "SpecialColorLaunch", 2, false}, {20, "SpecialColorTarget", 2, false},
        {21, "ComBB", 4, false},         {22, "ComBS", 4, false},          {23, "ComSS", 7, false},
        {24, "ComSC", 3, false},         {25, "ComCC", 4, false},          {26, "PortalIn", 2, true},
        {27, "PortalOut", 2, true},      {28, "PropCrush", 2, false},      {29, "PropButton", 2, true},
        {30, "UseStep", 1, false},       {31, "ResortCandy", 3, false},    {32, "TargetFrame", 2, false},
        {33, "TargetItem", 1, false},    {34, "ExplosionBomb", 3, false},  {35, "ScoreBarStar", 2, false},
    };
    // An effect added to the manager without a row here stops the build instead of going
    // unchecked.
    static_assert(std::size(effects) == ParticleMgr::kEffectCount);
    // Asking whether the manager exists must not create it; the getInstance call on the next line
    // does that.
    EXPECT_FALSE(ParticleMgr::isCreated());
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    EXPECT_TRUE(ParticleMgr::isCreated());
    for (const ContentEffect& e : effects) {
        EXPECT_STREQ(ParticleMgr::folderName(e.id), e.folder);
        EXPECT_EQ(mgr.getEmitterCount(e.id), e.emitters) << e.folder;
        EXPECT_EQ(mgr.isLooping(e.id), e.loop) << e.folder;
        for (int j = 0; j < e.emitters; ++j) {
            ParticleSystem* tmpl = mgr.getTemplate(e.id, j);
            // ASSERT, because the next check goes through the pointer.
            ASSERT_NE(tmpl, nullptr) << e.folder << " emitter " << j;
            EXPECT_GT(tmpl->getTotalParticles(), 0) << e.folder << " emitter " << j;
        }
    }
    // The two counts work as a pair: 36 lines report error 0, and 36 error lines exist in total,
    // so no effect reported any other code.
    EXPECT_EQ(logCount("initParticleEmitter error = 0"), 36u);
    EXPECT_EQ(logCount("initParticleEmitter error"), 36u);

    // Later uses read nothing again.
    ParticleMgr::getInstance();
    EXPECT_EQ(logCount("initParticleEmitter error"), 36u);
}

// The second emitter's words differ from one another and from the defaults, so two words swapped
// in reading, or one skipped, would fail a check.
TEST_F(ParticleMgrTest, ReadsEachEmittersWordsInDocumentOrder) {
    TempFolder root;
    writeEffect(root, "Test", "loop=\"0\"",
                {{11, 1, 0, 45, -30, 20, 0, 0, 0}, {22, 0, 700, -90, 5, 6, 1500, -300, 40}});
    useResources(root);
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    ASSERT_EQ(mgr.getEmitterCount(0), 2);
    const ParticleData* second = mgr.getEmitterData(0, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->rate, 22);
    EXPECT_EQ(second->additive, 0);
    EXPECT_EQ(second->delayMs, 700);
    EXPECT_EQ(second->rotation, -90);
    EXPECT_EQ(second->x, 5);
    EXPECT_EQ(second->y, 6);
    EXPECT_EQ(second->moveMs, 1500);
    EXPECT_EQ(second->moveX, -300);
    EXPECT_EQ(second->moveY, 40);
    // The nine words of an emitter line hold nothing for this field, so it is expected at 0.
    EXPECT_EQ(second->keepWhenFinished, 0);
    EXPECT_EQ(mgr.getEmitterData(0, 0)->rotation, 45);
    // Index 2 is one past the last of two emitters and yields null, not a read beyond the list.
    EXPECT_EQ(mgr.getEmitterData(0, 2), nullptr);
    // Each emitter has its own definition: test1 for the first, test2 for the second.
    EXPECT_FLOAT_EQ(mgr.getTemplate(0, 0)->getStartColor().r, 0.1f);
    EXPECT_FLOAT_EQ(mgr.getTemplate(0, 1)->getStartColor().r, 0.2f);
}

// Position decides, not the name: `repeat="7" loop="0"` loops because its first attribute is not
// zero, while `loop="0" repeat="1"` does not. A missing attribute or a text that is no number
// counts as no loop.
TEST_F(ParticleMgrTest, TheLoopFlagIsTheRootsFirstAttributeWhateverItsName) {
    struct Case {
        const char* attributes;
        bool loop;
    };
    const Case cases[] = {
        {"loop=\"1\"", true}, {"repeat=\"7\" loop=\"0\"", true}, {"loop=\"0\" repeat=\"1\"", false},
        {"", false},          {"loop=\"yes\"", false},
    };
    for (const Case& c : cases) {
        TempFolder root;
        // The inner braces are one emitter with the default placement, hence the count of 1 below.
        writeEffect(root, "Test", c.attributes, {{}});
        // Purges the manager of the case before, which would otherwise answer with its own flag.
        useResources(root);
        EXPECT_EQ(ParticleMgr::getInstance()->isLooping(0), c.loop) << c.attributes;
        EXPECT_EQ(ParticleMgr::getInstance()->getEmitterCount(0), 1) << c.attributes;
    }
}

TEST_F(ParticleMgrTest, AShownEffectReadsNoFileOnceAllAreRead) {
    // What the loading screen does when the run draws pictures.
    ParticleMgr::getInstance()->readAllTemplates();
    // The number of lines is compared again at the end: a definition or picture looked for in the
    // empty folder and reported as missing would raise it.
    const size_t linesAfterLoading = logLines.size();
    // With the content out of reach, an effect still shows all its emitters.
    TempFolder empty;
    // Sets the root directly, because useResources would purge the manager and with it the
    // templates this test is about.
    loom::FileUtils::getInstance().setResourceRoot(empty.path().string());
    // With the cache empty as well, a texture found on a shown emitter must have been held since
    // the templates were read.
    loom::TextureCache::getInstance().removeAllTextures();
    loom::Node* node = show(16);
    std::vector<ParticleSystem*> emitters = emittersOf(node);
    ASSERT_EQ(emitters.size(), 4u);
    // Six frames, 0.1 s, give the emitters time to emit. Particles are summed over all four, so
    // one that has emitted nothing yet does no harm.
    step(6);
    int particles = 0;
    for (ParticleSystem* e : emitters) {
        EXPECT_NE(e->getTexture(), nullptr);
        particles += e->getParticleCount();
    }
    EXPECT_GT(particles, 0);
    EXPECT_EQ(logLines.size(), linesAfterLoading) << logLines.back();
}

// The distance along the particles' seed sequence between a mark taken before `make` and one
// taken after it: one step for the first mark, and one for each emitter `make` made that took
// a seed.
uint32_t seedSpan(const std::function<void()>& make) {
    // Taking the mark is itself a step, so an empty `make` gives 1 and one that makes four seeded
    // emitters gives 5. The subtraction is unsigned and stays right when the counter wraps.
    const uint32_t before = loom::ParticleRandom::nextSeed();
    make();
    return loom::ParticleRandom::nextSeed() - before;
}

// Effects shown after the manager's start must take the seeds they took when every emitter
// definition was read at the start, whether the definitions are read then or later.
TEST_F(ParticleMgrTest, DefinitionsReadLateLeaveTheSeedsOfLaterEffectsAsTheyWere) {
    std::vector<std::string> definitions;
    for (int id = 0; id < ParticleMgr::kEffectCount; ++id) {
        const std::string folder = std::string("particles/") + ParticleMgr::folderName(id) + "/test";
        // Stops at the first missing number, so the definitions of an effect must be numbered
        // without a gap to be counted in full.
        for (int n = 1; loom::FileUtils::getInstance().isFileExist(folder + std::to_string(n) + ".plist"); ++n)
            definitions.push_back(folder + std::to_string(n) + ".plist");
    }
    ASSERT_FALSE(definitions.empty());
    // The reference: one emitter made from each definition of the content, as if all were read at
    // the start. The emitters themselves are not kept.
    const uint32_t allMadeAtOnce = seedSpan([&] {
        for (const std::string& file : definitions) ParticleSystem::create(file);
    });
    // Making the manager must move the sequence just as far, even if it puts off reading the
    // definitions.
    EXPECT_EQ(seedSpan([] { ParticleMgr::getInstance(); }), allMadeAtOnce);
    const uint32_t none = seedSpan([] {});
    // Reading the definitions afterwards must take no seed, so the span equals that of doing
    // nothing.
    EXPECT_EQ(seedSpan([] { ParticleMgr::getInstance()->readAllTemplates(); }), none);

    // An effect whose definitions are read when it first shows takes the seeds of its copies only.
    const uint32_t shownAfterReading = seedSpan([&] { show(16); });
    // The new manager has not been through readAllTemplates, so the second showing covers
    // definitions read late; its span must match the first.
    ParticleMgr::purgeInstance();
    ParticleMgr::getInstance();
    EXPECT_EQ(seedSpan([&] { show(16); }), shownAfterReading);
}

// --- building an effect ---

TEST_F(ParticleMgrTest, ACopyTakesItsEmittersPlacement) {
    TempFolder root;
    writeEffect(root, "Test", "loop=\"0\"", {{77, 0, 0, 30, 12, -8, 0, 0, 0}, {5, 1, 0, -15, 0, 40, 0, 0, 0}});
    // The same placement in an effect whose particles travel with the effect.
    writeEffect(root, "ConsumePower1", "loop=\"0\"", {{77, 0, 0, 30, 12, -8, 0, 0, 0}});
    // ConsumePower1 is effect 2 and UseStep effect 30, the two ids shown in the loop at the end.
    writeEffect(root, "UseStep", "loop=\"0\"", {{77, 0, 0, 30, 12, -8, 0, 0, 0}});
    useResources(root);
    ParticleMgr& mgr = *ParticleMgr::getInstance();

    loom::Node* node = show(0);
    EXPECT_EQ(node->getName(), ParticleMgr::effectNodeName(0));
    EXPECT_EQ(node->getPosition(), loom::Vec2(100, 200));
    std::vector<ParticleSystem*> emitters = emittersOf(node);
    ASSERT_EQ(emitters.size(), 2u);
    ParticleSystem& first = *emitters[0];
    // The node holds a copy. Placing the template itself would carry one showing's changes into
    // the next.
    EXPECT_NE(&first, mgr.getTemplate(0, 0));
    EXPECT_FLOAT_EQ(first.getEmissionRate(), 77);
    EXPECT_FALSE(first.isBlendAdditive()) << "the file's additive blending is turned off by word 1";
    EXPECT_FLOAT_EQ(first.getRotation(), 30);
    EXPECT_EQ(first.getPosition(), loom::Vec2(12, -8));
    // Set on the copy so that it leaves the effect when it finishes; the template, checked below,
    // does not have it.
    EXPECT_TRUE(first.isAutoRemoveOnFinish());
    EXPECT_EQ(first.getPositionType(), loom::PositionType::Free);
    EXPECT_FLOAT_EQ(emitters[1]->getEmissionRate(), 5);
    EXPECT_TRUE(emitters[1]->isBlendAdditive());
    EXPECT_EQ(emitters[1]->getPosition(), loom::Vec2(0, 40));
    // The template is left as it was read.
    EXPECT_FALSE(mgr.getTemplate(0, 0)->isAutoRemoveOnFinish());
    EXPECT_EQ(mgr.getTemplate(0, 0)->getPosition(), loom::Vec2(0, 0));

    // These definitions have the same positionType 0 as effect 0, whose copy came out Free.
    // Relative must therefore come from the effect's id and not from its file.
    for (int id : {2, 30}) {
        std::vector<ParticleSystem*> riding = emittersOf(show(id));
        ASSERT_EQ(riding.size(), 1u) << id;
        EXPECT_EQ(riding[0]->getPositionType(), loom::PositionType::Relative) << id;
        EXPECT_FLOAT_EQ(riding[0]->getEmissionRate(), 77) << id;
    }
}

// The middle emitter of the file waits 500 ms. The others are children as soon as show returns, so
// the late one ends up last in the list although it is second in the file.
TEST_F(ParticleMgrTest, ADelayedEmitterIsAddedHalfASecondAfterTheOthers) {
    TempFolder root;
    writeEffect(root, "Test", "loop=\"0\"", {{100, 1, 0}, {100, 1, 500, 0, 30, 40}, {100, 1, 0}});
    useResources(root);
    loom::Node* node = show(0);
    ASSERT_EQ(emittersOf(node).size(), 2u);
    // Frame 29 is at 0.483 s, still short of the delay, so an emitter added even one frame early
    // fails here.
    for (int frame = 1; frame <= 29; ++frame) {
        step();
        ASSERT_EQ(emittersOf(node).size(), 2u) << "frame " << frame;
    }
    step();  // 30 frames: 0.5 s
    std::vector<ParticleSystem*> emitters = emittersOf(node);
    ASSERT_EQ(emitters.size(), 3u);
    ParticleSystem& late = *emitters[2];
    EXPECT_FLOAT_EQ(late.getStartColor().r, 0.2f) << "the second emitter of the file";
    EXPECT_EQ(late.getPosition(), loom::Vec2(30, 40));
    EXPECT_TRUE(late.isRunning());
    // Three more frames are 0.05 s; at 100 particles a second that is time for about five.
    step(3);
    EXPECT_GT(late.getParticleCount(), 0);
}

TEST_F(ParticleMgrTest, AnEmitterMovesByItsDistanceOnceItIsAdded) {
    TempFolder root;
    // Moves 120 to the right and 60 down in 0.5 s; the second does the same after 0.25 s.
    writeEffect(root, "Test", "loop=\"0\"", {{100, 1, 0, 0, 10, 20, 500, 120, -60}, {100, 1, 250, 0, 10, 20, 500, 120, -60}});
    useResources(root);
    loom::Node* node = show(0);
    ParticleSystem* first = emittersOf(node).at(0);
    // Fifteen frames are 0.25 s, half of the first emitter's 0.5 s: x is 10 + 120 / 2 = 70 and y
    // is 20 - 60 / 2 = -10. The second emitter's delay ends in this same frame, so it still stands
    // at its start.
    step(15);
    ParticleSystem* second = emittersOf(node).at(1);
    EXPECT_NEAR(first->getPosition().x, 70, 1e-3);
    EXPECT_NEAR(first->getPosition().y, -10, 1e-3);
    EXPECT_EQ(second->getPosition(), loom::Vec2(10, 20)) << "just added";
    // The first has now gone the whole way, to 10 + 120 = 130 and 20 - 60 = -40, while the second
    // is halfway, a quarter of a second behind.
    step(15);
    EXPECT_NEAR(first->getPosition().x, 130, 1e-3);
    EXPECT_NEAR(first->getPosition().y, -40, 1e-3);
    EXPECT_NEAR(second->getPosition().x, 70, 1e-3);
    step(30);
    EXPECT_NEAR(first->getPosition().x, 130, 1e-3) << "the movement ends there";
    EXPECT_NEAR(second->getPosition().x, 130, 1e-3);
    EXPECT_NEAR(second->getPosition().y, -40, 1e-3);
}

TEST_F(ParticleMgrTest, AOneShotEffectLeavesAfterFourSecondsAndALoopingOneStays) {
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    ASSERT_FALSE(mgr.isLooping(5));
    ASSERT_TRUE(mgr.isLooping(26));
    // The references keep both nodes alive after they leave the scene, so their parent can still
    // be asked for.
    loom::RefPtr<loom::Node> oneShot(show(5));
    loom::RefPtr<loom::Node> looping(show(26));
    // 239 frames are 3.98 s, the last frame before removal; the single step after it reaches 4 s.
    step(239);
    EXPECT_EQ(oneShot->getParent(), scene);
    step();
    EXPECT_EQ(oneShot->getParent(), nullptr) << "gone at 4 s";
    step(600);
    EXPECT_EQ(looping->getParent(), scene);
    EXPECT_FALSE(emittersOf(looping.get()).empty()) << "its emitters run for ever";
}

TEST_F(ParticleMgrTest, FinishedEmittersLeaveTheirEffect) {
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    loom::Node* node = show(5);  // a short burst and a flash
    // Both emitters must be there at first, or the empty list at the end would prove nothing.
    ASSERT_EQ(emittersOf(node).size(), static_cast<size_t>(mgr.getEmitterCount(5)));
    // 200 frames are 3.33 s. The node is still in the scene then, so the emitters have left on
    // their own and not along with it.
    step(200);  // well past both bursts' life, still inside the 4 s
    EXPECT_EQ(node->getParent(), scene);
    EXPECT_TRUE(emittersOf(node).empty());
}

// --- colours ---

TEST_F(ParticleMgrTest, EachCandyColourHasItsStartAndEndColour) {
    struct Case {
        int color;
        Color4F start, end;
    };
    const Case cases[] = {
        {ColorRed, rgb255(255, 128, 128), rgb255(255, 0, 0)},
        {ColorBlue, rgb255(50, 128, 255), rgb255(128, 128, 255)},
        {ColorGreen, rgb255(128, 255, 128), rgb255(0, 255, 0)},
        {ColorOrange, rgb255(255, 128, 0), rgb255(192, 64, 0)},
        {ColorYellow, rgb255(255, 255, 128), rgb255(255, 255, 0)},
        {ColorPurple, rgb255(255, 128, 255), rgb255(192, 0, 192)},
    };
    for (const Case& c : cases) {
        Color4F start, end;
        ASSERT_TRUE(ParticleMgr::changeParticleColor(c.color, start, end)) << c.color;
        expectColor(start, c.start, "start of " + std::to_string(c.color));
        expectColor(end, c.end, "end of " + std::to_string(c.color));
    }
    // For a colour without an entry the call returns false and must leave both outputs alone; the
    // 0.5 put in beforehand would show any write.
    for (int none : std::initializer_list<int>{-1, ColorNone6, ColorColorless, ColorIngredientA, ColorLicorice}) {
        Color4F start{0.5f, 0.5f, 0.5f, 0.5f}, end = start;
        EXPECT_FALSE(ParticleMgr::changeParticleColor(none, start, end)) << none;
        expectColor(start, {0.5f, 0.5f, 0.5f, 0.5f}, "untouched");
    }
}

// What each emitter of a shown effect should look like: a candy colour, or (-1) its file's colours.
struct ColouringCase {
    const char* name;
    int id;
    int first, second;
    // One entry per emitter, in the file's order; the test requires its length to equal the number
    // of emitters shown.
    std::vector<int> colors;
};

// In effects 16 and 17 the first three emitters take the first colour and the second colour is
// ignored. In effect 23 emitters 0 to 2 take the first, 3 to 5 the second. The last emitter of
// each keeps its file's colours, as do those whose candy colour has no entry.
TEST_F(ParticleMgrTest, StripesAndStripedPlusStripedTakeTheCandyColours) {
    const int kFile = -1;
    const ColouringCase cases[] = {
        {"horizontal stripe, orange", 16, ColorOrange, 0, {ColorOrange, ColorOrange, ColorOrange, kFile}},
        {"vertical stripe, purple", 17, ColorPurple, ColorRed, {ColorPurple, ColorPurple, ColorPurple, kFile}},
        {"stripe of a colour without entry", 16, ColorColorless, 0, {kFile, kFile, kFile, kFile}},
        {"striped + striped, red and yellow", 23, ColorRed, ColorYellow,
         {ColorRed, ColorRed, ColorRed, ColorYellow, ColorYellow, ColorYellow, kFile}},
        {"striped + striped, second not a candy colour", 23, ColorGreen, ColorColorless,
         {ColorGreen, ColorGreen, ColorGreen, kFile, kFile, kFile, kFile}},
        {"an uncoloured effect", 22, ColorRed, ColorYellow, {kFile, kFile, kFile, kFile}},
    };
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    for (const ColouringCase& c : cases) {
        // Must come before show, since the copies are coloured as they are built.
        mgr.setParticleColor(c.first, c.second);
        std::vector<ParticleSystem*> emitters = emittersOf(show(c.id));
        ASSERT_EQ(emitters.size(), c.colors.size()) << c.name;
        for (size_t j = 0; j < emitters.size(); ++j) {
            const std::string what = std::string(c.name) + ", emitter " + std::to_string(j);
            Color4F start, end;
            if (c.colors[j] == kFile) {
                // Index j is the same emitter in the copy and in the templates because all are
                // added at once here, with none delayed to the end of the list.
                start = mgr.getTemplate(c.id, static_cast<int>(j))->getStartColor();
                end = mgr.getTemplate(c.id, static_cast<int>(j))->getEndColor();
            } else {
                ASSERT_TRUE(ParticleMgr::changeParticleColor(c.colors[j], start, end));
            }
            expectColor(emitters[j]->getStartColor(), start, what + " start");
            expectColor(emitters[j]->getEndColor(), end, what + " end");
        }
    }
}

// The green and blue pair is set so that a start colour taken from it, instead of the fixed red,
// would be noticed.
TEST_F(ParticleMgrTest, TheSpentPowerEffectsStartRedWithTheirFilesEndColour) {
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    mgr.setParticleColor(ColorGreen, ColorBlue);
    for (int id : {2, 3}) {
        std::vector<ParticleSystem*> emitters = emittersOf(show(id));
        ASSERT_EQ(emitters.size(), static_cast<size_t>(mgr.getEmitterCount(id)));
        for (size_t j = 0; j < emitters.size(); ++j) {
            EXPECT_EQ(emitters[j]->getStartColor(), (Color4F{1, 0, 0, 1})) << id;
            EXPECT_EQ(emitters[j]->getEndColor(), mgr.getTemplate(id, static_cast<int>(j))->getEndColor()) << id;
        }
    }
}

TEST_F(ParticleMgrTest, TheColourPairStaysForTheNextColouredEffects) {
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    mgr.setParticleColor(ColorBlue, ColorPurple);
    show(5);  // an uncoloured effect between leaves the pair alone
    Color4F blue, blueEnd, purple, purpleEnd;
    ASSERT_TRUE(ParticleMgr::changeParticleColor(ColorBlue, blue, blueEnd));
    ASSERT_TRUE(ParticleMgr::changeParticleColor(ColorPurple, purple, purpleEnd));
    // The pair was set once, before the loop, and has to serve all three effects. Indexes 0 and 2
    // lie in the group of the first colour; index 4 lies in the second group, which of these
    // effects only 23 has.
    for (int id : {17, 16, 23}) {
        std::vector<ParticleSystem*> emitters = emittersOf(show(id));
        ASSERT_GE(emitters.size(), 3u);
        expectColor(emitters[0]->getStartColor(), blue, "effect " + std::to_string(id));
        expectColor(emitters[2]->getEndColor(), blueEnd, "effect " + std::to_string(id));
        if (id == 23) expectColor(emitters[4]->getStartColor(), purple, "striped + striped, second");
    }
    // The colours belong to the copies: the loaded emitters keep their own.
    EXPECT_NE(mgr.getTemplate(17, 0)->getStartColor(), blue);
}

// --- broken content ---

TEST_F(ParticleMgrTest, AMissingOrMalformedEffectFileGivesAnEmptyEffect) {
    TempFolder root;
    // Cut off before its last bracket. The loop flag and the emitter that come before the break
    // must not be kept: the effect is expected to have no emitters and not to loop.
    write(root, "particles/Test/data.xml", "<effect loop=\"1\"><emitter><rate>5</rate></emitter");
    write(root, "particles/HeartLife/data.xml", "");
    write(root, "particles/ConsumePower1/data.xml", "not xml at all");
    // No folder at all for the others.
    useResources(root);
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    for (int id : {0, 1, 2, 5, 35}) {
        EXPECT_EQ(mgr.getEmitterCount(id), 0) << id;
        EXPECT_FALSE(mgr.isLooping(id)) << id;
        // Holds the node so that its missing parent can be checked after the scene has dropped it.
        loom::RefPtr<loom::Node> node(show(id));
        EXPECT_EQ(node->getChildrenCount(), 0u) << id;
        EXPECT_EQ(node->getName(), ParticleMgr::effectNodeName(id));
        step(240);
        EXPECT_EQ(node->getParent(), nullptr) << "an empty effect leaves after 4 s too: " << id;
    }
    // The two that are not XML were parsed and their errors logged; the missing ones never parsed.
    EXPECT_EQ(logCount("initParticleEmitter error = "), 2u);
    // No file here may count as read without error.
    EXPECT_EQ(logCount("initParticleEmitter error = 0"), 0u);
}

TEST_F(ParticleMgrTest, AnEmitterWithoutItsDefinitionIsLeftOut) {
    TempFolder root;
    // Three emitter lines but definitions for the first and third alone; test2.plist is left out
    // on purpose.
    write(root, "particles/Test/data.xml", dataXml("loop=\"0\"", {{10}, {20}, {30, 1, 0, 0, 7, 8}}));
    write(root, "particles/Test/test1.plist", emitterPlist(0.1));
    write(root, "particles/Test/test3.plist", emitterPlist(0.3));
    useResources(root);
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    // The count follows data.xml, so it stays 3; the gap shows as a null template and one log line
    // naming the file.
    ASSERT_EQ(mgr.getEmitterCount(0), 3);
    EXPECT_EQ(mgr.getTemplate(0, 1), nullptr);
    EXPECT_EQ(logCount("particles/Test/test2.plist"), 1u);
    std::vector<ParticleSystem*> emitters = emittersOf(show(0));
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_FLOAT_EQ(emitters[1]->getStartColor().r, 0.3f);
    EXPECT_FLOAT_EQ(emitters[1]->getEmissionRate(), 30) << "the third emitter keeps the third placement";
    EXPECT_EQ(emitters[1]->getPosition(), loom::Vec2(7, 8));
}

// -1 lies below the table, 36 is the first id past its 36 entries and 1000 is far outside. The
// node is still made and leaves after 240 frames, 4 s, like any one-shot effect. Without a parent
// no node is made, even for a valid id.
TEST_F(ParticleMgrTest, AnIdOutsideTheTableGivesAnEmptyOneShotNodeAndNoParentGivesNone) {
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    for (int id : {-1, 36, 1000}) {
        loom::RefPtr<loom::Node> node(show(id));
        EXPECT_EQ(node->getChildrenCount(), 0u) << id;
        step(240);
        EXPECT_EQ(node->getParent(), nullptr) << id;
    }
    EXPECT_EQ(mgr.displayParticleNode(16, nullptr, {0, 0}, 0, 0), nullptr);
}

// --- the board's dice ---

TEST_F(ParticleMgrTest, EffectsNeverDrawFromTheBoardsRandomGenerator) {
    srand48(2024);
    std::vector<long> expected;
    for (int i = 0; i < 8; ++i) expected.push_back(lrand48());

    srand48(2024);
    // The manager is made after the second seeding, so its loading is covered too.
    ParticleMgr& mgr = *ParticleMgr::getInstance();
    mgr.setParticleColor(ColorRed, ColorBlue);
    for (int id = 0; id < ParticleMgr::kEffectCount; ++id) show(id);
    // Two seconds of frames bring in emission and movement as well as the building of the nodes.
    step(120);
    std::vector<long> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(lrand48());
    EXPECT_EQ(drawn, expected);
}

} // namespace
