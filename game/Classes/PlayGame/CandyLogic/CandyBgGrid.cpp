/*
 * Empty bodies behind the board's grid interface: no call draws or stores anything, and the two
 * queries answer false and 0.
 */
#include "PlayGame/CandyLogic/CandyBgGrid.h"

void CandyBgGrid::createBgGrid() {}
void CandyBgGrid::removeBgGrid() {}
void CandyBgGrid::createGridsVisit(float, float) {}
void CandyBgGrid::createNormalGridCellVisit(CandyIndex) {}
void CandyBgGrid::createEmptyEdgeGridCellVisit(CandyIndex, bool, bool, bool, bool) {}
bool CandyBgGrid::getCrossGridIndex(CandyIndex&) { return false; }
int CandyBgGrid::getCrossGridData(CandyIndex) const { return 0; }
