/*
 * Lays out licorice pieces, tells a spawn cell when another is due and breaks resting ones. No
 * counter of pieces is kept: the number comes from the candy container, so a piece counts only
 * once its maker has added it there. The static maximum and move threshold must be set before
 * createLicoricesWithMapData runs, because the layout itself can already reach the maximum and
 * drop the threshold to 0.
 */
#include "PlayGame/CandyElement/CandyLicorices.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "core/Assert.h"

int32_t CandyLicorices::licoriceMax = 0;
int32_t CandyLicorices::licoriceSpawn = 0;

namespace {

CandyManager& board() { return *CandyManager::getInstance(); }

}  // namespace

void CandyLicorices::createLicoricesWithMapData() {
    CandyManager& b = board();
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex at = cIndex(x, y);
            if (!b.candyMapData->getMapCellStates(at, MapCellLicorice)) continue;
            CandyCell* licorice = createLicorice(at);
            if (!licorice) continue;
            b.candyMapData->setCandyByIndex(at, licorice, true, true);
            b.candyBaseLayer->addToCandyParent(licorice);
        }
    }
}

// The new piece is not in the container yet, hence the + 1 in the test: with a maximum of 3 and
// two pieces counted, 2 + 1 reaches 3 and licoriceSpawn becomes 0.
CandyCell* CandyLicorices::createLicorice(CandyIndex index) {
    CandyCell* licorice = CandyCell::create(index, ColorLicorice, SpecialLicorice);
    if (!licorice) return nullptr;
    // With this one the board is full: from now on production needs no more moves, only room.
    if (getCurrentLicoricesNum() + 1 >= licoriceMax) licoriceSpawn = 0;
    return licorice;
}

// Both room and moves are needed: with licoriceSpawn at 5, four moves answer false and the fifth
// answers true, provided the count is below the maximum.
bool CandyLicorices::isNeedToCreateNewLicorice() const {
    if (licoriceMax <= 0) return false;
    if (getCurrentLicoricesNum() >= licoriceMax) return false;
    return moveNum >= licoriceSpawn;
}

int CandyLicorices::getCurrentLicoricesNum() {
    // Reads the stored pointer, because getInstance() would build a manager when none exists.
    CandyManager* b = CandyManager::instance;
    if (!b) return 0;  // no level in play
    LOOM_ASSERT(b->candyBaseLayer, "the board layer lives as long as the board");
    int count = 0;
    for (loom::Node* child : b->candyBaseLayer->getCandyParent()->getChildren()) {
        const auto* piece = dynamic_cast<const CandyCell*>(child);
        if (piece && piece->getColor() == ColorLicorice) ++count;
    }
    return count;
}

void CandyLicorices::removeLicorice(CandyIndex index) {
    CandyManager& b = board();
    CandyCell* piece = b.candyMapData->getCandyByIndex(index);
    // A licorice still falling, or already breaking, is left alone.
    if (!piece || piece->getColor() != ColorLicorice || !piece->getCandyStates(CellStateIdle)) return;
    piece->runCandyDeleteAction();
    LOOM_ASSERT(b.candyEffectLayer, "the board's effect layer lives as long as the board");
    b.candyEffectLayer->displayBreakLicorices(index);
    MusicMgr::getInstance()->playMusic(SoundDestroyLicorice);
}

void CandyLicorices::dispelCandyEffectLicorice(CandyIndex index) {
    removeLicorice(cIndex(index.x + 1, index.y));
    removeLicorice(cIndex(index.x - 1, index.y));
    removeLicorice(cIndex(index.x, index.y + 1));
    removeLicorice(cIndex(index.x, index.y - 1));
}
