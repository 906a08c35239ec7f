#pragma once
// PLACEHOLDER until the background grid lands: no grid is drawn under the board yet.
#include "PlayGame/CandyTypes.h"

class CandyBgGrid {
public:
    static constexpr int kGridTag = 1201;

    CandyBgGrid() = default;
    CandyBgGrid(const CandyBgGrid&) = delete;
    CandyBgGrid& operator=(const CandyBgGrid&) = delete;

    // Placeholders: nothing is built or drawn.
    void createBgGrid();
    void removeBgGrid();
    void createGridsVisit(float x, float y);
    void createNormalGridCellVisit(CandyIndex index);
    void createEmptyEdgeGridCellVisit(CandyIndex index, bool topLeft, bool bottomLeft, bool topRight, bool bottomRight);
    bool getCrossGridIndex(CandyIndex& index);
    int getCrossGridData(CandyIndex index) const;
};
