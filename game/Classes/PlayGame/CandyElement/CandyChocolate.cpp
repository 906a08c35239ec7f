/*
 * Keeps the chocolate and factory sprites in step with the board map and applies growth and
 * destruction to both. A completed move clears destroyedThisTurn; the next time the board is idle,
 * updateCandyChocolate makes one growth attempt and sets the flag again. Destroying chocolate sets
 * it too, which cancels that move's growth. A destroyed chocolate loses its sprite at once but
 * keeps its map bits until the delayed clear, and the going bits mark the time between.
 */
#include "PlayGame/CandyElement/CandyChocolate.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyElement/BlockerClear.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyChocolateCell.h"
#include "PlayGame/CandyElement/CandyChocolateFactory.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/ChocolateGrowth.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"

#include <cstdlib>
#include <optional>

namespace {

// These helpers dereference the manager and its map without a test, so they may be used only while
// a board exists.
CandyManager& board() { return *CandyManager::getInstance(); }
CandyMapData& map() { return *board().candyMapData; }

size_t slotOf(CandyIndex index) { return static_cast<size_t>(cIndexCell(index)); }

// The board's generator, which every growth decision draws from.
long drawFromBoard() { return lrand48(); }

}  // namespace

CandyChocolate::CandyChocolate() = default;
CandyChocolate::~CandyChocolate() = default;

void CandyChocolate::createChocolatesWithMapData() {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = kBoardSize - 1; y >= 0; --y) {
            const CandyIndex at = cIndex(x, y);
            if (map().getMapCellStates(at, MapCellChocolate)) {
                addCandyChocolateCell(at, false);
            } else if (map().getMapCellStates(at, MapCellChocolateFactory)) {
                addCandyChocolateFactory(at);
            }
        }
    }
}

void CandyChocolate::addCandyChocolateCell(CandyIndex index, bool born) {
    if (!cIndexOnBoard(index)) return;
    loom::RefPtr<CandyChocolateCell>& slot = chocolates[slotOf(index)];
    // The parent holds the old sprite as well, so overwriting the slot alone would leave it on
    // screen.
    if (slot) slot->removeFromParent();
    slot = CandyChocolateCell::create(index, born);
    if (slot) {
        slot->setPosition(board().candyShare->getPosByIndex(index));
        board().candyBaseLayer->addToCandyBarrierTopBatchNode(slot.get(), 0);
    }
    // Set even when no sprite could be made: the cell counts as chocolate by its map bits.
    map().setMapCellStates(index, MapCellChocolate, true);
    map().setMapCellStates(index, MapCellBlocked, true);
}

void CandyChocolate::addCandyChocolateFactory(CandyIndex index) {
    if (!cIndexOnBoard(index)) return;
    loom::RefPtr<CandyChocolateFactory>& slot = factories[slotOf(index)];
    if (slot) slot->removeFromParent();
    slot = CandyChocolateFactory::create(index);
    if (slot) {
        slot->setPosition(board().candyShare->getPosByIndex(index));
        board().candyBaseLayer->addToCandyBarrierTopBatchNode(slot.get(), 0);
    }
    map().setMapCellStates(index, MapCellChocolateFactory, true);
    map().setMapCellStates(index, MapCellBlocked, true);
}

void CandyChocolate::updateCandyChocolate() {
    if (destroyedThisTurn || !board().candyShare->getCandyIdle()) return;
    swallowCandy();
    // Set even when nothing could grow, which limits a move to one attempt instead of one per
    // frame.
    destroyedThisTurn = true;
}

ChocolateField CandyChocolate::fieldOf(bool fromFactories) const {
    ChocolateField field;
    for (int c = 0; c < kCellCount; ++c) {
        const size_t slot = static_cast<size_t>(c);
        // Growth goes by sprites, not map bits, so chocolate that is breaking, with its bits still
        // set, no longer spreads.
        field.grows[slot] = fromFactories ? factories[slot] != nullptr : chocolates[slot] != nullptr;
        field.swallowable[slot] = canSwallow(cIndex(c % kBoardSize, c / kBoardSize));
    }
    return field;
}

