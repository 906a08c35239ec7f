#include "PlayGame/CandyLogic/CandyMove.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyChocolate.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyElement/CandyLicorices.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/NotificationCenter.h"

#include <cmath>
#include <cstdlib>

int32_t CandyMove::moveLimit = 0;
float CandyMove::timeLimit = 0.0f;
int CandyMove::_moreTimeCounter = 0;

namespace {

CandyManager& manager() { return *CandyManager::getInstance(); }
CandyMapData& mapData() { return *manager().candyMapData; }
bool isTimeMode() { return CandyManager::gameMode == ModeTime; }

// A mover that has left the candy container was destroyed during its move: it will never arrive.
bool isStillMoving(const CandyCell* candy) {
    return candy && candy->getParent() && candy->getCandyStates(CellStateMoving);
}

}  // namespace

CandyMove::CandyMove() = default;
CandyMove::~CandyMove() = default;

bool CandyMove::moveCandy(CandyIndex from, CandyIndex to, CandyChangeMode mode) {
    CandyMapData& map = mapData();
    if (map.getMapCellStates(from, MapCellLock) || map.getMapCellStates(to, MapCellLock)) return false;
    CandyCell* atFrom = map.getCandyByIndex(from);
    CandyCell* atTo = map.getCandyByIndex(to);
    if (!atFrom || !atTo || atFrom == atTo) return false;
    // Only neighbours trade places, and only candies at rest: a falling or shrinking candy would
    // leave its slot behind it.
    if (!CandyShare::isTwoIndexNeighbour(from, to)) return false;
    if (!atFrom->getCandyStates(CellStateIdle) || !atTo->getCandyStates(CellStateIdle)) return false;
    // A second player swap before the first is judged would leave the first unjudged.
    if (mode == ChangeSwap && _pending) return false;

    _leftFrom = atFrom;
    _leftTo = atTo;
    atFrom->runCandyMoveAction(to);
    atTo->runCandyMoveAction(from);
    _mode = mode;
    _pending = true;
    if (mode == ChangeSwap) {
        _from = from;
        _to = to;
        CandyEffectLayer* effects = manager().candyEffectLayer.get();
        effects->displayExchangeCandyEffect(from);
        effects->displayExchangeCandyEffect(to);
    }
    return true;
}

void CandyMove::releaseMovers() {
    _leftFrom = nullptr;
    _leftTo = nullptr;
}

void CandyMove::updateCandyMove() {
    if (!_pending) return;
    if (isStillMoving(_leftFrom) || isStillMoving(_leftTo)) return;

    CandyMapData& map = mapData();
    CandyCell* atFrom = map.getCandyByIndex(_from);
    CandyCell* atTo = map.getCandyByIndex(_to);
    const bool arrived = atFrom && atTo && atFrom == _leftTo.get() && atTo == _leftFrom.get();
    _pending = false;
    releaseMovers();
    // A mover was cleared or carried off during its move: there is nothing left to judge, and the
    // player is not charged for it.
    if (!arrived) return;
    judgeSwap(atFrom, atTo);
}

void CandyMove::judgeSwap(CandyCell* atFrom, CandyCell* atTo) {
    CandyManager& m = manager();
    if (_mode == ChangeSwapBack) {
        m.candyDispel->addCandyToChangeArray(atFrom);
        m.candyDispel->addCandyToChangeArray(atTo);
        return;
    }
    if (m.candyCombination->checkCandyCombination(atFrom, atTo)) {
        m.candyCombination->runCandyCombination(atFrom, atTo);
    } else {
        const bool matchFrom = m.candyDispel->checkCandyDispel(atFrom) != nullptr;
        const bool matchTo = m.candyDispel->checkCandyDispel(atTo) != nullptr;
        if (!matchFrom && !matchTo) {
            moveCandy(_from, _to, ChangeSwapBack);
            MusicMgr::getInstance()->playMusic(SoundExchangeFailed);
            return;
        }
        MusicMgr::getInstance()->playMusic(SoundExchangeDone);
        m.candyDispel->addCandyToChangeArray(atFrom);
        m.candyDispel->addCandyToChangeArray(atTo);
    }
    moveDone();
}

void CandyMove::postStep(int value) const {
    loom::NotificationCenter::getInstance().postNotificationInt(kUpdateStep, value);
}

void CandyMove::moveDone() {
    if (!isTimeMode()) {
        --moveLimit;
        postStep(moveLimit);
    }
    CandyManager& m = manager();
    m.candyChocolate->resetDispelChocolateFlag();
    m.candyExplosions->decreaseExplosionsTime();
    m.candyExplosions->decreaseExplosionsSpawn();
    m.candyLicorices->increaseMoveNum();
}

void CandyMove::addMove(int n) {
    if (isTimeMode()) {
        timeLimit += static_cast<float>(n);
    } else {
        moveLimit += n;
    }
    postStep(getCurrentStep());
}

void CandyMove::updateTiming(float dt) {
    if (!isTimeMode()) return;
    // A clock never runs backwards, and a broken frame time must not stop or wreck it.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    const float next = timeLimit - dt;
    const int wholeNow = static_cast<int>(timeLimit);
    const int wholeNext = static_cast<int>(next);
    if (wholeNext != wholeNow) postStep(wholeNext);
    timeLimit = next;
}

bool CandyMove::isUseOutStep() const { return isTimeMode() ? timeLimit <= 0.0f : moveLimit <= 0; }

int CandyMove::getCurrentStep() const { return isTimeMode() ? static_cast<int>(timeLimit) : moveLimit; }

bool CandyMove::isCreateMoreTime() {
    // The counter only matters while it is above 0, so it stops at 0 instead of running down
    // through the whole int range in a long session.
    if (_moreTimeCounter > 0) --_moreTimeCounter;
    if (_moreTimeCounter > 0) return false;
    if (!isTimeMode() || timeLimit > 30.0f) return false;
    if (manager().candyScore->getCurrentScore() >= CandyScore::starScoreNum[0]) return false;
    // With n time-bonus candies on the board the chance is (21 - n) in 100.
    const long r = lrand48() % 100;
    if (r > 20 - getMoreTimeCandyNum()) return false;
    _moreTimeCounter = kMoreTimePacing;
    return true;
}

int CandyMove::getMoreTimeCandyNum() const {
    int count = 0;
    for (loom::Node* child : manager().candyBaseLayer->getCandyParent()->getChildren()) {
        auto* candy = dynamic_cast<CandyCell*>(child);
        if (candy && candy->getSpecial() == SpecialMoreTime) ++count;
    }
    return count;
}
