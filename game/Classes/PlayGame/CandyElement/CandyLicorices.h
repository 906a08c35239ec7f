#pragma once
// Licorice: a colourless piece that cannot be matched. It falls like a candy and blocks runs;
// a clear next to it or a special blast breaks it. Licorices are laid out by the level and, once
// enough moves have been made, produced by the spawn cells up to the level's maximum.
#include "PlayGame/CandyTypes.h"

#include <cstdint>

class CandyCell;

class CandyLicorices {
public:
    // Most licorices on the board at once; 0: none is ever produced.
    static int32_t licoriceMax;
    // Moves that must have been made before production starts. Set to 0 once the maximum has
    // been reached, so that from then on every missing licorice is replaced at once.
    static int32_t licoriceSpawn;

    static constexpr const char* kFrame = "licorice.png";

    CandyLicorices() = default;
    CandyLicorices(const CandyLicorices&) = delete;
    CandyLicorices& operator=(const CandyLicorices&) = delete;

    // At board start: a licorice on every cell the level marks, row by row.
    void createLicoricesWithMapData();
    // A new licorice piece for a cell (not yet in the map or the board layer); null if the sheet
    // cannot draw it.
    CandyCell* createLicorice(CandyIndex index);
    // Asked by a spawn cell: should the next piece be a licorice.
    bool isNeedToCreateNewLicorice() const;
    // Licorice pieces in the board layer's candy container.
    static int getCurrentLicoricesNum();
    // Breaks the licorice in a cell, if a resting one is there.
    void removeLicorice(CandyIndex index);
    // A piece was cleared by a match: breaks the licorices on its four sides.
    void dispelCandyEffectLicorice(CandyIndex index);

    // Counts one completed move.
    void increaseMoveNum() { ++moveNum; }
    int getMoveNum() const { return moveNum; }

private:
    int moveNum = 0;  // moves made since the level started
};
