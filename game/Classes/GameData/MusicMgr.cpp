#include "GameData/MusicMgr.h"

#include "core/Log.h"

MusicMgr* MusicMgr::getInstance() {
    static MusicMgr* instance = new MusicMgr();
    return instance;
}

void MusicMgr::playMusic(int id) { loom::log("MusicMgr (placeholder): playMusic %d", id); }

void MusicMgr::update(float dt) { (void)dt; }
