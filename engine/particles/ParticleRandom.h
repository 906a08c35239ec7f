#pragma once
// The particles' own dice. Board randomness lives in lrand48 and must replay the same
// for a seeded level whatever is on screen, so effects never touch it.
#include <cstdint>

namespace loom {

class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed) { setSeed(seed); }

    // Each new emitter takes the next seed of a fixed sequence, so a run shows the same
    // sparks every time while two emitters of one effect still differ. While a Pause lives,
    // new emitters are given the next seed without moving the sequence on.
    static uint32_t nextSeed() {
        if (pauses() > 0) return seedAt(counter() + 1);
        return seedAt(++counter());
    }
    // Moves the sequence past n seeds, as n emitters made now would.
    static void skipSeeds(uint32_t n) { counter() += n; }

    // Emitters made while one lives (templates read late, that never emit themselves) leave
    // the seeds of every later emitter as they would have been.
    class Pause {
    public:
        Pause() { ++pauses(); }
        ~Pause() { --pauses(); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
    };

    void setSeed(uint32_t seed) { _state = seed != 0 ? seed : 0x2545F491u; }

    // xorshift32
    uint32_t next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

    // Uniform in [-1, 1).
    float minus1To1() { return static_cast<float>(next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

private:
    static uint32_t seedAt(uint32_t n) { return 0x9E3779B9u * n + 0x5BD1E995u; }
    static uint32_t& counter() {
        static uint32_t made = 0;
        return made;
    }
    static int& pauses() {
        static int open = 0;
        return open;
    }

    uint32_t _state = 1;
};

} // namespace loom