void CandyChocolate::swallowCandy() {
    const long start = lrand48() % kCellCount;
    if (std::optional<CandyIndex> taken = chocolateGrowth(fieldOf(false), start, drawFromBoard)) {
        checkSwallowByIndex(*taken);
        idleTurns = 0;
        return;
    }
    // The first failed attempt makes this 1 and ends there; the second makes it 2 and lets the
    // factories try at once. If they fail too, the count stays up and they get a turn after each
    // further failure.
    ++idleTurns;
    if (idleTurns < kFactoryIdleTurns) return;
    if (std::optional<CandyIndex> taken = chocolateGrowth(fieldOf(true), start, drawFromBoard)) {
        checkSwallowByIndex(*taken);
        idleTurns = 0;
    }
}

bool CandyChocolate::checkSwallowMultiDirection(CandyIndex index) {
    for (CandyIndex at : shuffledNeighbours(index, drawFromBoard)) {
        if (checkSwallowByIndex(at)) return true;
    }
    return false;
}

bool CandyChocolate::canSwallow(CandyIndex index) const {
    // The candy bit alone is not enough: a falling piece reserves its target before arriving, so
    // the cell can have the bit but no piece, which the null test below turns down.
    if (!map().getMapCellStates(index, MapCellCandy) || map().getMapCellStates(index, MapCellLock)) return false;
    const CandyCell* piece = map().getCandyByIndex(index);
    // A piece on its way or being cleared is not the cell's to give.
    if (!piece || !piece->getCandyStates(CellStateIdle)) return false;
    return piece->getSpecial() != SpecialIngredient && piece->getSpecial() != SpecialLicorice;
}

bool CandyChocolate::checkSwallowByIndex(CandyIndex index) {
    if (!canSwallow(index)) return false;
    CandyCell* piece = map().getCandyByIndex(index);
    // Goes straight to destroyCandy, past the collect counting in runCandyDeleteAction. The
    // pointer must not be used afterwards.
    piece->destroyCandy();
    map().setCandyByIndex(index, nullptr, true, true);
    addCandyChocolateCell(index, true);
    MusicMgr::getInstance()->playMusic(SoundCreateChocolate);
    return true;
}

bool CandyChocolate::removeCandyChocolateCell(CandyIndex index) {
    // The map is asked first because dispelCandyEffectChocolate also passes neighbours beyond the
    // edge, such as x = -1, for which slotOf has no valid slot.
    if (!map().getMapCellStates(index, MapCellChocolate) || going[slotOf(index)]) return false;
    // Must be set before the delayed clear is requested: with no play layer that clear happens at
    // once and resets the bit, and setting it afterwards would leave the cell marked as going.
    going[slotOf(index)] = true;
    delayRemoveChocolate(index);
    if (loom::RefPtr<CandyChocolateCell>& slot = chocolates[slotOf(index)]) {
        slot->removeFromParent();
        slot = nullptr;
        board().candyEffectLayer->displayBreakChocolate(index);
        MusicMgr::getInstance()->playMusic(SoundDestroyChocolate);
    }
    destroyedThisTurn = true;
    idleTurns = 0;
    return true;
}

void CandyChocolate::delayRemoveChocolate(CandyIndex index) {
    // Works on the board handed in rather than on a captured this, which may no longer exist when
    // the delay ends.
    delayClearBlocker(index, MapCellChocolate, kClearDelay, [](CandyManager& board, int cell) {
        board.candyChocolate->going[static_cast<size_t>(cell)] = false;
    });
}

void CandyChocolate::dispelCandyEffectChocolate(CandyIndex index) {
    removeCandyChocolateCell(cIndex(index.x + 1, index.y));
    removeCandyChocolateCell(cIndex(index.x - 1, index.y));
    removeCandyChocolateCell(cIndex(index.x, index.y + 1));
    removeCandyChocolateCell(cIndex(index.x, index.y - 1));
}

void CandyChocolate::resetDispelChocolateFlag() { destroyedThisTurn = false; }

// Null as soon as the chocolate starts to break, although MapCellChocolate stays set for another
// 0.2 s.
CandyChocolateCell* CandyChocolate::getChocolateCell(CandyIndex index) const {
    return cIndexOnBoard(index) ? chocolates[slotOf(index)].get() : nullptr;
}

CandyChocolateFactory* CandyChocolate::getFactory(CandyIndex index) const {
    return cIndexOnBoard(index) ? factories[slotOf(index)].get() : nullptr;
}
