#include "GameData/MusicMgr.h"

#include "Frame/SceneMgr.h"
#include "GameData/UserInfo.h"
#include "PlayGame/CandyManager.h"
#include "audio/AudioEngine.h"
#include "core/FileUtils.h"

#include <algorithm>

namespace {

constexpr const char* kMusicDataFile = "Music/MusicData.xml";

// The key of each sound id in the sound table.
constexpr const char* kSoundKeys[SoundCount] = {
    "TouchButton", "FallIn", "SlideIn", "SlideOut", "TipsEffect", "ConsumeLife", "UsePropCrush", "UsePropBrush",
    "CandyCombo1", "CandyCombo2", "CandyCombo3", "CandyCombo4", "CandyCombo5", "CandyCombo6", "CandyCombo7",
    "CandyCombo8", "CandyCombo9", "CandyCombo10", "CandyCombo11", "CandyCombo12", "ComboPraise1", "ComboPraise2",
    "ComboPraise3", "ComboPraise4", "CandyDrop1", "CandyDrop2", "CandyDrop3", "CandyDrop4", "ExchangeFailed",
    "ExchangeDone", "NewStrip", "NewBomb", "NewColorful", "ComStripStrip", "ComStripBomb", "ComStripColor",
    "ComBombBomb", "ComBombColor", "ComColorColor", "DispelColorful", "DispelStrip", "DispelBomb",
    "CreateChocolate", "DestoryChocolate", "DestroyLicorice", "DestroyJelly", "ScoreStar1", "ScoreStar2",
    "ScoreStar3", "UseStepTisps", "StageClearEffect", "StageFailedEffect", "ResortTips", "SelctStageBgMusic",
    "ModeNormalBgMusic", "ModeJellyBgMusic", "ModeTimeBgMusic", "ModeTranspotBgMusic", "ModeCollectBgMusic",
    "StageClearBg", "StageFailedBg"};

// The bonus-time jingle and the two result jingles are heard alone.
bool stopsTheMusic(int id) { return id == SoundUseStepTips || id == SoundStageClear || id == SoundStageFailed; }

bool isEffect(int id) { return id < SoundFirstMusic; }

// The music of the running scene, or -1 for a scene without music.
int sceneMusic() {
    switch (SceneMgr::getInstance()->getCurrentSceneType()) {
    case SceneCover:
    case SceneSelectStage: return SoundSelectStageMusic;
    case ScenePlayGame:
        switch (CandyManager::gameMode) {
        case ModeScore: return SoundModeScoreMusic;
        case ModeJelly: return SoundModeJellyMusic;
        case ModeIngredients: return SoundModeIngredientsMusic;
        case ModeTime: return SoundModeTimeMusic;
        case ModeCollect: return SoundModeCollectMusic;
        default: return -1;
        }
    default: return -1;
    }
}

}  // namespace

MusicMgr* MusicMgr::getInstance() {
    // Never destroyed: the audio engine it plays through may already be gone at program exit.
    static MusicMgr* instance = new MusicMgr();
    return instance;
}

MusicMgr::MusicMgr() { loadMusicData(); }

MusicMgr::~MusicMgr() { unreloadMusic(); }

void MusicMgr::loadMusicData() {
    unreloadMusic();
    // A missing or unreadable table leaves every id silent; the file reader logs why.
    const loom::ValueMap table = loom::FileUtils::getInstance().getValueMapFromFile(kMusicDataFile);
    for (int id = 0; id < kSoundCount; ++id) _paths[static_cast<size_t>(id)] = loom::valueAt(table, kSoundKeys[id]).asString();
    _playing.fill(0);
    reloadMusic();
}

void MusicMgr::playMusic(int id) {
    if (_requestWatcher) _requestWatcher(id);
    if (id < 0 || id >= kSoundCount) return;
    const size_t slot = static_cast<size_t>(id);
    if (_playing[slot] != 0) return;  // started during the last few frames
    const std::string& path = _paths[slot];
    if (path.empty()) return;

    loom::AudioEngine& audio = loom::AudioEngine::getInstance();
    if (stopsTheMusic(id)) audio.stopBackgroundMusic();
    // The switches are the profile's; they are asked at every play, never copied.
    const UserInfo& profile = *UserInfo::getInstance();
    if (isEffect(id)) {
        if (profile.getMusicEffectState()) audio.playEffect(path);
    } else if (profile.getMusicBgState()) {
        audio.stopBackgroundMusic();
        audio.preloadBackgroundMusic(path);
        audio.playBackgroundMusic(path, true);
    }
    // Blocked even when a switch kept it quiet: the window is about the request, not the sound.
    _playing[slot] = 1;
}

// A combo of n plays the n-th combo sound (a combo below 1 the first), up to the twelfth.
void MusicMgr::playComboEffect(int n) {
    playMusic(std::clamp<int>(SoundCandyCombo1 + n - 1, SoundCandyCombo1, SoundCandyCombo12));
}

void MusicMgr::playPraiseEffect(int n) {
    playMusic(std::clamp<int>(SoundComboPraise1 + n, SoundComboPraise1, SoundComboPraise4));
}

void MusicMgr::playDropEffect(int n) {
    // A long fall lands harder; beyond nine rows it starts again from the lightest.
    int id = SoundCandyDrop1;
    if (n >= 4 && n <= 5) id = SoundCandyDrop2;
    if (n >= 6 && n <= 7) id = SoundCandyDrop3;
    if (n >= 8 && n <= 9) id = SoundCandyDrop4;
    playMusic(id);
}

void MusicMgr::playLightStar(int i) { playMusic(SoundScoreStar1 + i); }

void MusicMgr::playBgm(bool restart) {
    if (!restart && loom::AudioEngine::getInstance().isBackgroundMusicPlaying()) return;
    const int id = sceneMusic();
    if (id >= 0) playMusic(id);
}

void MusicMgr::stopPlayBgm() { loom::AudioEngine::getInstance().stopBackgroundMusic(); }

void MusicMgr::followMusicSwitch() {
    if (UserInfo::getInstance()->getMusicBgState()) {
        playBgm(false);
    } else {
        stopPlayBgm();
    }
}

void MusicMgr::stopPlayEffect() { loom::AudioEngine::getInstance().stopAllEffects(); }

void MusicMgr::update(float /*dt*/) {
    for (int& count : _playing) {
        if (count == 0) continue;
        count = count >= kBlockTicks ? 0 : count + 1;
    }
}

void MusicMgr::reloadMusic() {
    loom::AudioEngine& audio = loom::AudioEngine::getInstance();
    for (int id = 0; id < kFirstMusic; ++id) {
        const std::string& path = _paths[static_cast<size_t>(id)];
        if (!path.empty()) audio.preloadEffect(path);
    }
}

void MusicMgr::unreloadMusic() {
    loom::AudioEngine& audio = loom::AudioEngine::getInstance();
    for (int id = 0; id < kFirstMusic; ++id) {
        const std::string& path = _paths[static_cast<size_t>(id)];
        if (!path.empty()) audio.unloadEffect(path);
    }
}

const std::string& MusicMgr::getPath(int id) const {
    static const std::string kNone;
    return id >= 0 && id < kSoundCount ? _paths[static_cast<size_t>(id)] : kNone;
}

int MusicMgr::getPlayingCount(int id) const { return id >= 0 && id < kSoundCount ? _playing[static_cast<size_t>(id)] : 0; }
