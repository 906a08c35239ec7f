#pragma once
// PLACEHOLDER until licorice lands: none are placed or spawned. The level statics are real:
// the level loader writes them.
#include "PlayGame/CandyTypes.h"

#include <cstdint>

class CandyCell;

class CandyLicorices {
public:
    static int32_t licoriceMax;
    static int32_t licoriceSpawn;

    CandyLicorices() = default;
    CandyLicorices(const CandyLicorices&) = delete;
    CandyLicorices& operator=(const CandyLicorices&) = delete;

    // Placeholders: neutral answers.
    void createLicoricesWithMapData();
    CandyCell* createLicorice(CandyIndex index);
    bool isNeedToCreateNewLicorice() const { return false; }
    static int getCurrentLicoricesNum() { return 0; }
    void removeLicorice(CandyIndex index);
    void dispelCandyEffectLicorice(CandyIndex index);
};
