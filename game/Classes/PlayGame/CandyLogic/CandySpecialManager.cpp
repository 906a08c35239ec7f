#include "PlayGame/CandyLogic/CandySpecialManager.h"

#include "PlayGame/CandyElement/CandyCell.h"

void CandySpecialManager::runSpecialCandy(CandyCell*, bool) {}
void CandySpecialManager::runSpecialHorizontal(CandyCell*, bool) {}
void CandySpecialManager::runSpecialVertical(CandyCell*, bool) {}
bool CandySpecialManager::stripeDispelCandyDelay(CandyIndex, float) { return false; }
void CandySpecialManager::stripeDispelEmptyCallBack(loom::Node*, void*) {}

void CandySpecialManager::addActivedSpecial(CandyCell* cell) {
    if (cell && !actived.contains(cell)) actived.pushBack(cell);
}

void CandySpecialManager::removeActivedSpecial(CandyCell* cell) { actived.eraseObject(cell); }

bool CandySpecialManager::activedSpecialContainsCandy(CandyCell* cell) const { return actived.contains(cell); }

void CandySpecialManager::updateActivedSpecial() {}

bool CandySpecialManager::activeSpecialCandyInMap(int) { return false; }
