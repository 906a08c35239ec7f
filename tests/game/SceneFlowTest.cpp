// Walking the screens with taps and the back key, and the start-up sequence.
#include "FrameFixture.h"

#include "Frame/AppDelegate.h"
#include "Frame/PlaceholderLayer.h"
#include "GameData/UserInfo.h"
#include "SelectStage/SelectStage.h"
#include "core/KeyValueStore.h"
#include "Platform/gameSdk.h"
#include "PlayGame/PlayGame.h"
#include "audio/AudioEngine.h"
#include "audio/SilentAudio.h"
#include "ui/Helper.h"

#include <cstdlib>
#include <ctime>

namespace {

class SceneFlowTest : public FrameFixture {
protected:
    // Noon of 5 March 2024 in the local time zone.
    static inline const std::time_t kSomeDay = [] {
        std::tm noon{};
        noon.tm_year = 2024 - 1900;
        noon.tm_mon = 2;
        noon.tm_mday = 5;
        noon.tm_hour = 12;
        noon.tm_isdst = -1;
        return std::mktime(&noon);
    }();

    void TearDown() override {
        UserInfo::setClock({});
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

    // Taps the widget of that name a finger could press in the running scene.
    static void tapWidget(const std::string& name) {
        loom::ui::Widget* w =
            loom::ui::Helper::seekTouchableWidgetByName(loom::Director::getInstance().getRunningScene(), name);
        ASSERT_NE(w, nullptr) << name;
        tap(loom::ui::Helper::getWorldCentre(*w));
    }
};

TEST_F(SceneFlowTest, TapsWalkFromLoginToPlay) {
    // A day whose sign-in prompt was seen already, so that the map opens without it; power to play.
    UserInfo::setClock([] { return kSomeDay; });
    loom::KeyValueStore::getInstance().setBoolForKey(SelectStage::signKey(2024, 3, 5), true);
    UserInfo::getInstance()->changePowerNum(UserInfo::kPowerCap);
    ASSERT_TRUE(mgr().changeSceneType(SceneFaceBookLogin, false));
    settle();
    EXPECT_EQ(shownTitle(), "FaceBookLoginScene");

    struct Hop {
        SceneType type;
        const char* title;
    };
    const Hop hops[] = {
        {SceneCover, "Cover"},
        {SceneSelectStage, nullptr},  // the real stage map: no stand-in title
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

    // On the map: stage 1, then its info dialog's start button; the power unit flies to the
    // button (1.6 s) before the level loads.
    tapWidget("levelBtn1");
    step(framesIn(0.5) + 1);
    tapWidget("startBtn");
    step(framesIn(1.6) - 1);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneSelectStage);
    step(2);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    settle();
    EXPECT_EQ(mgr().getCurrentSceneType(), ScenePlayGame);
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
    // The title still works: its tap heads for the stage map (which cannot be built
    // without its own layout).
    tap();
    EXPECT_EQ(mgr().getNextSceneType(), SceneSelectStage);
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
