#pragma once
// The one place that seeds the board's random generator (srand48/lrand48) from outside the
// board code. Normally each loading screen reseeds it from the clock; a run started with a
// fixed seed (the desktop --seed option, tests, the level bot) seeds it with that number
// every time instead, so a run replays identically.
class GameSeed {
public:
    static GameSeed& getInstance();
    GameSeed(const GameSeed&) = delete;
    GameSeed& operator=(const GameSeed&) = delete;

    // From now on every reseed() uses `seed`.
    void force(long seed);
    // Back to seeding from the clock.
    void clearForced();
    bool isForced() const { return _forced; }
    long getForcedSeed() const { return _seed; }

    // srand48 with the forced seed, or else with clockSeed(). Returns the seed used.
    long reseed();

    // The seed a reseed takes from the clock now: the current time in seconds. A run that is
    // recorded forces one such seed for its whole length, so that its replay deals the same.
    static long clockSeed();

private:
    GameSeed() = default;
    bool _forced = false;
    long _seed = 0;
};
