#include "PlayGame/CandyElement/CandyCream.h"

void CandyCream::createCreamsWithMapData() {}
void CandyCream::addCandyCreamCell(CandyIndex, int) {}
bool CandyCream::removeCandyCreamCell(CandyIndex) { return false; }
void CandyCream::dispelCandyEffectCream(CandyIndex) {}
void CandyCream::delayRemoveJellyState(CandyIndex) {}
