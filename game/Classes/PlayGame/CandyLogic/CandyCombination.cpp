#include "PlayGame/CandyLogic/CandyCombination.h"

#include "PlayGame/CandyElement/CandyCell.h"

bool CandyCombination::checkCandyCombination(CandyCell* a, CandyCell* b) {
    if (b) centerIndex = b->getIndex();
    return isSpecialCombination(a, b) || isSpecialCombination(b, a);
}

bool CandyCombination::isSpecialCombination(CandyCell*, CandyCell*) { return false; }
void CandyCombination::runCandyCombination(CandyCell*, CandyCell*) {}
void CandyCombination::runComCNEffect(CandyCell*, CandyColor, bool) {}
void CandyCombination::runCombinationCN() {}
void CandyCombination::runCombinationCS() {}
void CandyCombination::runCombinationCB() {}
void CandyCombination::runCombinationSS() {}
void CandyCombination::runCombinationSB() {}
void CandyCombination::runCombinationBB() {}
void CandyCombination::runCombinationCC() {}
void CandyCombination::comCNEffectCB(loom::Node*) {}
void CandyCombination::comCCEffectCB(loom::Node*) {}
void CandyCombination::comSBEffectCB(loom::Node*) {}
void CandyCombination::comBBEffectCB(loom::Node*) {}
void CandyCombination::updateCandyCombination() {}

void CandyCombination::addActivedCombination(CandyCell* cell) {
    if (cell && !actived.contains(cell)) actived.pushBack(cell);
}

void CandyCombination::removeActivedCombination(CandyCell* cell) { actived.eraseObject(cell); }

bool CandyCombination::activedCombinationContainsCandy(CandyCell* cell) const { return actived.contains(cell); }
