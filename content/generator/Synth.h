// A tiny synthesiser for the game's sounds: oscillators with envelopes, noise bursts, sweeps,
// written into mono 16-bit WAV files.
#pragma once

#include "Paint.h"

#include <cstdint>
#include <vector>

namespace contentgen {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Bell };

class Track {
public:
    explicit Track(double seconds, bool wrap = false)
        : _samples(static_cast<size_t>(seconds * kSampleRate), 0.0), _wrap(wrap) {}

    // A tone from `start` for `length` seconds, gliding from f0 to f1 Hz, with an attack/release
    // envelope; in a wrapping track (a music loop) anything past the end continues at the start.
    void tone(double start, double length, double f0, double f1, double gain, Wave wave = Wave::Sine,
              double attack = 0.005, double release = 0.08, double vibrato = 0);
    // Noise through a one-pole low-pass whose cutoff glides from c0 to c1 Hz.
    void noise(double start, double length, double c0, double c1, double gain, double attack = 0.002,
               double release = 0.1, uint64_t seed = 1);
    void chord(double start, double length, const std::vector<double>& freqs, double gain, Wave wave = Wave::Bell);

    // Scales so that the loudest sample reaches `peak` (0..1), then returns the WAV bytes.
    std::vector<uint8_t> wav(double peak = 0.85) const;

private:
    void addAt(long index, double v);
    std::vector<double> _samples;
    bool _wrap;
};

double noteHz(int midi);

} // namespace contentgen
