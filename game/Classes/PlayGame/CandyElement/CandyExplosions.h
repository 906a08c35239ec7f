#pragma once
// PLACEHOLDER until timed bombs land: none are placed or spawned and nothing counts down. The
// level statics are real: the level loader writes them.
#include "PlayGame/CandyTypes.h"

#include <cstdint>

class CandyCell;

class CandyExplosions {
public:
    static int32_t explosionMax;
    static int32_t explosionSpawn;
    static int32_t explosionTurns;

    CandyExplosions() = default;
    CandyExplosions(const CandyExplosions&) = delete;
    CandyExplosions& operator=(const CandyExplosions&) = delete;

    // Placeholders: neutral answers.
    void createExplosionsWithMapData();
    CandyCell* createExplosion(CandyIndex index);
    bool isNeedToCreateNewExplosion() const { return false; }
    void updateExplosions();
    void decreaseExplosionsTime();
    void decreaseExplosionsSpawn();
    void setCandyExplosionTime(CandyCell* cell, int turns);
    void addExplosionsAnimation(CandyCell* cell);
    CandyCell* getExplosionsCandy() const { return nullptr; }
    static bool isReadyToExplode() { return false; }
    static int getCurrentExplosionsNum() { return 0; }
};
