/*
 * Jelly lives in two places that must agree: the map's cell bits, which the layer counts are read
 * from, and one sprite slot per cell, which only shows it. createCandyJellys turns the bits into
 * sprites through addCandyJelly, and removeCandyJellyOne reads the bits again, lowers them and
 * redraws the slot. The level's bits must therefore be in the map before createCandyJellys runs,
 * and the manager with its base layer must exist, since the helpers here use them without a test.
 */
#include "PlayGame/CandyElement/CandyJelly.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "render/SpriteFrameCache.h"

namespace {

CandyManager& board() { return *CandyManager::getInstance(); }
CandyMapData& map() { return *board().candyMapData; }

// Works on a raw word of the level table, while getCandyJellyLayerNum asks the live map. A word
// carrying both bits still makes one cell.
bool hasJellyBit(uint32_t word) { return cellHas(word, MapCellJelly1) || cellHas(word, MapCellJelly2); }

}  // namespace

void CandyJelly::createCandyJellys() {
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int layers = getCandyJellyLayerNum(cIndex(x, y));
            if (layers > 0) addCandyJelly(cIndex(x, y), layers);
        }
    }
}

int CandyJelly::getCandyJellyLayerNum(CandyIndex index) const {
    if (map().getMapCellStates(index, MapCellJelly1)) return 1;
    if (map().getMapCellStates(index, MapCellJelly2)) return 2;
    return 0;
}

int CandyJelly::getCandyJellyRemainNum() const {
    int cells = 0;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (getCandyJellyLayerNum(cIndex(x, y)) > 0) ++cells;
        }
    }
    return cells;
}

// Reads the level table's record and not the map bits that removeCandyJellyOne clears, so wearing
// jelly away does not lower this total.
int CandyJelly::getCandyJellyTotalNum(int level) const {
    const MapDataLevel* record = LevelData[level];
    if (!record || !record->cellState) return 0;
    int cells = 0;
    for (uint32_t word : *record->cellState) {
        if (hasJellyBit(word)) ++cells;
    }
    return cells;
}

bool CandyJelly::removeCandyJellyOne(CandyIndex index, bool addScore) {
    const int layers = getCandyJellyLayerNum(index);
    if (layers == 0) return false;
    CandyManager& b = board();
    // The effect gets the count from before the wear: 2 when a double layer thins, 1 when the last
    // layer goes.
    b.candyEffectLayer->displayBreakJelly(index, layers);
    removeSprite(index);
    if (layers == 1) {
        // Both bits go: a cell that carried both counted as one layer, and once that layer is
        // worn away no second one may appear.
        map().setMapCellStates(index, MapCellJelly1, false);
        map().setMapCellStates(index, MapCellJelly2, false);
        b.candyEffectLayer->displayCollectAction(index, kCollectTarget);
        // Posted after the bits are cleared, so an observer that calls getCandyJellyRemainNum no
        // longer counts this cell.
        loom::NotificationCenter::getInstance().postNotification(kUpdateTarget);
    } else {
        // Still jelly: no collect flight and no notice to the HUD.
        map().setMapCellStates(index, MapCellJelly2, false);
        map().setMapCellStates(index, MapCellJelly1, true);
        addCandyJelly(index, 1);
    }
    if (addScore) b.candyScore->addCandyScore(kLayerPoints, b.candyShare->getPosByIndex(index), ColorRed);
    MusicMgr::getInstance()->playMusic(SoundDestroyJelly);
    return true;
}

void CandyJelly::addCandyJelly(CandyIndex index, int layers) {
    if (!cIndexOnBoard(index)) return;
    removeSprite(index);
    const char* frame = layers == 1 ? kOneLayerFrame : kTwoLayerFrame;
    // The old sprite is already gone at this point, so a missing frame leaves the slot empty
    // rather than showing the wrong thickness.
    if (!loom::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) {
        LOOM_ASSERT_LOG("CandyJelly::addCandyJelly: no jelly frame");
        return;
    }
    loom::Sprite* sprite = loom::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(board().candyShare->getPosByIndex(index));
    board().candyBaseLayer->addToCandyBarrierBottomBatchNode(sprite, 0);
    sprites[static_cast<size_t>(cIndexCell(index))] = sprite;
}

loom::Sprite* CandyJelly::getJellySprite(CandyIndex index) const {
    if (!cIndexOnBoard(index)) return nullptr;
    return sprites[static_cast<size_t>(cIndexCell(index))].get();
}

void CandyJelly::removeSprite(CandyIndex index) {
    if (!cIndexOnBoard(index)) return;
    loom::RefPtr<loom::Sprite>& slot = sprites[static_cast<size_t>(cIndexCell(index))];
    // Detached from its parent while the slot still holds it; dropping the slot alone would leave
    // the sprite drawn on the board.
    if (slot) slot->removeFromParent();
    slot = nullptr;
}
