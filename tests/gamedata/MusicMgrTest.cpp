// The sound manager on the silent audio backend: the sound table, the preloads, the four-frame
// window that keeps one id from stacking up, the two switches of the profile, the helpers that
// turn a count into an id, and the music of each scene and mode.
#include "game/FrameFixture.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/PlayGame.h"
#include "audio/AudioEngine.h"
#include "audio/SilentAudio.h"
#include "levels/LevelData.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <functional>

namespace {

// Every test starts with the shipped table loaded, both switches on and an empty call record. What
// the manager did is read from the text of the calls that the silent backend writes down, so the
// helpers below match on those strings.
class MusicMgrTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The mode and level are static and change when a test sets a level, so they are saved
        // here and put back in TearDown.
        _mode = CandyManager::gameMode;
        _level = CandyManager::currentLevel;
        // The silent backend has to be in place before the table is loaded, because loading
        // preloads the effects through it. The record is cleared last, so those preloads do not
        // count in a test.
        _silent = &loom::AudioEngine::getInstance().useSilent();
        setSwitches(true, true);
        music().loadMusicData();
        _silent->clearCalls();
        logLines.clear();
    }
    void TearDown() override {
        setSwitches(true, true);
        CandyManager::gameMode = _mode;
        CandyManager::currentLevel = _level;
        FrameFixture::TearDown();
        // Back to the shipped sound table for whatever runs next in this program.
        auto& files = loom::FileUtils::getInstance();
        // Root and search paths are copied, since both are overwritten for the reload and set back
        // afterwards. With the search paths emptied, a folder written by a test cannot stand in
        // front of the shipped table.
        const std::string root = files.getResourceRoot();
        const std::vector<std::string> paths = files.getSearchPaths();
        files.setSearchPaths({});
        files.setResourceRoot(LOOM_RESOURCES_DIR);
        music().loadMusicData();
        files.setResourceRoot(root);
        files.setSearchPaths(paths);
        loom::AudioEngine::getInstance().end();
    }

    static MusicMgr& music() { return *MusicMgr::getInstance(); }
    loom::SilentAudio& silent() { return *_silent; }

    static void setSwitches(bool bg, bool effect) {
        UserInfo::getInstance()->setMusicBgState(bg);
        UserInfo::getInstance()->setMusicEffectState(effect);
    }

    // How often the backend was asked to start the effect of an id.
    int effectsStarted(int id) const {
        // The closing space ends the path, so a path that merely begins with this one does not
        // match.
        const std::string prefix = "playEffect " + music().getPath(id) + " ";
        return static_cast<int>(std::count_if(_silent->calls().begin(), _silent->calls().end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // There is no closing space here, so a short prefix covers a family of calls: "play" matches
    // playEffect as well as playBackgroundMusic.
    int callsStartingWith(const std::string& prefix) const {
        return static_cast<int>(std::count_if(_silent->calls().begin(), _silent->calls().end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // The track the backend plays, as a sound id; -1 for none.
    int currentMusic() const {
        if (!loom::AudioEngine::getInstance().isBackgroundMusicPlaying()) return -1;
        // The backend knows only a path, so the id is found by comparing it with the music part of
        // the table. If two ids shared a file, the lower one would be returned.
        for (int id = MusicMgr::kFirstMusic; id < MusicMgr::kSoundCount; ++id) {
            if (music().getPath(id) == _silent->currentMusic()) return id;
        }
        return -1;
    }

    // Ages the request counts directly, without running a frame. Tests that need the scene to move
    // as well use step().
    static void tick(int frames) {
        for (int i = 0; i < frames; ++i) music().update(1.0f / 60);
    }

private:
    loom::SilentAudio* _silent = nullptr;
    int _mode = 0;
    int _level = 0;
};

// --- the sound table ---

TEST_F(MusicMgrTest, EveryIdHasAShippedFileAndEveryEffectIsPreloaded) {
    for (int id = 0; id < MusicMgr::kSoundCount; ++id) {
        ASSERT_FALSE(music().getPath(id).empty()) << id;
        EXPECT_TRUE(loom::FileUtils::getInstance().isFileExist(music().getPath(id))) << music().getPath(id);
    }
    // SetUp has wiped the record of the first load, so the table is loaded again to see its
    // preloads.
    music().loadMusicData();
    for (int id = 0; id < MusicMgr::kSoundCount; ++id) {
        const int preloads = callsStartingWith("preloadEffect " + music().getPath(id));
        EXPECT_EQ(preloads, id < MusicMgr::kFirstMusic ? 1 : 0) << id;
    }
    EXPECT_EQ(callsStartingWith("preloadBackgroundMusic"), 0) << "music is loaded when it is played";
}

TEST_F(MusicMgrTest, IdsFollowTheKeysOfTheSoundTable) {
    // The keys where the table is easy to get wrong: ranges, misspellings, the effect/music edge.
    const std::pair<int, const char*> keys[] = {
        {0, "TouchButton"},         {7, "UsePropBrush"},       {8, "CandyCombo1"},        {19, "CandyCombo12"},
        {20, "ComboPraise1"},       {23, "ComboPraise4"},      {24, "CandyDrop1"},        {27, "CandyDrop4"},
        {28, "ExchangeFailed"},     {33, "ComStripStrip"},     {43, "DestoryChocolate"},  {46, "ScoreStar1"},
        {49, "UseStepTisps"},       {52, "ResortTips"},        {53, "SelctStageBgMusic"}, {56, "ModeTimeBgMusic"},
        {57, "ModeTranspotBgMusic"}, {60, "StageFailedBg"},
    };
    // The table is written with these keys alone and each path is made from its key, so the path
    // an id returns shows which key it was read from.
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    for (const auto& [id, key] : keys) text += std::string("<key>") + key + "</key><string>t/" + key + ".wav</string>";
    writeText("Music/MusicData.xml", text + "</dict></plist>");
    music().loadMusicData();
    for (const auto& [id, key] : keys) EXPECT_EQ(music().getPath(id), std::string("t/") + key + ".wav") << id;
    EXPECT_EQ(music().getPath(1), "") << "a key that is absent leaves its id silent";
}

TEST_F(MusicMgrTest, AMissingSoundFileSilencesItsIdOnly) {
    writeText("Music/MusicData.xml", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                     "<key>TouchButton</key><string>Music/gone.wav</string>"
                                     "<key>FallIn</key><string>Music/here.wav</string></dict></plist>");
    // The content does not matter; the file only has to exist for the manager to play it.
    writeText("Music/here.wav", "RIFF");
    music().loadMusicData();
    EXPECT_EQ(countLogLines("Music/gone.wav"), 1) << "the preload reports it";
    for (int i = 0; i < 3; ++i) {
        music().playMusic(SoundTouchButton);
        music().playMusic(SoundFallIn);
        music().playMusic(SoundSlideIn);  // no key: no file at all
        // Letting the window run out after each round means a repeated request is not refused for
        // being too soon, so the one existing file starts three times. The total of three below
        // then shows that the other two ids started nothing.
        tick(MusicMgr::kBlockTicks);
    }
    EXPECT_EQ(callsStartingWith("playEffect Music/here.wav"), 3);
    EXPECT_EQ(callsStartingWith("playEffect"), 3);
    EXPECT_EQ(countLogLines("Music/gone.wav"), 1) << "reported once, however often it is asked for";
}

TEST_F(MusicMgrTest, WithoutASoundTableEverythingIsSilent) {
    // An empty folder as the resource root leaves no table to find, which is reported once, and
    // then neither an effect nor a track is started.
    TempFolder empty;
    loom::FileUtils::getInstance().setResourceRoot(empty.path().string());
    music().loadMusicData();
    EXPECT_EQ(countLogLines("Music/MusicData.xml"), 1);
    for (int id = 0; id < MusicMgr::kSoundCount; ++id) music().playMusic(id);
    music().playBgm(true);
    EXPECT_EQ(callsStartingWith("play"), 0);
}

TEST_F(MusicMgrTest, IdsOutsideTheTablePlayNothing) {
    // Below the table, the first id past its end, and far beyond it.
    for (int id : {-1, MusicMgr::kSoundCount, 1000}) music().playMusic(id);
    EXPECT_EQ(callsStartingWith("play"), 0);
    EXPECT_EQ(music().getPlayingCount(-1), 0);
    EXPECT_EQ(music().getPath(MusicMgr::kSoundCount), "");
}

// --- the blocking window ---

TEST_F(MusicMgrTest, AnIdStartsOncePerFourFrames) {
    music().playMusic(SoundDispelStrip);
    music().playMusic(SoundDispelStrip);
    EXPECT_EQ(effectsStarted(SoundDispelStrip), 1);
    // A request sets the count of its id to 1 and ticks take it to 2, 3 and 4, so after three it
    // is still blocked. The fourth tick puts it back to 0 and the id is free.
    tick(3);
    music().playMusic(SoundDispelStrip);
    EXPECT_EQ(effectsStarted(SoundDispelStrip), 1) << "three frames later it is still blocked";
    tick(1);
    music().playMusic(SoundDispelStrip);
    EXPECT_EQ(effectsStarted(SoundDispelStrip), 2) << "on the fourth tick it may start again";
    // Another id is not held up by it.
    music().playMusic(SoundDispelBomb);
    EXPECT_EQ(effectsStarted(SoundDispelBomb), 1);
}

TEST_F(MusicMgrTest, TheCountsTickOnceWithEveryFrameOfAScene) {
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneCover, false));
    music().playMusic(SoundDispelStrip);
    // One frame must be one tick. If a frame ticked the manager twice, the count would jump over
    // values of this sequence.
    for (int expected : {2, 3, 4, 0}) {
        step();
        EXPECT_EQ(music().getPlayingCount(SoundDispelStrip), expected);
    }
}

// --- the switches (they need the real profile: the stand-in keeps both on) ---

TEST_F(MusicMgrTest, WithEffectsOffAnEffectIsSilentButStillBlocked) {
    setSwitches(true, false);
    music().playMusic(SoundExchangeDone);
    EXPECT_EQ(effectsStarted(SoundExchangeDone), 0);
    // The request is counted although nothing was heard, so switching effects on again does not
    // open the window early.
    EXPECT_EQ(music().getPlayingCount(SoundExchangeDone), 1);
    setSwitches(true, true);
    music().playMusic(SoundExchangeDone);
    EXPECT_EQ(effectsStarted(SoundExchangeDone), 0) << "the window counts from the silent request";
    tick(MusicMgr::kBlockTicks);
    music().playMusic(SoundExchangeDone);
    EXPECT_EQ(effectsStarted(SoundExchangeDone), 1);
}

TEST_F(MusicMgrTest, WithMusicOffNoTrackStarts) {
    setSwitches(false, true);
    music().playMusic(SoundModeJellyMusic);
    EXPECT_EQ(callsStartingWith("playBackgroundMusic"), 0);
    // A track that was kept silent is counted too, just like a silent effect.
    EXPECT_EQ(music().getPlayingCount(SoundModeJellyMusic), 1);
    music().playMusic(SoundDispelBomb);
    EXPECT_EQ(effectsStarted(SoundDispelBomb), 1) << "effects do not depend on the music switch";
}

// The id to play, whether effects are switched on, and whether the running music has to end. The
// last does not depend on the second: a jingle stops the music even when it is not heard itself.
struct JingleCase {
    int id;
    bool effects;
    bool stopsMusic;
};

class MusicJingles : public MusicMgrTest, public ::testing::WithParamInterface<JingleCase> {};

TEST_P(MusicJingles, StopTheMusicFirstEvenWithEffectsOff) {
    const JingleCase& c = GetParam();
    music().playMusic(SoundModeScoreMusic);
    ASSERT_EQ(currentMusic(), SoundModeScoreMusic);
    setSwitches(true, c.effects);
    // Cleared after the track has started, so the stop is the first call in the record and the
    // jingle the second.
    silent().clearCalls();
    music().playMusic(c.id);
    EXPECT_EQ(currentMusic(), c.stopsMusic ? -1 : SoundModeScoreMusic);
    EXPECT_EQ(effectsStarted(c.id), c.effects ? 1 : 0);
    if (c.stopsMusic && c.effects) {
        ASSERT_EQ(silent().calls().size(), 2u);
        EXPECT_EQ(silent().calls()[0], "stopBackgroundMusic") << "before the jingle";
    }
}

// The step tips and the two stage endings stop the music. SoundScoreStar3 and SoundResortTips are
// the counterexamples that leave it playing.
INSTANTIATE_TEST_SUITE_P(Music, MusicJingles,
                         ::testing::Values(JingleCase{SoundUseStepTips, true, true}, JingleCase{SoundStageClear, true, true},
                                           JingleCase{SoundStageFailed, true, true},
                                           JingleCase{SoundStageClear, false, true},
                                           JingleCase{SoundStageFailed, false, true},
                                           JingleCase{SoundScoreStar3, true, false},
                                           JingleCase{SoundResortTips, true, false}),
                         [](const auto& p) {
                             // Two ids appear with effects on and off, so the id alone would give
                             // the same name twice.
                             return "Id" + std::to_string(p.param.id) + (p.param.effects ? "EffectsOn" : "EffectsOff");
                         });

TEST_F(MusicMgrTest, MusicLoopsAndReplacesTheTrackBefore) {
    music().playMusic(SoundModeScoreMusic);
    music().playMusic(SoundModeCollectMusic);
    const std::string path = music().getPath(SoundModeCollectMusic);
    const std::vector<std::string>& calls = silent().calls();
    ASSERT_GE(calls.size(), 3u);
    // Only the last three calls belong to the second track. The old one is stopped before the new
    // one is loaded, and the new one is started with looping on.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"stopBackgroundMusic", "preloadBackgroundMusic " + path,
                                        "playBackgroundMusic " + path + " loop=1"}));
    EXPECT_EQ(currentMusic(), SoundModeCollectMusic);
}

