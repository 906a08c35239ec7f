#pragma once
// PLACEHOLDER particle manager: the loading screen only needs it to exist before the play
// scene is built, and the board effects already place their effect nodes through it. The real
// manager (the 36 preloaded effects with their emitters) replaces this file.
#include "core/Geometry.h"

#include <string>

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
    // yet) named effectNodeName(id) that removes itself after 4 s, so that callers already
    // place their effect nodes. Null without a parent.
    loom::Node* displayParticleNode(int id, loom::Node* parent, loom::Vec2 position, int z, int tag);
    // The name of the node displayParticleNode gives for an effect id ("ParticleEffect<id>").
    static std::string effectNodeName(int id);

    // The colour pair that later coloured effects (the stripes and striped + striped) take;
    // it stays set until the next call. Placeholder: kept, not yet applied to any emitter.
    void setParticleColor(int first, int second);
    int getFirstColor() const { return firstColor; }
    int getSecondColor() const { return secondColor; }

    ParticleMgr(const ParticleMgr&) = delete;
    ParticleMgr& operator=(const ParticleMgr&) = delete;

private:
    ParticleMgr() = default;
    static ParticleMgr*& instance();

    int firstColor = 0;
    int secondColor = 0;
};
