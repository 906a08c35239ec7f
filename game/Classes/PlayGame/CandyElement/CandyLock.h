#pragma once
// PLACEHOLDER until locks land: no lock sprites, and a lock is never broken.
#include "PlayGame/CandyTypes.h"

class CandyLock {
public:
    CandyLock() = default;
    CandyLock(const CandyLock&) = delete;
    CandyLock& operator=(const CandyLock&) = delete;

    // Placeholders: nothing is built or removed.
    void createLocksWithMapData();
    void addCandyLockCell(CandyIndex index);
    void removeCandyLockCell(CandyIndex index);
};
