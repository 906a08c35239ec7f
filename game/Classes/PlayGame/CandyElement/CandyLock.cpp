#include "PlayGame/CandyElement/CandyLock.h"

void CandyLock::createLocksWithMapData() {}
void CandyLock::addCandyLockCell(CandyIndex) {}
void CandyLock::removeCandyLockCell(CandyIndex) {}