// --- from a count to an id ---

struct HelperCase {
    const char* name;
    std::function<void(MusicMgr&)> play;
    int id;
};

class MusicHelpers : public MusicMgrTest, public ::testing::WithParamInterface<HelperCase> {};

TEST_P(MusicHelpers, PlayTheirId) {
    GetParam().play(music());
    // The total is checked beside the id, so a helper that also started a neighbouring sound would
    // fail.
    EXPECT_EQ(callsStartingWith("playEffect"), 1);
    EXPECT_EQ(effectsStarted(GetParam().id), 1);
}

HelperCase combo(int n, int id) {
    // The count is captured by value because the function is run long after this call has
    // returned.
    return {"Combo", [n](MusicMgr& m) { m.playComboEffect(n); }, id};
}
HelperCase praise(int n, int id) {
    return {"Praise", [n](MusicMgr& m) { m.playPraiseEffect(n); }, id};
}
HelperCase drop(int n, int id) {
    return {"Drop", [n](MusicMgr& m) { m.playDropEffect(n); }, id};
}
HelperCase star(int i, int id) {
    return {"Star", [i](MusicMgr& m) { m.playLightStar(i); }, id};
}

// Combos play id 7 + n, held between 8 and 19: 2 gives 9, while -3 gives 8 and 30 gives 19. Praise
// plays 20 + n up to 23. Drops go up in pairs, 4 and 5 to 25, 6 and 7 to 26, 8 and 9 to 27, but 10
// and 12 fall back to 24 instead of staying at the top. Stars play 46 + i.
INSTANTIATE_TEST_SUITE_P(
    Music, MusicHelpers,
    ::testing::Values(combo(-3, 8), combo(0, 8), combo(1, 8), combo(2, 9), combo(11, 18), combo(12, 19), combo(30, 19),
                      praise(0, 20), praise(2, 22), praise(3, 23), praise(9, 23), drop(0, 24), drop(3, 24),
                      drop(4, 25), drop(5, 25), drop(6, 26), drop(7, 26), drop(8, 27), drop(9, 27), drop(10, 24),
                      drop(12, 24), star(0, 46), star(1, 47), star(2, 48)),
    [](const ::testing::TestParamInfo<HelperCase>& p) {
        // Several rows share a helper and an id, such as the first three combos, so the row index
        // keeps the names apart: Combo0Plays8, Combo1Plays8.
        return std::string(p.param.name) + std::to_string(p.index) + "Plays" + std::to_string(p.param.id);
    });

