#pragma once
// PLACEHOLDER until chocolate lands: no sprites, no growth, and chocolate is never destroyed
// (a blast is not absorbed).
#include "PlayGame/CandyTypes.h"

class CandyChocolate {
public:
    CandyChocolate() = default;
    CandyChocolate(const CandyChocolate&) = delete;
    CandyChocolate& operator=(const CandyChocolate&) = delete;

    // Placeholders: neutral answers.
    void createChocolatesWithMapData();
    void addCandyChocolateCell(CandyIndex index, bool born);
    void addCandyChocolateFactory(CandyIndex index);
    void updateCandyChocolate();
    void swallowCandy();
    bool checkSwallowMultiDirection(CandyIndex index);
    bool checkSwallowByIndex(CandyIndex index);
    bool removeCandyChocolateCell(CandyIndex index);
    void delayRemoveChocolate(CandyIndex index);
    void dispelCandyEffectChocolate(CandyIndex index);
    void resetDispelChocolateFlag();
};
