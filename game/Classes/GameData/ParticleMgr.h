#pragma once
// PLACEHOLDER particle manager: the loading screen only needs it to exist before the play
// scene is built. The real manager (the 36 preloaded effects) replaces this file.
class ParticleMgr {
public:
    // Created on first use.
    static ParticleMgr* getInstance();
    // Whether getInstance() has been called yet (it never creates the manager).
    static bool isCreated();
    ParticleMgr(const ParticleMgr&) = delete;
    ParticleMgr& operator=(const ParticleMgr&) = delete;

private:
    ParticleMgr() = default;
    static ParticleMgr*& instance();
};