// --- the music of each scene ---

TEST_F(MusicMgrTest, TheTitleAndTheStageMapPlayTheMapTune) {
    for (SceneType scene : {SceneCover, SceneSelectStage}) {
        ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(scene, false));
        // The scene asks for its tune as it comes in. Until that request has aged, the playBgm()
        // below would be blocked.
        step(MusicMgr::kBlockTicks);
        // With the tune still running, playBgm(false) would simply keep it and the check would
        // prove nothing about which track it picks.
        music().stopPlayBgm();
        music().playBgm(false);
        EXPECT_EQ(currentMusic(), SoundSelectStageMusic) << scene;
    }
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneFaceBookLogin, false));
    step(MusicMgr::kBlockTicks);
    music().stopPlayBgm();
    music().playBgm(true);
    EXPECT_EQ(currentMusic(), -1) << "the login screen has no music";
}

TEST_F(MusicMgrTest, PlayBgmWithoutRestartKeepsTheTrackThatPlays) {
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneCover, false));
    step(MusicMgr::kBlockTicks);  // the title starts its tune as it comes in; let that request age
    music().playMusic(SoundModeTimeMusic);  // still playing from another scene
    silent().clearCalls();
    // Without restart a running track is left alone even when it is not the one of this scene. The
    // call with true below replaces it.
    music().playBgm(false);
    EXPECT_EQ(currentMusic(), SoundModeTimeMusic);
    EXPECT_EQ(callsStartingWith("playBackgroundMusic"), 0);
    music().playBgm(true);
    EXPECT_EQ(currentMusic(), SoundSelectStageMusic);
}

