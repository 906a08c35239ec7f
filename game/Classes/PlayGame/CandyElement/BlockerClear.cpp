/*
 * Clears a blocker's own bit and MapCellBlocked from an on-board cell after a delay, then runs the
 * optional callback, which therefore finds both bits already cleared.
 */
#include "PlayGame/CandyElement/BlockerClear.h"

#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"

void delayClearBlocker(CandyIndex index, MapCellType blocker, float delay,
                       std::function<void(CandyManager& board, int cell)> cleared) {
    if (!cIndexOnBoard(index)) return;
    const int cell = cIndexCell(index);
    CandyManager* owner = CandyManager::getInstance();
    auto clear = [owner, cell, blocker, cleared = std::move(cleared)] {
        // The board may have been left before the delay ran out.
        if (CandyManager::instance != owner) return;
        const CandyIndex at = cIndex(cell % kBoardSize, cell / kBoardSize);
        owner->candyMapData->setMapCellStates(at, blocker, false);
        owner->candyMapData->setMapCellStates(at, MapCellBlocked, false);
        if (cleared) cleared(*owner, cell);
    };
    // Without a current layer the delay is ignored, and the bits and the callback are dealt with
    // before this function returns.
    if (CandyManager::currentLayer) {
        owner->candyShare->delayCallBack(delay, std::move(clear));
    } else {
        clear();
    }
}
