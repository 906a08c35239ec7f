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

loom::Node* ParticleMgr::displayParticleNode(int id, loom::Node* parent, loom::Vec2 position, int z, int tag) {
    (void)id;
    if (!parent) return nullptr;
    loom::Node* effect = loom::Node::create();
    effect->setPosition(position);
    parent->addChild(effect, z, tag);
    // As a one-shot effect does, the node goes away after its four seconds.
    effect->runAction(loom::Sequence::create({loom::DelayTime::create(4.0f), loom::RemoveSelf::create()}));
    return effect;
}
