#include "PlayGame/CandyLogic/CandySpecialManager.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyElement/CandyLock.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/RefPtr.h"

#include <vector>

namespace {

CandyManager& board() { return *CandyManager::getInstance(); }

void playSound(int id) { MusicMgr::getInstance()->playMusic(id); }

CandyEffectLayer* effects() { return board().candyEffectLayer.get(); }

// The kinds the end bonus fires: striped, wrapped, waiting and colour bombs.
bool firesInBonus(CandySpecial s) { return s >= SpecialHorizontal && s <= SpecialColorful; }

}  // namespace

bool CandySpecialManager::canFire(CandyCell* cell) {
    if (!cell || !board().candyShare->getLayerIncludeCandy(cell)) return false;
    return !cell->getCandyStates(CellStateDeleting);
}

// --- firing one special ---

void CandySpecialManager::runSpecialCandy(CandyCell* cell, bool /*flag*/) {
    if (!cell) return;
    switch (cell->getSpecial()) {
    case SpecialHorizontal: runSpecialHorizontal(cell, true); break;
    case SpecialVertical: runSpecialVertical(cell, true); break;
    case SpecialBomb: runBombFirstBlast(cell); break;
    case SpecialBombSecond: runBombSecondBlast(cell); break;
    case SpecialColorful: board().candyCombination->runComCNEffect(cell, cell->getTargetColor(), false); break;
    case SpecialMoreTime: board().candyMove->addMove(kMoreTimeSeconds); break;
    default: break;
    }
}

void CandySpecialManager::runBombFirstBlast(CandyCell* bomb) {
    CandyManager& b = board();
    loom::RefPtr<CandyCell> keep(bomb);  // the chain it starts may destroy it
    const CandyIndex at = bomb->getIndex();
    const CandyColor colour = bomb->getColor();
    const int points = blastAround(at, [&] {
        // The bomb's place goes to the bomb that waits for the second blast; the bomb's own
        // shrink goes on off the map. A cell that some other piece took meanwhile is left
        // alone: overwriting it would orphan that piece.
        CandyCell* standing = b.candyMapData->getCandyByIndex(at);
        if (standing && standing != bomb) return;
        CandyCell* waiting = CandyCell::create(at, colour, SpecialBombSecond);
        if (!waiting) return;
        b.candyMapData->setCandyByIndex(at, waiting, true, true);
        b.candyBaseLayer->addToCandyParent(waiting);
        addActivedSpecial(waiting);
    });
    loom::Vec2 label = b.candyShare->getPosByIndex(at);
    label.x += kHalfCell;
    label.y += kHalfCell;
    b.candyScore->addCandyScore(points + kBombBlastPoints, label, colour);
    playSound(SoundDispelBomb);
    if (CandyEffectLayer* fx = effects()) fx->displayBombDispelEffect(at);
}

int CandySpecialManager::blastAround(CandyIndex at, const std::function<void()>& centre) {
    CandyManager& b = board();
    int points = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const CandyIndex cell = cIndex(at.x + dx, at.y + dy);
            if (dx == 0 && dy == 0) {
                centre();
            } else if (cIndexOnBoard(cell)) {
                points += b.candyDispel->specialDispelSingleCandy(cell, false);
            }
        }
    }
    return points;
}

void CandySpecialManager::runBombSecondBlast(CandyCell* bomb) {
    CandyManager& b = board();
    loom::RefPtr<CandyCell> keep(bomb);
    removeActivedSpecial(bomb);
    const CandyIndex at = bomb->getIndex();
    const CandyColor colour = bomb->getColor();
    int centrePoints = 0;
    const int around = blastAround(at, [&] {
        if (b.candyJelly->removeCandyJellyOne(at, false)) centrePoints = kBombSecondJellyPoints;
        bomb->runCandyDeleteAction();
    });
    const int points = around + centrePoints;
    b.candyScore->addCandyScore(points + kBombBlastPoints, b.candyShare->getPosByIndex(at), colour);
    playSound(SoundDispelBomb);
    if (CandyEffectLayer* fx = effects()) fx->displayBombDispelEffect(at);
}

// --- stripes ---

void CandySpecialManager::runSpecialHorizontal(CandyCell* cell, bool showEffect) { runStripe(cell, StripeLine::Row, showEffect); }

void CandySpecialManager::runSpecialVertical(CandyCell* cell, bool showEffect) { runStripe(cell, StripeLine::Column, showEffect); }

void CandySpecialManager::runStripe(CandyCell* cell, StripeLine line, bool showEffect) {
    if (!cell) return;
    const bool horizontal = line == StripeLine::Row;
    const CandyIndex at = cell->getIndex();
    // From the stripe outwards, first towards the low end, then towards the high end. Every cell
    // is hit at the same moment, so the order only decides which label is drawn first.
    const int centre = horizontal ? at.x : at.y;
    auto lineCell = [&](int i) { return horizontal ? cIndex(i, at.y) : cIndex(at.x, i); };
    for (int i = centre - 1; i >= 0; --i) stripeDispelCandyDelay(lineCell(i), kStripeDelay);
    for (int i = centre + 1; i < kBoardSize; ++i) stripeDispelCandyDelay(lineCell(i), kStripeDelay);
    if (showEffect) {
        if (CandyEffectLayer* fx = effects()) {
            if (horizontal) {
                fx->displayHorizonDispelEffect(at, cell->getColor());
            } else {
                fx->displayVerticalDispelEffect(at, cell->getColor());
            }
        }
    }
    playSound(SoundDispelStrip);
}

