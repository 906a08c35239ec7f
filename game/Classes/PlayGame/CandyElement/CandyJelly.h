#pragma once
// PLACEHOLDER until jelly lands: no jelly sprites and no layer is ever removed. The layer count
// reads the map, which holds the level's jelly bits already.
#include "PlayGame/CandyTypes.h"

class CandyJelly {
public:
    CandyJelly() = default;
    CandyJelly(const CandyJelly&) = delete;
    CandyJelly& operator=(const CandyJelly&) = delete;

    // Placeholder: no sprites.
    void createCandyJellys();
    // 1 for bit 2, else 2 for bit 3, else 0.
    int getCandyJellyLayerNum(CandyIndex index) const;
    // Placeholders: neutral answers.
    int getCandyJellyRemainNum() const { return 0; }
    int getCandyJellyTotalNum(int level) const;
    bool removeCandyJellyOne(CandyIndex index, bool addScore);
    void addCandyJelly(CandyIndex index, int layers);
};
