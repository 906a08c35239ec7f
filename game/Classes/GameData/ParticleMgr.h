#pragma once
// PLACEHOLDER particle manager: the loading screen only needs it to exist before the play
// scene is built. The real manager (the 36 preloaded effects) replaces this file.
#include "core/Geometry.h"

namespace loom {
class Node;
}

class ParticleMgr {
public:
    // Created on first use.
    static ParticleMgr* getInstance();
    // Whether getInstance() has been called yet (it never creates the manager).
    static bool isCreated();
    // Placeholder: shows effect `id` at `position` in `parent` as an empty node (no emitters
    // yet) that removes itself after 4 s, so that callers already place their effect nodes.
    // Null without a parent.
    loom::Node* displayParticleNode(int id, loom::Node* parent, loom::Vec2 position, int z, int tag);
    ParticleMgr(const ParticleMgr&) = delete;
    ParticleMgr& operator=(const ParticleMgr&) = delete;

private:
    ParticleMgr() = default;
    static ParticleMgr*& instance();
};
