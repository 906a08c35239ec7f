#include "PlayGame/CandyLogic/CandyStatesMgr.h"

#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"

#include <algorithm>

void CandyStatesMgr::initCandyState() { setCurrentState(StatePlaying); }

void CandyStatesMgr::updateCandyState(float dt) {
    enteringDelay = std::max(0.0f, enteringDelay - dt);
    if (enteringDelay > 0) return;
    CandyManager* mgr = CandyManager::instance;
    if (!mgr || !mgr->candyShare->getCandyIdleStable()) return;
    if (!pending) return;
    changeDelay -= dt;
    if (changeDelay >= 0) return;
    pending = false;
    setCurrentState(nextState);
}

void CandyStatesMgr::changeCandyState(CandyStatesType state, float delay) {
    if (pending) return;
    changeDelay = delay;
    pending = true;
    lastState = currentState;
    currentState = StateChanging;
    nextState = state;
}

void CandyStatesMgr::recallLastCandyState(float delay) { changeCandyState(lastState, delay); }

void CandyStatesMgr::setCurrentState(CandyStatesType state) {
    if (currentState != StateChanging) lastState = currentState;
    currentState = state;
    CandyManager* mgr = CandyManager::instance;
    if (state == StateResort && mgr && mgr->candyBaseLayer) mgr->candyBaseLayer->runResortCandyAction();
}

bool CandyStatesMgr::isPlayingState(bool strict) const {
    return strict ? currentState == StatePlaying : currentState < StateUsingProp;
}

void CandyStatesMgr::finishDisplayTarget() {}

void CandyStatesMgr::finishDisplayState() {}
