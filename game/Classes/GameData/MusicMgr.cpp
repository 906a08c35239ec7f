#include "GameData/MusicMgr.h"

#include "core/Log.h"

#include <algorithm>

// TEMPORARY: logs only; the sound manager's implementation replaces this file.
MusicMgr* MusicMgr::getInstance() {
    static MusicMgr* instance = new MusicMgr();
    return instance;
}
MusicMgr::MusicMgr() {}
MusicMgr::~MusicMgr() = default;
void MusicMgr::playMusic(int id) { loom::log("MusicMgr: playMusic %d", id); }
void MusicMgr::playComboEffect(int n) { playMusic(std::clamp(n + 7, 8, 19)); }
void MusicMgr::playPraiseEffect(int n) { playMusic(std::clamp(n + 20, 20, 23)); }
void MusicMgr::playDropEffect(int n) {
    int id = 24;
    if (n >= 4 && n <= 5) id = 25;
    if (n >= 6 && n <= 7) id = 26;
    if (n >= 8 && n <= 9) id = 27;
    playMusic(id);
}
void MusicMgr::playLightStar(int i) { playMusic(46 + i); }
void MusicMgr::playBgm(bool) {}
void MusicMgr::stopPlayBgm() {}
void MusicMgr::stopPlayEffect() {}
void MusicMgr::update(float) {}
void MusicMgr::reloadMusic() {}
void MusicMgr::unreloadMusic() {}
const std::string& MusicMgr::getPath(int id) const { return _paths.at(static_cast<size_t>(id)); }
int MusicMgr::getPlayingCount(int id) const { return _playing.at(static_cast<size_t>(id)); }
