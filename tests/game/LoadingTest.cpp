// The loading screen: its looks, its reseed, and the frames in which it purges, preloads and
// hands over to the next scene.
#include "FrameFixture.h"

#include "Frame/LoadRes.h"
#include "Frame/Loading.h"
#include "GameData/ParticleMgr.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyScoreLabel.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "platform/headless/SoftwareCanvas.h"
#include "render/FontCache.h"
#include "render/Texture.h"
#include "ui/Widget.h"

#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* kMaps[] = {"main/game_map1.jpg", "main/game_map2.jpg", "main/game_map3.jpg",
                                 "main/game_map4.jpg"};
constexpr const char* kCandySheet = "Image/CandyGame/Candy/CandyElement.plist";

class LoadingTest : public FrameFixture {
protected:
    SceneMgr& mgr() { return *SceneMgr::getInstance(); }

    void writeStageMaps() {
        for (const char* map : kMaps) writePicture(map);
    }

    // Shows `from`, then asks for `target` through the loading screen and lets the loading
    // screen take over; its first update comes with the next frame.
    void loadFrom(SceneType from, SceneType target) {
        ASSERT_TRUE(mgr().changeSceneType(from, false));
        step();
        ASSERT_TRUE(mgr().changeSceneType(target, true));
        step();
        ASSERT_EQ(loom::Director::getInstance().getRunningScene(), mgr().getCurrentScene());
        loading = dynamic_cast<Loading*>(mgr().getCurrentScene()->getChildren().at(0));
        ASSERT_NE(loading, nullptr);
        ASSERT_EQ(loading->getFrameCount(), 0);
        // The screen just left leaves its pictures in the caches; dropped here, so that what
        // the tests count beside their probes is the loading screen's own.
        loom::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
        loom::TextureCache::getInstance().removeUnusedTextures();
    }

    static bool mapsLoaded() {
        for (const char* map : kMaps)
            if (!loom::TextureCache::getInstance().getTextureForKey(map)) return false;
        return true;
    }

    Loading* loading = nullptr;
};

TEST_F(LoadingTest, IsAnOrangeScreenThatStartsAtFrameZero) {
    Loading* layer = Loading::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), (loom::Color3B{238, 164, 36}));
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_EQ(layer->getContentSize(), (loom::Size{720, 1280}));
    EXPECT_EQ(layer->getFrameCount(), 0);
}

TEST_F(LoadingTest, StillInitialisesWithoutItsLayout) {
    auto& files = loom::FileUtils::getInstance();
    files.setResourceRoot(std::filesystem::temp_directory_path() / "sugarloom-no-such-resources");
    files.setSearchPaths({});
    Loading* layer = Loading::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(LoadingTest, HoldsItsLayoutAsItsOnlyChild) {
    writeText("loadingUI_1.json", R"({"format": "loom-layout", "version": 1, "designSize": [720, 1280],
        "root": {"kind": "Layout", "name": "loadingRoot", "size": [720, 1280]}})");
    Loading* layer = Loading::create();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* root = dynamic_cast<loom::ui::Widget*>(layer->getChildren().at(0));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "loadingRoot");
}

TEST_F(LoadingTest, TheSceneLogsItsName) {
    ASSERT_NE(Loading::scene(), nullptr);
    EXPECT_EQ(countLogLines("Loading scene"), 1);
}

TEST_F(LoadingTest, ReseedsFromTheClock) {
    long before = static_cast<long>(std::time(nullptr));
    ASSERT_NE(Loading::create(), nullptr);
    long first = lrand48();
    long after = static_cast<long>(std::time(nullptr));

    // The draw matches a generator seeded with one of the seconds the call could have seen.
    bool matched = false;
    for (long s = before; s <= after; ++s) {
        srand48(s);
        matched = matched || lrand48() == first;
    }
    EXPECT_TRUE(matched);
}

TEST_F(LoadingTest, ReseedsWithTheForcedSeedWheneverItIsBuilt) {
    srand48(12345);
    long expected[3] = {lrand48(), lrand48(), lrand48()};

    GameSeed::getInstance().force(12345);
    for (int round = 0; round < 2; ++round) {
        srand48(999);  // whatever came before
        ASSERT_NE(Loading::create(), nullptr);
        for (long e : expected) EXPECT_EQ(lrand48(), e);
    }
}