class MusicOfTheMode : public MusicMgrTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MusicOfTheMode, StartsWithTheBoardAndStopsWhenThePlaySceneIsLeft) {
    const auto [mode, id] = GetParam();
    int level = 0;
    // The first level of the wanted mode is looked up, so the test does not depend on level
    // numbers. Levels count from 1, which leaves 0 free to mean that none was found.
    for (int l = 1; l <= LevelTable::kLevelCount && level == 0; ++l) {
        if (LevelData[l]->gameMode == mode) level = l;
    }
    ASSERT_NE(level, 0);
    // The level is set before the scene change, since the mode of its board decides the track.
    PlayGame::setLevel(level);
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(ScenePlayGame, true));
    step(8);  // through the loading screen, which has no music of its own
    ASSERT_EQ(SceneMgr::getInstance()->getCurrentSceneType(), ScenePlayGame);
    EXPECT_EQ(currentMusic(), id) << "level " << level;
    // The login screen starts no music of its own, so the silence checked below shows that leaving
    // the play scene stopped the track.
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneFaceBookLogin, false));
    step();
    EXPECT_EQ(currentMusic(), -1);
}

// The ids do not follow the order of the modes here: ModeIngredients has 57 and ModeTime has 56.
INSTANTIATE_TEST_SUITE_P(Music, MusicOfTheMode,
                         ::testing::Values(std::pair{ModeScore, 54}, std::pair{ModeJelly, 55},
                                           std::pair{ModeIngredients, 57}, std::pair{ModeTime, 56},
                                           std::pair{ModeCollect, 58}),
                         [](const auto& p) { return "Mode" + std::to_string(p.param.first); });

}  // namespace
