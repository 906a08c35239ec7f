#include "PlayGame/CandyElement/CandyLicorices.h"

int32_t CandyLicorices::licoriceMax = 0;
int32_t CandyLicorices::licoriceSpawn = 0;

void CandyLicorices::createLicoricesWithMapData() {}
CandyCell* CandyLicorices::createLicorice(CandyIndex) { return nullptr; }
void CandyLicorices::removeLicorice(CandyIndex) {}
void CandyLicorices::dispelCandyEffectLicorice(CandyIndex) {}