TEST_F(LoadingTest, PurgesUnusedFramesThenTexturesInFrameTwo) {
    loadFrom(SceneFaceBookLogin, SceneCover);
    // The loading screen's own pictures are in use and stay.
    const size_t shown = loom::TextureCache::getInstance().size();
    // An unused sheet: its frames hold its texture, so the frames must go first for the
    // texture to count as unused.
    writeSheet("probe/sheet.plist", {"a.png", "b.png"});
    ASSERT_EQ(loom::SpriteFrameCache::getInstance().addSpriteFramesWithFile("probe/sheet.plist"), 2);
    ASSERT_EQ(loom::TextureCache::getInstance().size(), shown + 1);  // the sheet's picture
    writePicture("probe/loose.png");
    ASSERT_NE(loom::TextureCache::getInstance().addImage("probe/loose.png"), nullptr);
    // A texture something still uses survives.
    writePicture("probe/held.png");
    loom::RefPtr<loom::Texture> held = loom::TextureCache::getInstance().addImage("probe/held.png");
    ASSERT_EQ(loom::TextureCache::getInstance().size(), shown + 3);

    step();
    EXPECT_EQ(loading->getFrameCount(), 1);
    EXPECT_NE(loom::SpriteFrameCache::getInstance().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_NE(loom::TextureCache::getInstance().getTextureForKey("probe/loose.png"), nullptr);

    step();
    EXPECT_EQ(loading->getFrameCount(), 2);
    EXPECT_EQ(loom::SpriteFrameCache::getInstance().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(loom::SpriteFrameCache::getInstance().getSpriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(loom::TextureCache::getInstance().getTextureForKey("probe/loose.png"), nullptr);
    EXPECT_EQ(loom::TextureCache::getInstance().getTextureForKey("probe/held.png"), held.get());
    // Only the held texture is left beside the screen's own: the sheet's went with its frames.
    EXPECT_EQ(loom::TextureCache::getInstance().size(), shown + 1);
}

TEST_F(LoadingTest, PreloadsTheStageMapsInFrameThreeBeforeTheMapIsBuilt) {
    writeStageMaps();
    loadFrom(SceneCover, SceneSelectStage);
    step(2);
    EXPECT_FALSE(mapsLoaded());
    step();
    EXPECT_TRUE(mapsLoaded());
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    step();
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneSelectStage);
    EXPECT_TRUE(mapsLoaded());
}

TEST_F(LoadingTest, PreloadsTheCandySheetAndParticlesInFrameThreeBeforePlayIsBuilt) {
    writeSheet(kCandySheet, {"candy_probe_a.png", "candy_probe_b.png"});
    loadFrom(SceneSelectStage, ScenePlayGame);
    step(2);
    EXPECT_FALSE(loom::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(kCandySheet));
    step();
    EXPECT_TRUE(loom::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(kCandySheet));
    EXPECT_NE(loom::SpriteFrameCache::getInstance().getSpriteFrameByName("candy_probe_a.png"), nullptr);
    EXPECT_TRUE(ParticleMgr::isCreated());
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    step();
    EXPECT_EQ(mgr().getCurrentSceneType(), ScenePlayGame);
}

TEST_F(LoadingTest, PreparesWhatTheBoardShowsDuringPlayOnTheRendererInFrameThree) {
    // The game's own content, drawn in software as in a window.
    loom::SoftwareCanvas canvas(72, 128);
    ASSERT_TRUE(canvas.isValid());
    loom::Director::getInstance().setRenderer(&canvas.renderer());
    loadFrom(SceneSelectStage, ScenePlayGame);
    std::vector<std::string> pictures = CandyEffectLayer::preloadPictures();
    for (const std::string& picture : CandyUiLayer::preloadPictures()) pictures.push_back(picture);
    for (const std::string& font : CandyScoreLabel::fonts()) {
        auto config = loom::FontCache::getInstance().bmFont(font);
        ASSERT_NE(config, nullptr) << font;
        pictures.insert(pictures.end(), config->pages.begin(), config->pages.end());
    }
    step(2);
    EXPECT_EQ(loom::TextureCache::getInstance().getTextureForKey(pictures.front()), nullptr);
    step();
    for (const std::string& picture : pictures) {
        loom::Texture* t = loom::TextureCache::getInstance().getTextureForKey(picture);
        ASSERT_NE(t, nullptr) << picture;
        EXPECT_NE(t->backendFor(&canvas.renderer()), nullptr) << picture << " is not on the renderer";
        EXPECT_FALSE(t->hasPixelsInMemory()) << picture << " keeps a CPU copy";
    }
    cleanEngine();  // the scenes go while the canvas still exists
    loom::Director::getInstance().setRenderer(nullptr);
}

// What the play scene is built with is on the renderer before its first frame too: the HUD's
// score bar, which draws nothing until the first points, was decoded and uploaded in the middle
// of the first move.
TEST_F(LoadingTest, ThePlaySceneReadiesWhatItWasBuiltWithBeforeItsFirstFrame) {
    loom::SoftwareCanvas canvas(72, 128);
    ASSERT_TRUE(canvas.isValid());
    loom::Director::getInstance().setRenderer(&canvas.renderer());
    loadFrom(SceneSelectStage, ScenePlayGame);
    step(4);
    ASSERT_EQ(mgr().getCurrentSceneType(), ScenePlayGame);
    loom::Texture* bar = loom::TextureCache::getInstance().getTextureForKey("game/hud_bar.png");
    ASSERT_NE(bar, nullptr) << "the HUD's score bar";
    EXPECT_NE(bar->backendFor(&canvas.renderer()), nullptr) << "the score bar is not on the renderer";
    cleanEngine();
    loom::Director::getInstance().setRenderer(nullptr);
}

TEST_F(LoadingTest, ATargetWithoutPreloadLoadsNothingAndStillSwitchesAtFrameFour) {
    writeStageMaps();
    writeSheet(kCandySheet, {"candy_probe_a.png"});
    loadFrom(SceneFaceBookLogin, SceneCover);
    const size_t shown = loom::TextureCache::getInstance().size();  // the loading screen's own
    step(3);
    EXPECT_EQ(loom::TextureCache::getInstance().size(), shown);
    EXPECT_EQ(loom::SpriteFrameCache::getInstance().size(), 0u);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    step();
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneCover);
    EXPECT_EQ(mgr().getLastSceneType(), SceneLoading);
}

class SwitchFrame : public LoadingTest, public ::testing::WithParamInterface<SceneType> {};

TEST_P(SwitchFrame, HandsOverInFrameFourExactlyOnce) {
    loadFrom(SceneFaceBookLogin, GetParam());
    loom::Scene* loadingScene = mgr().getCurrentScene();
    logLines.clear();
    step(3);
    EXPECT_EQ(countLogLines("SceneMgr::changeSceneType"), 0);
    EXPECT_EQ(loom::Director::getInstance().getRunningScene(), loadingScene);

    step();
    EXPECT_EQ(countLogLines("SceneMgr::changeSceneType"), 1);
    EXPECT_EQ(mgr().getCurrentSceneType(), GetParam());
    EXPECT_EQ(loom::Director::getInstance().getRunningScene(), mgr().getCurrentScene());

    step(20);
    EXPECT_EQ(countLogLines("SceneMgr::changeSceneType"), 1);
    EXPECT_EQ(mgr().getLastSceneType(), SceneLoading);
}

INSTANTIATE_TEST_SUITE_P(Targets, SwitchFrame,
                         ::testing::Values(SceneCover, SceneSelectStage, ScenePlayGame, SceneFaceBookLogin));

TEST_F(LoadingTest, AFrameAfterTheSwitchDoesNotSwitchAgain) {
    // The switch is asked for in frame 4 but the new scene takes over only at the end of
    // that frame; were the loading screen to get another update before then, its check
    // must keep it from asking twice.
    loadFrom(SceneFaceBookLogin, SceneCover);
    step(3);
    loading->update(kFrame);  // frame 4, called by hand: the switch is asked for
    logLines.clear();
    loading->update(kFrame);  // frame 5 before the new scene took over
    EXPECT_EQ(countLogLines("SceneMgr::changeSceneType"), 0);
    EXPECT_EQ(loading->getFrameCount(), 5);
}

TEST_F(LoadingTest, StopsCountingOnceItIsNoLongerShown) {
    loadFrom(SceneFaceBookLogin, SceneCover);
    loom::RefPtr<Loading> kept = loading;
    step(10);
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(kept->getFrameCount(), Loading::kSwitchFrame);
}

TEST_F(LoadingTest, InitNewResFollowsTheNextSceneType) {
    writeStageMaps();
    writeSheet(kCandySheet, {"candy_probe_a.png"});
    ASSERT_TRUE(mgr().changeSceneType(SceneCover, false));
    LoadRes::initNewRes();
    EXPECT_FALSE(mapsLoaded());
    EXPECT_FALSE(loom::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(kCandySheet));

    ASSERT_TRUE(mgr().changeSceneType(SceneSelectStage, true));
    LoadRes::initNewRes();
    EXPECT_TRUE(mapsLoaded());
    EXPECT_FALSE(loom::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(kCandySheet));

    ASSERT_TRUE(mgr().changeSceneType(ScenePlayGame, true));
    LoadRes::initNewRes();
    EXPECT_TRUE(loom::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(kCandySheet));
}

TEST_F(LoadingTest, MissingPreloadFilesDoNotStopTheSwitch) {
    // Only the stage map's own layout is there: the map pictures it preloads are missing.
    auto& files = loom::FileUtils::getInstance();
    files.setResourceRoot(std::filesystem::temp_directory_path() / "sugarloom-no-such-resources");
    writeText("main/mainUI_1.json", R"({"format": "loom-layout", "root": {"kind": "Layout", "name": "mainRoot"}})");
    loadFrom(SceneFaceBookLogin, SceneSelectStage);
    step(4);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneSelectStage);
}

} // namespace
