#include "Frame/AppDelegate.h"

#include "Frame/GameSeed.h"
#include "Frame/SceneMgr.h"
#include "GameData/UserInfo.h"
#include "PlayGame/PlayGame.h"
#include "Platform/gameSdk.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Log.h"
#include "levels/LevelData.h"

AppDelegate::AppDelegate(LaunchOptions options) : _options(options) {}

bool AppDelegate::applicationDidFinishLaunching() {
    gameSdk::getInstance()->setCurrSdk(SdkLetong);

    // The host attaches its display surface (a window's renderer, or the headless runner's)
    // to the director before it calls us; the director draws through whichever it was given.
    auto& director = loom::Director::getInstance();
    // The window host shows the design screen whole at its own aspect, letterboxed.
    director.setDesignResolutionSize({kDesignWidth, kDesignHeight});
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);

    // The launch-time default record; it skips its write, so a launch never touches a save.
    UserInfo::changeUserInfoFile();

    if (_options.hasSeed) {
        GameSeed::getInstance().force(_options.seed);
    } else {
        GameSeed::getInstance().clearForced();
    }
    GameSeed::getInstance().reseed();

    showFirstScene();
    return director.getRunningScene() != nullptr;
}

void AppDelegate::showFirstScene() {
    int level = _options.level;
    // A shipped level, or a spare slot that holds a level file's record.
    if (level != 0 && LevelData[level] == nullptr) {
        loom::log("AppDelegate: there is no level %d; starting normally", level);
        level = 0;
    }
    if (level == 0) {
        SceneMgr::getInstance()->changeSceneType(SceneFaceBookLogin, false);
        return;
    }
    // Through the loading screen, as every way into a level goes: it preloads the board's
    // pictures and seeds the generator before the play scene is built.
    PlayGame::setLevel(level);
    SceneMgr::getInstance()->changeSceneType(ScenePlayGame, true);
}

void AppDelegate::applicationDidEnterBackground() {
    loom::Director::getInstance().stopAnimation();
    loom::AudioEngine::getInstance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    loom::Director::getInstance().startAnimation();
    loom::AudioEngine::getInstance().resumeBackgroundMusic();
}
