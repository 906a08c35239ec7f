/*
 * Keeps the map's lock bit and the cage sprites in step: the bits are turned into cages at the
 * start, and removeCandyLockCell takes both away. The bit alone makes a cell locked, so a lock
 * whose cage could not be made still opens, but without points or effect.
 */
#include "PlayGame/CandyElement/CandyLock.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyLockCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"

namespace {

CandyManager& board() { return *CandyManager::getInstance(); }
CandyMapData& map() { return *board().candyMapData; }

}  // namespace

// Defined here because the header only declares CandyLockCell, and releasing the slots needs the
// complete class.
CandyLock::CandyLock() = default;
CandyLock::~CandyLock() = default;

void CandyLock::createLocksWithMapData() {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = kBoardSize - 1; y >= 0; --y) {
            if (map().getMapCellStates(cIndex(x, y), MapCellLock)) addCandyLockCell(cIndex(x, y));
        }
    }
}

void CandyLock::addCandyLockCell(CandyIndex index) {
    if (!cIndexOnBoard(index)) return;
    loom::RefPtr<CandyLockCell>& slot = locks[static_cast<size_t>(cIndexCell(index))];
    if (slot) slot->removeFromParent();
    slot = CandyLockCell::create(index);
    if (!slot) return;
    slot->setPosition(board().candyShare->getPosByIndex(index));
    board().candyBaseLayer->addToCandyBarrierTopBatchNode(slot.get(), 0);
}

void CandyLock::removeCandyLockCell(CandyIndex index) {
    // This test must also stop an index off the board, since the slot below is looked up without a
    // range check.
    if (!map().getMapCellStates(index, MapCellLock)) return;
    map().setMapCellStates(index, MapCellLock, false);
    loom::RefPtr<CandyLockCell>& slot = locks[static_cast<size_t>(cIndexCell(index))];
    if (!slot) return;
    CandyManager& b = board();
    // Read only for the colour of the points; an empty cell falls back to ColorRed.
    const CandyCell* held = map().getCandyByIndex(index);
    b.candyScore->addCandyScore(kBreakPoints, b.candyShare->getPosByIndex(index), held ? held->getColor() : ColorRed);
    slot->removeFromParent();
    slot = nullptr;
    b.candyEffectLayer->displayBreakLock(index);
}

CandyLockCell* CandyLock::getLockCell(CandyIndex index) const {
    if (!cIndexOnBoard(index)) return nullptr;
    return locks[static_cast<size_t>(cIndexCell(index))].get();
}
