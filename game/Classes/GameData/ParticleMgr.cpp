#include "GameData/ParticleMgr.h"

#include "actions/DelayTime.h"
#include "actions/RemoveSelf.h"
#include "actions/Sequence.h"
#include "core/Node.h"

ParticleMgr*& ParticleMgr::instance() {
    static ParticleMgr* mgr = nullptr;
    return mgr;
}

ParticleMgr* ParticleMgr::getInstance() {
    if (!instance()) instance() = new ParticleMgr();
    return instance();
}

bool ParticleMgr::isCreated() { return instance() != nullptr; }

std::string ParticleMgr::effectNodeName(int id) { return "ParticleEffect" + std::to_string(id); }

loom::Node* ParticleMgr::displayParticleNode(int id, loom::Node* parent, loom::Vec2 position, int z, int tag) {
    if (!parent) return nullptr;
    loom::Node* effect = loom::Node::create();
    effect->setName(effectNodeName(id));
    effect->setPosition(position);
    parent->addChild(effect, z, tag);
    // As a one-shot effect does, the node goes away after its four seconds.
    effect->runAction(loom::Sequence::create({loom::DelayTime::create(4.0f), loom::RemoveSelf::create()}));
    return effect;
}

void ParticleMgr::setParticleColor(int first, int second) {
    firstColor = first;
    secondColor = second;
}
