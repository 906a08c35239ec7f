#pragma once
// The live model of the 9 x 9 board during one level: per cell a word of MapCellType bits and
// the candy resting there. The map refers to candies but does not own them (the board layer's
// candy container does). Indices off the board are no errors: reads answer false or null and
// writes are ignored, which the neighbour scans of the board code rely on.
#include "PlayGame/CandyTypes.h"

#include <array>
#include <cstdint>

class CandyCell;

namespace loom {
class DrawNode;
}

class CandyMapData {
public:
    // Empties every slot and loads the level of CandyManager::currentLevel.
    CandyMapData();
    CandyMapData(const CandyMapData&) = delete;
    CandyMapData& operator=(const CandyMapData&) = delete;

    // Copies the level record of CandyManager::currentLevel into the cell words and the level
    // statics of the board components. A level number without a record gives an empty board.
    void initMapDataFromLua();

    // Read for every cell in every frame, so kept inline.
    bool getMapCellStates(CandyIndex index, MapCellType type) const {
        return cIndexOnBoard(index) && cellHas(mapCellStates[static_cast<std::size_t>(cIndexCell(index))], type);
    }
    void setMapCellStates(CandyIndex index, MapCellType type, bool on);
    // The whole cell word; 0 off the board.
    uint32_t getMapCellWord(CandyIndex index) const {
        return cIndexOnBoard(index) ? mapCellStates[static_cast<std::size_t>(cIndexCell(index))] : 0;
    }

    CandyCell* getCandyByIndex(CandyIndex index) const {
        return cIndexOnBoard(index) ? candyCells[static_cast<std::size_t>(cIndexCell(index))] : nullptr;
    }
    // Puts a candy (or nothing) into a cell, keeping MapCellCandy and the candy's own index in
    // step. With clearOldSlot the candy's previous cell is emptied if it still names this candy;
    // with reposition the sprite jumps to the centre of the new cell.
    void setCandyByIndex(CandyIndex index, CandyCell* candy, bool reposition, bool clearOldSlot);

    // Cells whose MapCellCandy bit is set (occupied or reserved by a candy in flight).
    int getCandyNum() const;

    // A new drawing node with one filled square per board cell: the stencil of the board.
    loom::DrawNode* getMapShape() const;

    bool getKeepInitialBoard() const { return keepInitialBoard != 0; }

private:
    std::array<uint32_t, kCellCount> mapCellStates{};
    std::array<CandyCell*, kCellCount> candyCells{};
    uint8_t keepInitialBoard = 0;
};
