#pragma once
// The particles' own dice. Board randomness lives in lrand48 and must replay the same
// for a seeded level whatever is on screen, so effects never touch it.
#include <cstdint>

namespace loom {

class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed) { setSeed(seed); }

    // Each new emitter takes the next seed of a fixed sequence, so a run shows the same
    // sparks every time while two emitters of one effect still differ.
    static uint32_t nextSeed() {
        static uint32_t counter = 0;
        return 0x9E3779B9u * ++counter + 0x5BD1E995u;
    }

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
    uint32_t _state = 1;
};

} // namespace loom
