// Walking the screens with taps and the back key, and the start-up sequence.
#include "ScreenFixture.h"

#include "Cover/Cover.h"
#include "Frame/AppDelegate.h"
#include "GameData/UserInfo.h"
#include "Platform/FaceBookLoginScene.h"
#include "Platform/gameSdk.h"
#include "PlayGame/PlayGame.h"
#include "SelectStage/SelectStage.h"
#include "core/KeyValueStore.h"

#include <cstdlib>
#include <ctime>

namespace {

// Walks the game from screen to screen with taps and the back key, then runs the application's
// start-up, background and foreground calls. A change through loading makes the loading scene
// current at once and keeps the target as the next type, so tests check that state first and then
// settle until the target is shown. The start-up tests pass launch options to an AppDelegate and
// read the outcome from the director, the scene manager and GameSeed. These are singletons, so
// several tests first set values that start-up has to replace.
class SceneFlowTest : public ScreenFixture {
protected:
    // Noon of 5 March 2024 in the local time zone.
    static inline const std::time_t kSomeDay = [] {
        std::tm noon{};
        // The tm fields count years from 1900 and months from zero, so 2024 is stored as 124 and
        // March as 2.
        noon.tm_year = 2024 - 1900;
        noon.tm_mon = 2;
        noon.tm_mday = 5;
        noon.tm_hour = 12;
        // A negative value lets mktime work out whether daylight saving applies on that day. At
        // noon, an hour's shift could not move the time into another date.
        noon.tm_isdst = -1;
        return std::mktime(&noon);
    }();

    SceneMgr& mgr() { return *SceneMgr::getInstance(); }

    // The scene the running scene's layer is, by the manager's own naming; SceneNone when the
    // layer is not one of the screens this test walks.
    static SceneType shownScreen() {
        if (shown<FaceBookLoginScene>()) return SceneFaceBookLogin;
        if (shown<Cover>()) return SceneCover;
        if (shown<PlayGame>()) return ScenePlayGame;
        // The stage map has no branch above, so it gives SceneNone too; tests that reach it check
        // the manager's current type instead.
        return SceneNone;
    }
};

TEST_F(SceneFlowTest, TapsWalkFromLoginToPlay) {
    // A day whose sign-in prompt was seen already, so that the map opens without it; power to play.
    sandbox.now = kSomeDay;
    // The date must match kSomeDay. Here the month counts from one, so March is 3 and not the 2
    // stored in tm_mon.
    loom::KeyValueStore::getInstance().setBoolForKey(SelectStage::signKey(2024, 3, 5), true);
    UserInfo::getInstance()->changePowerNum(UserInfo::kPowerCap);
    ASSERT_TRUE(mgr().changeSceneType(SceneFaceBookLogin, false));
    settle();
    EXPECT_EQ(shownScreen(), SceneFaceBookLogin);

    struct Hop {
        SceneType type;
        const char* button;
    };
    const Hop hops[] = {
        {SceneCover, "guestButton"},
        {SceneSelectStage, "startButton"},
    };
    for (const Hop& hop : hops) {
        // Each hop needs the screen the previous one settled on, so the order of the table
        // matters: startButton is on the title, which guestButton leads to.
        tapWidget(hop.button);
        EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading) << hop.type;
        settle();
        EXPECT_EQ(mgr().getCurrentSceneType(), hop.type) << hop.type;
        // The last type is the loading scene and not the screen tapped on, because the loading
        // screen makes the second change itself.
        EXPECT_EQ(mgr().getLastSceneType(), SceneLoading) << hop.type;
        EXPECT_EQ(loom::Director::getInstance().getRunningScene(), mgr().getCurrentScene()) << hop.type;
    }

    // On the map: stage 1, then its info dialog's start button; the power unit flies to the
    // button (1.6 s) before the level loads.
    tapWidget("levelBtn1");
    // 30 frames for half a second plus one, so that the info dialog is up before its start button
    // is tapped.
    step(framesIn(0.5) + 1);
    tapWidget("startBtn");
    // 1.6 seconds are 96 frames. After 95 the map must still be current, and two more make 97, so
    // the change has to fall in the 96th or 97th frame.
    step(framesIn(1.6) - 1);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneSelectStage);
    step(2);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    settle();
    EXPECT_EQ(mgr().getCurrentSceneType(), ScenePlayGame);
    EXPECT_EQ(shownScreen(), ScenePlayGame);
    EXPECT_EQ(PlayGame::getLevel(), 1);
}

TEST_F(SceneFlowTest, BackKeyOnTheStageMapReturnsToTheTitleThroughLoading) {
    ASSERT_TRUE(mgr().changeSceneType(SceneSelectStage, false));
    settle();
    loom::KeyboardDispatcher::getInstance().handleBackKey();
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(mgr().getNextSceneType(), SceneCover);
    settle();
    EXPECT_EQ(shownScreen(), SceneCover);
}

TEST_F(SceneFlowTest, BackKeyOnTheLoginScreenDoesNothing) {
    ASSERT_TRUE(mgr().changeSceneType(SceneFaceBookLogin, false));
    settle();
    // Drops the lines logged while the login screen was opened, so that the count below covers
    // only what the back key causes.
    logLines.clear();
    loom::KeyboardDispatcher::getInstance().handleBackKey();
    settle();
    EXPECT_EQ(shownScreen(), SceneFaceBookLogin);
    EXPECT_EQ(countLogLines("changeSceneType"), 0);
    EXPECT_FALSE(loom::Director::getInstance().isEnding());
}

