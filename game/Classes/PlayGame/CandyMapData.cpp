/*
 * Turns the current level's record into the state a game runs on: a word of flag bits and a candy
 * pointer for each cell, plus statics that belong to the manager and several components.
 * Construction does the loading. After that, setCandyByIndex() moves candies about the map,
 * updating the pointer, the cell's candy flag and the candy's own index together. The candy count
 * and the board's shape are read from the flags, not from the pointers.
 */
#include "PlayGame/CandyMapData.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyLicorices.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyPlace.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "core/Log.h"
#include "render/DrawNode.h"

#include <algorithm>

// keepInitialBoard needs its 0 here because a level without a record returns from the load before
// setting it.
CandyMapData::CandyMapData() {
    keepInitialBoard = 0;
    candyCells.fill(nullptr);
    initMapDataFromLua();
}

void CandyMapData::initMapDataFromLua() {
    const MapDataLevel* record = LevelData[CandyManager::currentLevel];
    if (record == nullptr || record->cellState == nullptr) {
        // A level number without a record must not crash the play scene: it plays as an empty
        // board and leaves every static as the previous level wrote it.
        loom::log("CandyMapData: level %d has no record", CandyManager::currentLevel);
        mapCellStates.fill(0);
        return;
    }
    const CellWords& cells = *record->cellState;
    for (int i = 0; i < kCellCount; ++i) {
        uint32_t word = cells[static_cast<std::size_t>(i)];
        // A word with some flag set gains MapCellExist, so the record need not carry that bit
        // itself; a word of 0 stays 0 and is a hole in the board.
        mapCellStates[static_cast<std::size_t>(i)] = word != 0 ? word | cellMask(MapCellExist) : 0;
    }
    // Only the low byte is kept: 257 becomes 1, and 256 becomes 0.
    keepInitialBoard = static_cast<uint8_t>(record->keepInitialBoard & 0xff);

    CandyMove::moveLimit = record->moveLimit;
    CandyManager::gameMode = record->gameMode;
    CandyManager::numberOfColours = record->numberOfColours;
    for (int i = 0; i < 3; ++i) CandyScore::starScoreNum[static_cast<std::size_t>(i)] = record->starScoreNum[i];
    CandyLicorices::licoriceMax = record->licoriceMax;
    CandyLicorices::licoriceSpawn = record->licoriceSpawn;
    CandyExplosions::explosionMax = record->explosionMax;
    CandyExplosions::explosionTurns = record->explosionTurns;
    CandyExplosions::explosionSpawn = record->explosionSpawn;

    // Only as many portals as the list really holds and the receiving array can take are
    // copied: a count beyond either would read or write out of bounds.
    int portals = std::clamp(record->portalNum, 0, kLevelMaxPortals);
    // A record that announces 5 portals but lists 3 gives 3, and a negative count gives 0. Entries
    // of portalPlace past portalNum keep what an earlier level wrote, so readers have to stop at
    // portalNum.
    portals = std::min(portals, static_cast<int>(record->portalPlace.size()));
    CandyPlace::portalNum = portals;
    for (int i = 0; i < portals; ++i) {
        CandyPlace::portalPlace[static_cast<std::size_t>(i)] = record->portalPlace[static_cast<std::size_t>(i)];
    }

    // A 0 in the record selects the default; other values pass unchanged, so 4 colours stay 4.
    if (CandyManager::numberOfColours == 0) CandyManager::numberOfColours = 6;
    if (CandyExplosions::explosionTurns == 0) CandyExplosions::explosionTurns = 15;

    // Only the current mode's goal is written. The statics of the other modes still hold an
    // earlier level's values and mean nothing unless gameMode matches.
    switch (CandyManager::gameMode) {
    case ModeIngredients:
        CandyIngredients::ingredientSpawnDensity = record->ingredientSpawnDensity;
        CandyIngredients::numIngredientsOnScreen = record->numIngredientsOnScreen;
        CandyIngredients::numIngredient = {record->numIngredient[0], record->numIngredient[1]};
        break;
    case ModeTime:
        CandyMove::timeLimit = static_cast<float>(record->timeLimit);
        break;
    case ModeCollect:
        for (int i = 0; i < 3; ++i) {
            const MapCollect& c = record->collect[i];
            // Both numbers start at the target: a goal of 20 gives a slot that begins with 20, 20.
            CandyManager::collectCandy[static_cast<std::size_t>(i)] = CandyCollectSlot{c.num, c.num, c.type};
        }
        break;
    default:
        break;
    }
}

// The cell's other flags are kept, and an index off the board is ignored. MapCellExist is not
// consulted, so flags can be set on a hole too.
void CandyMapData::setMapCellStates(CandyIndex index, MapCellType type, bool on) {
    if (!cIndexOnBoard(index)) return;
    uint32_t& word = mapCellStates[static_cast<std::size_t>(cIndexCell(index))];
    word = on ? (word | cellMask(type)) : (word & ~cellMask(type));
}

// An off-board index changes nothing, not even the candy's old slot. A candy already in the target
// slot is replaced without being told: its own index still names this cell. Passing null empties
// the slot and its flag.
void CandyMapData::setCandyByIndex(CandyIndex index, CandyCell* candy, bool reposition, bool clearOldSlot) {
    if (!cIndexOnBoard(index)) return;
    candyCells[static_cast<std::size_t>(cIndexCell(index))] = candy;
    if (candy == nullptr) {
        setMapCellStates(index, MapCellCandy, false);
        return;
    }
    CandyIndex old = candy->getIndex();
    // The old slot is cleared only if it still holds this candy, which lets two calls swap
    // neighbours. With A at (2,3) and B at (3,3), putting A at (3,3) empties (2,3); putting B at
    // (2,3) then finds A, not B, in B's old slot and leaves it alone. Without that test A would be
    // wiped from the map.
    if (!cIndexEqual(old, index) && clearOldSlot && getCandyByIndex(old) == candy) {
        setCandyByIndex(old, nullptr, true, true);
    }
    candy->setIndex(index);
    setMapCellStates(index, MapCellCandy, true);
    // Without reposition the map has moved the candy but its picture stays put. With it,
    // candyShare must exist, and the manager makes that near the end of its constructor.
    if (reposition) candy->setPosition(CandyManager::getInstance()->candyShare->getPosByIndex(index));
}

int CandyMapData::getCandyNum() const {
    return static_cast<int>(std::count_if(mapCellStates.begin(), mapCellStates.end(),
                                          [](uint32_t w) { return cellHas(w, MapCellCandy); }));
}

// Draws one square per existing cell, centred on the cell's position with sides of twice
// kHalfCell. Holes are left blank, so an empty board gives a node without polygons.
loom::DrawNode* CandyMapData::getMapShape() const {
    loom::DrawNode* shape = loom::DrawNode::create();
    const CandyShare* share = CandyManager::getInstance()->candyShare.get();
    const loom::Color4F green{0, 1, 0, 1};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (!getMapCellStates(cIndex(x, y), MapCellExist)) continue;
            loom::Vec2 c = share->getPosByIndex(cIndex(x, y));
            const loom::Vec2 corners[4] = {{c.x - kHalfCell, c.y - kHalfCell},
                                           {c.x + kHalfCell, c.y - kHalfCell},
                                           {c.x + kHalfCell, c.y + kHalfCell},
                                           {c.x - kHalfCell, c.y + kHalfCell}};
            shape->drawPolygon(corners, 4, green, 0, green);
        }
    }
    return shape;
}
