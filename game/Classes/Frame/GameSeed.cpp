/*
 * Keeps a flag beside the forced seed, so that 0 can be forced too; without it, reseed takes the
 * clock's current second.
 */
#include "Frame/GameSeed.h"

#include <cstdlib>
#include <ctime>

GameSeed& GameSeed::getInstance() {
    static GameSeed seed;
    return seed;
}

void GameSeed::force(long seed) {
    _forced = true;
    _seed = seed;
}

void GameSeed::clearForced() {
    _forced = false;
    _seed = 0;
}

long GameSeed::clockSeed() { return static_cast<long>(std::time(nullptr)); }

long GameSeed::reseed() {
    long seed = _forced ? _seed : clockSeed();
    srand48(seed);
    return seed;
}
