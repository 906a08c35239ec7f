/*
 * Computes the easing curves as functions of t that keep no state. Where a formula could miss 0 or
 * 1, by rounding or by a small real amount, the ends are returned unchanged, mostly through atEnd.
 * bounceTime holds the one bounce shape, and the three bounce curves are made from it by flipping
 * and halving.
 */
#include "actions/Easing.h"

#include <cmath>
#include <numbers>

namespace loom::easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

bool atEnd(float t) { return t == 0.0f || t == 1.0f; }

// The falling half of a bounce, from the top at t = 0 to the ground at t = 1.
float bounceTime(float t) {
    // Four parabolas of equal steepness that meet at the value 1: at t = 2 / 2.75 the second gives
    // 0.5 * 0.5 + 0.75 = 1. Changing one constant alone would make the curve jump at a joint.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

float easeIn(float t, float rate) { return std::pow(t, rate); }

float easeOut(float t, float rate) { return std::pow(t, 1 / rate); }

float easeInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    // With rate 2, t = 0.75 is doubled to 1.5 and gives 1 - 0.5 * 0.25 = 0.875, the mirror of
    // 0.125 at t = 0.25.
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t) { return atEnd(t) ? t : 1 - std::cos(t * kPi / 2); }

float sineOut(float t) { return atEnd(t) ? t : std::sin(t * kPi / 2); }

float sineInOut(float t) { return atEnd(t) ? t : -0.5f * (std::cos(kPi * t) - 1); }

// Without the test, t = 0 would give 2^-10, about 0.001, instead of 0.
float exponentialIn(float t) { return t == 0.0f ? 0.0f : std::pow(2.0f, 10 * (t - 1)); }

float exponentialOut(float t) { return t == 1.0f ? 1.0f : 1 - std::pow(2.0f, -10 * t); }

float exponentialInOut(float t) {
    if (atEnd(t)) return t;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
}

float elasticIn(float t, float period) {
    if (atEnd(t)) return t;
    // The quarter-period shift makes the sine -1 once t - 1 reaches 0, so the curve arrives at 1.
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    if (atEnd(t)) return t;
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticInOut(float t, float period) {
    if (atEnd(t)) return t;
    const float s = period / 4;
    t = 2 * t - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    // Both halves give 0.5 in the middle, here as 0.5 * 1 * -1 + 1.
    return 0.5f * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float backIn(float t) {
    const float o = kBackOvershoot;
    return t * t * ((o + 1) * t - o);
}

float backOut(float t) {
    const float o = kBackOvershoot;
    t -= 1;
    return t * t * ((o + 1) * t + o) + 1;
}

float backInOut(float t) {
    const float o = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((o + 1) * t - o) / 2;
    t -= 2;
    return t * t * ((o + 1) * t + o) / 2 + 1;
}

float bounceOut(float t) { return atEnd(t) ? t : bounceTime(t); }

float bounceIn(float t) { return atEnd(t) ? t : 1 - bounceTime(1 - t); }

float bounceInOut(float t) {
    if (atEnd(t)) return t;
    if (t < 0.5f) return (1 - bounceTime(1 - 2 * t)) * 0.5f;
    return bounceTime(2 * t - 1) * 0.5f + 0.5f;
}

} // namespace loom::easing
