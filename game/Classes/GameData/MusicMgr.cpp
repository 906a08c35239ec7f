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

void MusicMgr::update(float dt) { (void)dt; }
