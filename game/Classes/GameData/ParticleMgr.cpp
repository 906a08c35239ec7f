#include "GameData/ParticleMgr.h"

ParticleMgr*& ParticleMgr::instance() {
    static ParticleMgr* mgr = nullptr;
    return mgr;
}

ParticleMgr* ParticleMgr::getInstance() {
    if (!instance()) instance() = new ParticleMgr();
    return instance();
}

bool ParticleMgr::isCreated() { return instance() != nullptr; }
