#pragma once
// PLACEHOLDER music manager: only what the application frame calls today. The real manager
// (sound ids, the play-once-per-four-ticks rule, the sound switches) replaces this file.
class MusicMgr {
public:
    static MusicMgr* getInstance();
    MusicMgr(const MusicMgr&) = delete;
    MusicMgr& operator=(const MusicMgr&) = delete;

    // Placeholder: logs the id and plays nothing.
    void playMusic(int id);
    // Placeholder: the per-frame tick; nothing to advance yet.
    void update(float dt);

private:
    MusicMgr() = default;
};