TEST_F(SceneFlowTest, TheMenuScreensRunTheirUpdate) {
    for (SceneType type : {SceneFaceBookLogin, SceneCover, SceneSelectStage}) {
        ASSERT_TRUE(mgr().changeSceneType(type, false));
        // The new scene becomes the running one only when a frame is stepped; without this the
        // check below would look at the scene before it. The scene's first child is the layer
        // whose update is looked up.
        step();
        loom::Scene* running = loom::Director::getInstance().getRunningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_TRUE(loom::Director::getInstance().getScheduler().isScheduled("update", running->getChildren().at(0)))
            << type;
    }
}

// Without any content the first screen still comes up (its pictures are logged as missing);
// the title, which cannot be built without its scene file, is refused with a log line and the
// loading screen stays rather than switching to nothing.
TEST_F(SceneFlowTest, MissingContentIsLoggedNotACrash) {
    auto& files = loom::FileUtils::getInstance();
    files.setResourceRoot(std::filesystem::temp_directory_path() / "sugarloom-no-such-resources");
    // Emptying the search paths matters as much as the false root, since files could still be
    // found through either. TearDown puts both back.
    files.setSearchPaths({});
    ASSERT_TRUE(mgr().changeSceneType(SceneFaceBookLogin, false));
    step();
    FaceBookLoginScene* login = shown<FaceBookLoginScene>();
    ASSERT_NE(login, nullptr);
    // Calls the handler directly, so that the test does not depend on the guest button being
    // touchable when its picture is missing.
    login->loginTouchEvent(login->getGuestButton(), loom::ui::TouchEventType::Ended);
    settle();
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    // One line of each kind although settle goes on stepping frames: the loading screen asks for
    // the title once and does not retry.
    EXPECT_EQ(countLogLines("Cover::init failed"), 1);
    EXPECT_EQ(countLogLines("the next scene (1) could not be shown"), 1);
}

// --- start-up ---

TEST_F(SceneFlowTest, StartUpConfiguresTheScreenAndShowsTheLoginScreen) {
    auto& director = loom::Director::getInstance();
    // These four settings all differ from what start-up should leave, so each check below proves a
    // change. The interval, for example, has to go from 1/30 to 1/60.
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
    // No scene came before, which also shows that the login screen was opened directly and not
    // through the loading scene.
    EXPECT_EQ(mgr().getLastSceneType(), SceneNone);
    EXPECT_EQ(director.getRunningScene(), mgr().getCurrentScene());
    EXPECT_EQ(shownScreen(), SceneFaceBookLogin);
}

TEST_F(SceneFlowTest, StartUpWithALevelGoesThroughLoadingIntoThatLevel) {
    LaunchOptions options;
    options.level = 7;
    AppDelegate app(options);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // With a level given, the login screen and the title are both passed over, and the level
    // number has to last through loading until PlayGame reports it.
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(mgr().getNextSceneType(), ScenePlayGame);
    settle();
    EXPECT_EQ(mgr().getCurrentSceneType(), ScenePlayGame);
    EXPECT_EQ(PlayGame::getLevel(), 7);
}

TEST_F(SceneFlowTest, StartUpWithALevelThatDoesNotExistStartsNormally) {
    for (int level : {-3, 186, 100000}) {
        // Without this, the login screen left by one level could make the next one pass.
        cleanEngine();
        LaunchOptions options;
        options.level = level;
        AppDelegate app(options);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        EXPECT_EQ(mgr().getCurrentSceneType(), SceneFaceBookLogin) << level;
    }
}

TEST_F(SceneFlowTest, StartUpWithASeedForcesItOnEveryLoadingScreen) {
    // The same seed gives the same sequence, so the first number drawn after seeding with 77
    // serves as the mark of a fresh reseed.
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
    tapWidget("guestButton");  // login -> loading
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    // The check before the tap already took this number from the sequence, so drawing it again
    // shows that building the loading screen seeded the generator anew.
    EXPECT_EQ(lrand48(), expected);
}

TEST_F(SceneFlowTest, StartUpWithoutASeedDropsAForcedOne) {
    // A seed left from before, which start-up must clear when the options carry none.
    GameSeed::getInstance().force(5);
    AppDelegate app(LaunchOptions{});
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_FALSE(GameSeed::getInstance().isForced());
}

TEST_F(SceneFlowTest, BackgroundStopsTheLoopAndPausesTheMusicForegroundRestartsBoth) {
    // Puts the test audio folder in front of the search paths so that tune.wav is found; TearDown
    // restores the old list.
    loom::FileUtils::getInstance().addSearchPath(std::string(LOOM_TEST_DATA_DIR) + "/audio", true);
    AppDelegate app(LaunchOptions{});
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    loom::AudioEngine::getInstance().playBackgroundMusic("tune.wav");
    ASSERT_TRUE(loom::AudioEngine::getInstance().isBackgroundMusicPlaying());

    app.applicationDidEnterBackground();
    EXPECT_FALSE(loom::Director::getInstance().isAnimating());
    EXPECT_FALSE(loom::AudioEngine::getInstance().isBackgroundMusicPlaying());

    // The test makes no new play call, so the music heard again is the tune that was paused.
    app.applicationWillEnterForeground();
    EXPECT_TRUE(loom::Director::getInstance().isAnimating());
    EXPECT_TRUE(loom::AudioEngine::getInstance().isBackgroundMusicPlaying());
}

} // namespace
