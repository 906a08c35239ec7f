#pragma once
// Cream: a blocker of one to four layers that fills a cell (no candy, nothing falls through).
// Every clear next to it, and every special blast on it, takes one layer. The map holds the
// layers (MapCellCream1..4, with MapCellBlocked); this class keeps one sprite per cell in the
// board layer's bottom obstacle parent. When the last layer goes, the cell stays blocked for
// 0.2 s, so that gravity does not fill it while the break plays.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"

#include <array>
#include <bitset>

class CandyCreamCell;

class CandyCream {
public:
    static constexpr int kLayerPoints = 20;
    static constexpr float kClearDelay = 0.2f;

    CandyCream();
    ~CandyCream();
    CandyCream(const CandyCream&) = delete;
    CandyCream& operator=(const CandyCream&) = delete;

    // At board start, column by column, each from the bottom row up: the one-layer marker of the
    // level data becomes MapCellCream1, and every cream cell gets the sprite of its layers.
    void createCreamsWithMapData();
    // Makes and places the sprite of that many layers, replacing the one in the cell's slot.
    void addCandyCreamCell(CandyIndex index, int layers);
    // Takes one layer; false when the cell has no cream (a cell whose last layer is already
    // going counts as having none).
    bool removeCandyCreamCell(CandyIndex index);
    // A piece at the cell was cleared: one layer off each of its four edge neighbours.
    void dispelCandyEffectCream(CandyIndex index);
    // Clears the last layer's bits (MapCellCream1 and MapCellBlocked) 0.2 s from now.
    void delayRemoveJellyState(CandyIndex index);

    // Layers left by the map: 1..4, 0 without cream.
    int getCreamLayerNum(CandyIndex index) const;
    // The sprite in a cell's slot, or null.
    CandyCreamCell* getCreamCell(CandyIndex index) const;

private:
    // Takes the sprite off the board; true if there was one, which earns the layer's points.
    bool removeSprite(CandyIndex index);

    std::array<loom::RefPtr<CandyCreamCell>, kCellCount> creams;  // all empty; no `{}`, which needs the complete type
    std::bitset<kCellCount> going;  // last layer removed, bits not cleared yet
};