bool CandySpecialManager::stripeDispelCandyDelay(CandyIndex index, float delay) {
    if (!cIndexOnBoard(index)) return false;
    CandyManager& b = board();
    CandyCell* cell = b.candyMapData->getCandyByIndex(index);
    if (cell && !cell->getCandyStates(CellStateDelayDelete) && !cell->getCandyStates(CellStateDeleting)) {
        // The candy clears itself after the delay, with the stripe's label instead of its own
        // small clear effect.
        cell->runCandyDelayDelete(delay, true);
        cell->setDeleteEffect(false);
        return false;
    }
    const uint32_t packed = packStripeCell(index);
    b.candyBaseLayer->runAfter(delay, [packed] {
        // The level may have ended meanwhile.
        if (!CandyManager::hasInstance()) return;
        board().candySpecialManager->stripeDispelEmptyCallBack(board().candyBaseLayer.get(), packed);
    });
    return false;
}

void CandySpecialManager::stripeDispelEmptyCallBack(loom::Node* /*node*/, uint32_t packedCell) {
    board().candyDispel->specialDispelSingleCandy(unpackStripeCell(packedCell), true);
}

uint32_t CandySpecialManager::packStripeCell(CandyIndex index) {
    return (static_cast<uint32_t>(index.x) & 0xffffu) | ((static_cast<uint32_t>(index.y) & 0xffffu) << 16);
}

CandyIndex CandySpecialManager::unpackStripeCell(uint32_t packed) {
    return cIndex(static_cast<int32_t>(packed & 0xffffu), static_cast<int32_t>(packed >> 16));
}

// --- the queue ---

void CandySpecialManager::addActivedSpecial(CandyCell* cell) {
    if (cell && !actived.contains(cell)) actived.pushBack(cell);
}

void CandySpecialManager::removeActivedSpecial(CandyCell* cell) { actived.eraseObject(cell); }

bool CandySpecialManager::activedSpecialContainsCandy(CandyCell* cell) const { return actived.contains(cell); }

void CandySpecialManager::replaceActivedSpecial(CandyCell* leaving, CandyCell* copy) {
    const long at = actived.indexOf(leaving);
    if (at < 0 || !copy) return;
    actived.erase(static_cast<size_t>(at));
    if (actived.contains(copy)) return;
    actived.insert(static_cast<size_t>(at), copy);
}

void CandySpecialManager::updateActivedSpecial() {
    CandyManager& b = board();
    if (!b.candyShare->getAllCandyStopAction(true)) {
        stillFrames = 0;
        return;
    }
    ++stillFrames;
    if (stillFrames % kStillFramesToFire != 0) return;

    // Every waiting bomb blasts at once, in queue order. The list is copied first: a blast
    // changes the queue (each bomb takes itself out, a chain may add new waiting bombs, which
    // wait for the next settling).
    std::vector<loom::RefPtr<CandyCell>> bombs;
    for (CandyCell* cell : actived) {
        if (cell->getSpecial() == SpecialBombSecond) bombs.emplace_back(cell);
    }
    for (const auto& bomb : bombs) removeActivedSpecial(bomb.get());
    bool fired = false;
    for (const auto& bomb : bombs) {
        if (!canFire(bomb.get())) continue;
        runSpecialCandy(bomb.get(), false);
        fired = true;
    }
    if (fired || !bombs.empty()) return;

    // Any other queued candy fires alone, one per settling.
    while (!actived.empty()) {
        loom::RefPtr<CandyCell> next(actived.front());
        actived.erase(0);
        if (!canFire(next.get())) continue;
        // Its own clear starts first, so that a chain coming back to its cell does not fire it
        // a second time. A colour bomb is taken away by its own effect.
        if (next->getSpecial() != SpecialColorful) next->runCandyDeleteAction();
        runSpecialCandy(next.get(), true);
        return;
    }
}

bool CandySpecialManager::activeSpecialCandyInMap(int n) {
    CandyManager& b = board();
    if (!actived.empty() || !b.candyShare->getCandyIdleStable()) return true;
    int fired = 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const CandyIndex at = cIndex(x, y);
            CandyCell* cell = b.candyMapData->getCandyByIndex(at);
            if (!cell || !firesInBonus(cell->getSpecial())) continue;
            // One fired earlier in this walk may already have taken this one with it (and fired
            // it): firing it again would count it twice.
            if (!cell->getCandyStates(CellStateIdle)) continue;
            loom::RefPtr<CandyCell> keep(cell);
            if (b.candyMapData->getMapCellStates(at, MapCellLock)) {
                // A locked special loses its lock first and fires in a later round; clearing it
                // under its lock would leave the lock over an empty cell. A lock that stays
                // counts as nothing fired, so that the bonus cannot spin on it.
                b.candyLock->removeCandyLockCell(at);
                if (b.candyMapData->getMapCellStates(at, MapCellLock)) continue;
            } else {
                if (cell->getSpecial() != SpecialColorful) cell->runCandyDeleteAction();
                runSpecialCandy(cell, true);
            }
            if (++fired >= n) return true;
        }
    }
    return fired > 0;
}
