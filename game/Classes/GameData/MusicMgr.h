#pragma once
// Every sound of the game by a small id: 0..52 are effects, 53..60 looping background music.
// The paths come from "Music/MusicData.xml"; the profile's two switches are asked at each play;
// an id started within the last four frames is not started again, so a cascade that clears many
// candies in one frame plays each sound once.
#include "GameData/SoundId.h"
#include "core/Node.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

class MusicMgr : public loom::Node {
public:
    static constexpr int kSoundCount = SoundCount;
    static constexpr int kFirstMusic = SoundFirstMusic;
    static constexpr int kBlockTicks = 4;

    static MusicMgr* getInstance();
    MusicMgr(const MusicMgr&) = delete;
    MusicMgr& operator=(const MusicMgr&) = delete;

    void playMusic(int id);
    void playComboEffect(int n);
    void playPraiseEffect(int n);
    void playDropEffect(int n);
    void playLightStar(int i);
    // The music of the running scene (and, in play, of the level's mode); with restart false a
    // track that already plays goes on.
    void playBgm(bool restart);
    void stopPlayBgm();
    // The music follows the profile's music switch: the scene's track goes on (or starts) when it
    // is on, and stops when it is off. What the title and the settings do after a switch changes.
    void followMusicSwitch();
    void stopPlayEffect();
    // Once per frame, from the scene manager's update.
    void update(float dt) override;
    // Preload / unload every effect that has a path.
    void reloadMusic();
    void unreloadMusic();
    // Reads the sound table, clears the playing counts and preloads the effects (what the
    // constructor does); tests call it again after pointing the resources elsewhere.
    void loadMusicData();

    // The file of an id ("" when it is silent) and its playing count; "" and 0 outside 0..60.
    const std::string& getPath(int id) const;
    int getPlayingCount(int id) const;

    // Hears every playMusic request, ids out of range included, before the window or a switch
    // can keep it quiet: the tests see what the game asked for, whether or not it was heard.
    // Empty (nobody listens) unless a test sets one.
    using RequestWatcher = std::function<void(int id)>;
    void setRequestWatcher(RequestWatcher watcher) { _requestWatcher = std::move(watcher); }

    ~MusicMgr() override;

private:
    MusicMgr();

    std::array<std::string, kSoundCount> _paths;
    std::array<int, kSoundCount> _playing{};
    RequestWatcher _requestWatcher;
};
