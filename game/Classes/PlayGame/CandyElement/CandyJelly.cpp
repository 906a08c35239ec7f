#include "PlayGame/CandyElement/CandyJelly.h"

#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"

void CandyJelly::createCandyJellys() {}

int CandyJelly::getCandyJellyLayerNum(CandyIndex index) const {
    const CandyMapData* map = CandyManager::getInstance()->candyMapData.get();
    if (map->getMapCellStates(index, MapCellJelly1)) return 1;
    if (map->getMapCellStates(index, MapCellJelly2)) return 2;
    return 0;
}

int CandyJelly::getCandyJellyTotalNum(int) const { return 0; }

bool CandyJelly::removeCandyJellyOne(CandyIndex, bool) { return false; }

void CandyJelly::addCandyJelly(CandyIndex, int) {}
