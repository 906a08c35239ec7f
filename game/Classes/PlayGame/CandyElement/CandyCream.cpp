/*
 * Places cream on the board at the start and takes it off layer by layer. The map's bits decide
 * how many layers a cell has, and the sprites in creams follow them. dispelCandyEffectCream passes
 * the four neighbours of a cleared piece to removeCandyCreamCell, which either puts a thinner
 * sprite in place or, for the last layer, leaves the map bits to a delayed clear. The going flag
 * covers that delay.
 */
#include "PlayGame/CandyElement/CandyCream.h"

#include "PlayGame/CandyElement/BlockerClear.h"
#include "PlayGame/CandyElement/CandyCreamCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"

namespace {

CandyManager& board() { return *CandyManager::getInstance(); }
CandyMapData& map() { return *board().candyMapData; }

constexpr MapCellType kLayerBits[] = {MapCellCream1, MapCellCream2, MapCellCream3, MapCellCream4};

}  // namespace

CandyCream::CandyCream() = default;
CandyCream::~CandyCream() = default;

int CandyCream::getCreamLayerNum(CandyIndex index) const {
    for (int i = 0; i < 4; ++i) {
        if (map().getMapCellStates(index, kLayerBits[i])) return i + 1;
    }
    return 0;
}

void CandyCream::createCreamsWithMapData() {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = kBoardSize - 1; y >= 0; --y) {
            const CandyIndex at = cIndex(x, y);
            if (map().getMapCellStates(at, MapCellCreamInit)) {
                // The marker is turned into MapCellCream1 before the count below, so that such a
                // cell counts as one layer and gets its sprite in the same pass.
                map().setMapCellStates(at, MapCellCreamInit, false);
                map().setMapCellStates(at, MapCellCream1, true);
            }
            if (const int layers = getCreamLayerNum(at); layers > 0) addCandyCreamCell(at, layers);
        }
    }
}

void CandyCream::addCandyCreamCell(CandyIndex index, int layers) {
    if (!cIndexOnBoard(index)) return;
    removeSprite(index);
    loom::RefPtr<CandyCreamCell>& slot = creams[static_cast<size_t>(cIndexCell(index))];
    slot = CandyCreamCell::create(index, layers);
    if (!slot) return;
    slot->setPosition(board().candyShare->getPosByIndex(index));
    board().candyBaseLayer->addToCandyBarrierBottomBatchNode(slot.get(), 0);
}

bool CandyCream::removeCandyCreamCell(CandyIndex index) {
    const int layers = getCreamLayerNum(index);
    // While the last layer waits for its clear, MapCellCream1 is still set and the count is still
    // 1; the flag makes a second hit return false instead of starting another clear.
    if (layers == 0 || going[static_cast<size_t>(cIndexCell(index))]) return false;
    CandyManager& b = board();
    const bool hadSprite = removeSprite(index);
    if (hadSprite) b.candyScore->addCandyScore(kLayerPoints, b.candyShare->getPosByIndex(index), ColorRed);
    if (layers == 1) {
        going[static_cast<size_t>(cIndexCell(index))] = true;
        delayRemoveJellyState(index);
    } else {
        // With three layers, kLayerBits[2] (MapCellCream3) goes off and kLayerBits[1]
        // (MapCellCream2) comes on, then the two-layer sprite is placed.
        map().setMapCellStates(index, kLayerBits[layers - 1], false);
        map().setMapCellStates(index, kLayerBits[layers - 2], true);
        addCandyCreamCell(index, layers - 1);
    }
    b.candyEffectLayer->displayBreakCream(index);
    return true;
}

void CandyCream::dispelCandyEffectCream(CandyIndex index) {
    removeCandyCreamCell(cIndex(index.x + 1, index.y));
    removeCandyCreamCell(cIndex(index.x - 1, index.y));
    removeCandyCreamCell(cIndex(index.x, index.y + 1));
    removeCandyCreamCell(cIndex(index.x, index.y - 1));
}

void CandyCream::delayRemoveJellyState(CandyIndex index) {
    // The callback reaches the flag through the board it is given and captures no pointer to this
    // object.
    delayClearBlocker(index, MapCellCream1, kClearDelay, [](CandyManager& board, int cell) {
        board.candyCream->going[static_cast<size_t>(cell)] = false;
    });
}

CandyCreamCell* CandyCream::getCreamCell(CandyIndex index) const {
    if (!cIndexOnBoard(index)) return nullptr;
    return creams[static_cast<size_t>(cIndexCell(index))].get();
}

bool CandyCream::removeSprite(CandyIndex index) {
    if (!cIndexOnBoard(index)) return false;
    loom::RefPtr<CandyCreamCell>& slot = creams[static_cast<size_t>(cIndexCell(index))];
    if (!slot) return false;
    slot->removeFromParent();
    slot = nullptr;
    return true;
}
