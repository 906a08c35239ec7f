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
    // Placeholders: pick the id of the combo sound (7 + n, kept within 8..19) and of the praise
    // sound (20 + n, kept within 20..23) and hand it to playMusic.
    void playComboEffect(int n);
    void playPraiseEffect(int n);
    // Placeholder: picks the landing sound for a fall of n rows (24..27) and hands it to playMusic.
    void playDropEffect(int n);
    // Placeholders: background music, logged only.
    void playBackgroundMusic(int id);
    void stopBackgroundMusic();
    // Placeholder: the per-frame tick; nothing to advance yet.
    void update(float dt);

private:
    MusicMgr() = default;
};
