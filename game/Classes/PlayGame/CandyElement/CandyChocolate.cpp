#include "PlayGame/CandyElement/CandyChocolate.h"

void CandyChocolate::createChocolatesWithMapData() {}
void CandyChocolate::addCandyChocolateCell(CandyIndex, bool) {}
void CandyChocolate::addCandyChocolateFactory(CandyIndex) {}
void CandyChocolate::updateCandyChocolate() {}
void CandyChocolate::swallowCandy() {}
bool CandyChocolate::checkSwallowMultiDirection(CandyIndex) { return false; }
bool CandyChocolate::checkSwallowByIndex(CandyIndex) { return false; }
bool CandyChocolate::removeCandyChocolateCell(CandyIndex) { return false; }
void CandyChocolate::delayRemoveChocolate(CandyIndex) {}
void CandyChocolate::dispelCandyEffectChocolate(CandyIndex) {}
void CandyChocolate::resetDispelChocolateFlag() {}
