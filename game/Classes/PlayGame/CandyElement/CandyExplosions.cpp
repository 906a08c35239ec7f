#include "PlayGame/CandyElement/CandyExplosions.h"

#include "PlayGame/CandyElement/CandyCell.h"

int32_t CandyExplosions::explosionMax = 0;
int32_t CandyExplosions::explosionSpawn = 0;
int32_t CandyExplosions::explosionTurns = 15;

void CandyExplosions::createExplosionsWithMapData() {}
CandyCell* CandyExplosions::createExplosion(CandyIndex) { return nullptr; }
void CandyExplosions::updateExplosions() {}
void CandyExplosions::decreaseExplosionsTime() {}
void CandyExplosions::decreaseExplosionsSpawn() {}

// The countdown lives on the piece already; the digits come with the real class.
void CandyExplosions::setCandyExplosionTime(CandyCell* cell, int turns) {
    if (cell) cell->setExplosionTime(turns);
}

void CandyExplosions::addExplosionsAnimation(CandyCell*) {}
