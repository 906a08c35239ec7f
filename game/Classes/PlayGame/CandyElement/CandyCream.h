#pragma once
// PLACEHOLDER until cream lands: no sprites, and cream never breaks (a blast is not absorbed).
#include "PlayGame/CandyTypes.h"

class CandyCream {
public:
    CandyCream() = default;
    CandyCream(const CandyCream&) = delete;
    CandyCream& operator=(const CandyCream&) = delete;

    // Placeholders: nothing is built or removed.
    void createCreamsWithMapData();
    void addCandyCreamCell(CandyIndex index, int layers);
    bool removeCandyCreamCell(CandyIndex index);
    void dispelCandyEffectCream(CandyIndex index);
    void delayRemoveJellyState(CandyIndex index);
};
