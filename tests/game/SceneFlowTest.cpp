// Walking the stand-in screens with taps and the back key, and the start-up sequence.
#include "FrameFixture.h"

#include "Frame/AppDelegate.h"
#include "Frame/PlaceholderLayer.h"
#include "Platform/gameSdk.h"
#include "PlayGame/PlayGame.h"
#include "audio/AudioEngine.h"
#include "audio/SilentAudio.h"

#include <cstdlib>

namespace {

class SceneFlowTest : public FrameFixture {
protected:
    void TearDown() override {
        loom::AudioEngine::getInstance().end();
        FrameFixture::TearDown();
    }

    SceneMgr& mgr() { return *SceneMgr::getInstance(); }

    // The title of the stand-in screen on show, "" when something else is shown.
    static std::string shownTitle() {
        loom::Scene* running = loom::Director::getInstance().getRunningScene();
        if (!running || running->getChildrenCount() != 1) return "";
        auto* layer = dynamic_cast<PlaceholderLayer*>(running->getChildren().at(0));
        return layer ? layer->getTitle() : "";
    }

    // Enough frames for a change through the loading screen to finish.
    static void settle() { step(8); }
};

TEST_F(SceneFlowTest, TapsWalkFromLoginToPlay) {
    ASSERT_TRUE(mgr().changeSceneType(SceneFaceBookLogin, false));
    settle();
    EXPECT_EQ(shownTitle(), "FaceBookLoginScene");

    struct Hop {
        SceneType type;
        const char* title;
    };
    const Hop hops[] = {
        {SceneCover, "Cover"},
        {SceneSelectStage, "SelectStage"},
        {ScenePlayGame, nullptr},  // the real play scene: no stand-in title
    };
    for (const Hop& hop : hops) {
        tap();
        EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading) << hop.type;
        settle();
        EXPECT_EQ(mgr().getCurrentSceneType(), hop.type) << hop.type;
        EXPECT_EQ(mgr().getLastSceneType(), SceneLoading) << hop.type;
        if (hop.title) {
            EXPECT_EQ(shownTitle(), hop.title);
        }
    }
    EXPECT_EQ(PlayGame::getLevel(), 1);
}

TEST_F(SceneFlowTest, BackKeyOnTheStageMapReturnsToTheTitleThroughLoading) {
    ASSERT_TRUE(mgr().changeSceneType(SceneSelectStage, false));
    settle();
    loom::KeyboardDispatcher::getInstance().handleBackKey();
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(mgr().getNextSceneType(), SceneCover);
    settle();
    EXPECT_EQ(shownTitle(), "Cover");
}

TEST_F(SceneFlowTest, BackKeyOnTheLoginScreenDoesNothing) {
    ASSERT_TRUE(mgr().changeSceneType(SceneFaceBookLogin, false));
    settle();
    logLines.clear();
    loom::KeyboardDispatcher::getInstance().handleBackKey();
    settle();
    EXPECT_EQ(shownTitle(), "FaceBookLoginScene");
    EXPECT_EQ(countLogLines("changeSceneType"), 0);
    EXPECT_FALSE(loom::Director::getInstance().isEnding());
}

TEST_F(SceneFlowTest, TheStandInScreensRunTheirUpdate) {
    ASSERT_TRUE(mgr().changeSceneType(SceneCover, false));
    step();
    loom::Scene* running = loom::Director::getInstance().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(loom::Director::getInstance().getScheduler().isScheduled("update", running->getChildren().at(0)));
}

TEST_F(SceneFlowTest, AMissingFontLeavesAnEmptyTitleButAWorkingScreen) {
    auto& files = loom::FileUtils::getInstance();
    files.setResourceRoot(std::filesystem::temp_directory_path() / "sugarloom-no-such-resources");
    files.setSearchPaths({});
    ASSERT_TRUE(mgr().changeSceneType(SceneCover, false));
    step();
    EXPECT_EQ(shownTitle(), "Cover");
    tap();
    settle();
    EXPECT_EQ(shownTitle(), "SelectStage");
}

// --- start-up ---

TEST_F(SceneFlowTest, StartUpConfiguresTheScreenAndShowsTheLoginScreen) {
    auto& director = loom::Director::getInstance();
    director.setDesignResolutionSize({100, 100});
    director.setDisplayStats(true);
    director.setAnimationInterval(1.0 / 30);
    gameSdk::getInstance()->setCurrSdk(SdkYuanlang);

    AppDelegate app(LaunchOptions{});
    ASSERT_TRUE(app.applicationDidFinishLaunching());

    EXPECT_EQ(gameSdk::getInstance()->getCurrSdk(), SdkLetong);
    EXPECT_EQ(director.getWinSize(), (loom::Size{720, 1280}));
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneFaceBookLogin);
    EXPECT_EQ(mgr().getLastSceneType(), SceneNone);
    EXPECT_EQ(director.getRunningScene(), mgr().getCurrentScene());
    EXPECT_EQ(shownTitle(), "FaceBookLoginScene");
}

TEST_F(SceneFlowTest, StartUpWithALevelGoesThroughLoadingIntoThatLevel) {
    LaunchOptions options;
    options.level = 7;
    AppDelegate app(options);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(mgr().getNextSceneType(), ScenePlayGame);
    settle();
    EXPECT_EQ(mgr().getCurrentSceneType(), ScenePlayGame);
    EXPECT_EQ(PlayGame::getLevel(), 7);
}

TEST_F(SceneFlowTest, StartUpWithALevelThatDoesNotExistStartsNormally) {
    for (int level : {-3, 186, 100000}) {
        cleanEngine();
        LaunchOptions options;
        options.level = level;
        AppDelegate app(options);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        EXPECT_EQ(mgr().getCurrentSceneType(), SceneFaceBookLogin) << level;
    }
}

TEST_F(SceneFlowTest, StartUpWithASeedForcesItOnEveryLoadingScreen) {
    srand48(77);
    long expected = lrand48();

    LaunchOptions options;
    options.hasSeed = true;
    options.seed = 77;
    AppDelegate app(options);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(GameSeed::getInstance().isForced());
    EXPECT_EQ(GameSeed::getInstance().getForcedSeed(), 77);
    EXPECT_EQ(lrand48(), expected);

    settle();
    tap();  // login -> loading
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(lrand48(), expected);
}

TEST_F(SceneFlowTest, StartUpWithoutASeedDropsAForcedOne) {
    GameSeed::getInstance().force(5);
    AppDelegate app(LaunchOptions{});
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_FALSE(GameSeed::getInstance().isForced());
}

TEST_F(SceneFlowTest, BackgroundStopsTheLoopAndPausesTheMusicForegroundRestartsBoth) {
    loom::AudioEngine::getInstance().useSilent();
    loom::FileUtils::getInstance().addSearchPath(std::string(LOOM_TEST_DATA_DIR) + "/audio", true);
    AppDelegate app(LaunchOptions{});
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    loom::AudioEngine::getInstance().playBackgroundMusic("tune.wav");
    ASSERT_TRUE(loom::AudioEngine::getInstance().isBackgroundMusicPlaying());

    app.applicationDidEnterBackground();
    EXPECT_FALSE(loom::Director::getInstance().isAnimating());
    EXPECT_FALSE(loom::AudioEngine::getInstance().isBackgroundMusicPlaying());

    app.applicationWillEnterForeground();
    EXPECT_TRUE(loom::Director::getInstance().isAnimating());
    EXPECT_TRUE(loom::AudioEngine::getInstance().isBackgroundMusicPlaying());
}

} // namespace
