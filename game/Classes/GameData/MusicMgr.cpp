#include "GameData/MusicMgr.h"

#include "core/Log.h"

#include <algorithm>

MusicMgr* MusicMgr::getInstance() {
    static MusicMgr* instance = new MusicMgr();
    return instance;
}

void MusicMgr::playMusic(int id) { loom::log("MusicMgr (placeholder): playMusic %d", id); }

void MusicMgr::playComboEffect(int n) { playMusic(std::clamp(n + 7, 8, 19)); }

void MusicMgr::playPraiseEffect(int n) { playMusic(std::clamp(n + 20, 20, 23)); }

void MusicMgr::playDropEffect(int n) {
    // Longer falls land louder; a fall of ten rows or more starts the scale again.
    int id = 24;
    if (n >= 4 && n <= 5) id = 25;
    if (n >= 6 && n <= 7) id = 26;
    if (n >= 8 && n <= 9) id = 27;
    playMusic(id);
}

void MusicMgr::playBackgroundMusic(int id) { loom::log("MusicMgr (placeholder): playBackgroundMusic %d", id); }

void MusicMgr::stopBackgroundMusic() { loom::log("MusicMgr (placeholder): stopBackgroundMusic"); }

void MusicMgr::update(float dt) { (void)dt; }
