/*
 * Mixes tones and filtered noise into one buffer of samples and turns the result into a WAV file.
 * Sounds are simply added, with no limit on the sum while drawing. The level is settled once at
 * the end, when the loudest sample is scaled to the wanted peak. Tones and noise share the
 * envelope and the bounds handling, so both fade and wrap alike.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

// Note 69 is 440 Hz and every 12 semitones double it, so 81 is 880 Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Track::addAt(long index, double v) {
    const long n = static_cast<long>(_samples.size());
    // The second modulo brings negative indices into range: with n = 100, -1 becomes 99. A
    // wrapping track needs at least one sample, since n is the divisor.
    if (_wrap) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) _samples[static_cast<size_t>(index)] += v;
}

static double envelope(double t, double length, double attack, double release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0, (length - t) / release);
    return 1.0;
}

void Track::tone(double start, double length, double f0, double f1, double gain, Wave wave, double attack,
                 double release, double vibrato) {
    const long first = static_cast<long>(start * kSampleRate), count = static_cast<long>(length * kSampleRate);
    // The phase is summed sample by sample because the frequency changes along the way; taking it
    // from f * t would bend the pitch wrongly.
    double phase = 0;
    release = std::min(release, length * 0.9);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate, u = t / length;
        // Equal times cover equal musical intervals: a glide from 200 to 800 Hz passes 400
        // halfway. Both ends must be above zero.
        double f = f0 * std::pow(f1 / f0, u) * (1 + vibrato * std::sin(2 * M_PI * 5.5 * t));
        phase += f / kSampleRate;
        double p = phase - std::floor(phase), v = 0;
        switch (wave) {
        case Wave::Sine: v = std::sin(2 * M_PI * p); break;
        case Wave::Triangle: v = 4 * std::abs(p - 0.5) - 1; break;
        case Wave::Square: v = p < 0.5 ? 0.6 : -0.6; break;
        case Wave::Saw: v = (2 * p - 1) * 0.7; break;
        case Wave::Bell:
            // A sine with a quickly fading octave and twelfth: a soft glockenspiel.
            v = std::sin(2 * M_PI * p) + 0.5 * std::exp(-t * 12) * std::sin(4 * M_PI * p) +
                0.25 * std::exp(-t * 20) * std::sin(6 * M_PI * p);
            v *= std::exp(-t * 3.5);
            break;
        }
        addAt(first + i, v * gain * envelope(t, length, attack, release));
    }
}

void Track::noise(double start, double length, double c0, double c1, double gain, double attack, double release,
                  uint64_t seed) {
    Dice dice(seed);
    const long first = static_cast<long>(start * kSampleRate), count = static_cast<long>(length * kSampleRate);
    double y = 0;
    release = std::min(release, length * 0.9);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double cutoff = c0 * std::pow(c1 / c0, t / length);
        // Low-pass coefficient for the current cutoff: 1000 Hz gives 1 - exp(-0.285), about 0.25,
        // so y moves a quarter of the way to each new random value.
        double a = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate);
        y += a * (dice.range(-1, 1) - y);
        addAt(first + i, y * gain * 2.5 * envelope(t, length, attack, release));
    }
}

void Track::chord(double start, double length, const std::vector<double>& freqs, double gain, Wave wave) {
    // Dividing by the root of the count evens out chords of different sizes: four notes get half
    // the gain each.
    for (double f : freqs) tone(start, length, f, f, gain / std::sqrt(static_cast<double>(freqs.size())), wave);
}

std::vector<uint8_t> Track::wav(double peak) const {
    // Starts above zero so that a silent track does not cause a division by zero.
    double loudest = 1e-9;
    for (double v : _samples) loudest = std::max(loudest, std::abs(v));
    const double scale = peak / loudest;
    const uint32_t dataBytes = static_cast<uint32_t>(_samples.size() * 2);
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    tag("RIFF");
    // The file size less its first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
    // header make 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (double v : _samples) {
        auto s = static_cast<int16_t>(std::clamp(std::lround(v * scale * 32767), -32767L, 32767L));
        u16(static_cast<uint16_t>(s));
    }
    return out;
}

} // namespace contentgen
